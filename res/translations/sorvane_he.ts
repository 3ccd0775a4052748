<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>אודות Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>סמל Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane גרסה 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>מסוף בדיקה ליציאה טורית אחת</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Usage: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, a test terminal for one serial port.

  FILE          open FILE as the document (it must exist and be readable)
  --unregister  remove Sorvane&apos;s stored settings and end (also /Unregister)
  --version     print the version and end
  --help        print this text and end

Device names: a path (/dev/ttyUSB0), a name under /dev (ttyUSB0), COMn for
/dev/ttyS(n-1), or loop:// for a built-in loopback port.
</source>
        <translation>שימוש: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, מסוף בדיקה ליציאה טורית אחת.

  FILE          פתיחת FILE כמסמך (הקובץ חייב להיות קיים וקריא)
  --unregister  מחיקת ההגדרות השמורות של Sorvane וסיום (גם /Unregister)
  --version     הדפסת הגרסה וסיום
  --help        הדפסת טקסט זה וסיום

שמות התקנים: נתיב (/dev/ttyUSB0), שם תחת /dev (ttyUSB0), COMn עבור
/dev/ttyS(n-1), או loop:// עבור יציאת לולאה חוזרת (loopback) מובנית.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>כל הקבצים (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>שמירה בשם</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>אין שגיאה.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>ההתקן אינו קיים.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>ההרשאה נדחתה: יש להצטרף לקבוצה dialout (sudo usermod -aG dialout $USER) ולהתחבר מחדש.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>היציאה אינה פתוחה.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>ההתקן נמצא בשימוש על ידי תוכנית אחרת.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>שם ההתקן אינו תקין.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>ההתקן אינו תומך בהגדרות התקשורת האלה.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>ההתקן אינו יציאה טורית.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>ההתקן נותק.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>ההתקן אינו מקבל נתונים.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>אין די זיכרון.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>ההתקן דיווח על שגיאה.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>נא להזין מספר שלם.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>אירעה שגיאה בלתי צפויה בעת הגישה אל %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 לא נמצא.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 מכיל נתיב לא תקין.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>הגישה אל %1 נדחתה.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>הדיסק מלא בעת הגישה אל %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 אינו קובץ: יש לבחור קובץ רגיל.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>שם קבוע</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;בטל	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;גזור	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>ה&amp;עתק	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>ה&amp;דבק	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;שורת מצב</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>ה&amp;תחל</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;עצור</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;אודות Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;תצוגה</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;הקלטה</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ נתונים שהתקבלו ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>הגדרות יציאת COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>קצב באוד</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>סיביות נתונים</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>זוגיות</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>סיביות עצירה</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>התקן</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>פתח יציאה</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>תבנית קליטה</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>סגור יציאה</translation>
    </message>
    <message>
        <source>RTS</source>
        <translation>RTS</translation>
    </message>
    <message>
        <source>DTR</source>
        <translation>DTR</translation>
    </message>
    <message>
        <source>[ Send Data ]</source>
        <translation>[ נתונים לשליחה ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>תבנית</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>שלח</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>מונה שליחות</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>מרווח</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>הוסף CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>נקה</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>שורה %2 לשליחה</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>תבנית שורה %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 שורה %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>נתונים שהתקבלו</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>פעילות קליטה</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>התקדמות שליחה</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>נשלח %n פעם</numerusform>
            <numerusform>נשלח %n פעמים</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>מספר חזרות</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>מרווח (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>תוכנית בדיקה ליציאה טורית
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>מוכן</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>יצירת מסמך חדש
חדש</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>פתיחת מסמך קיים
פתיחה</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>סגירת המסמך הפעיל
סגירה</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>שמירת המסמך הפעיל
שמירה</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>שמירת המסמך הפעיל בשם חדש
שמירה בשם</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>פתיחת מסמך זה</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>מחיקת הבחירה
מחיקה</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>מחיקת הכול
מחיקת הכול</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>העתקת הבחירה אל הלוח
העתקה</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>גזירת הבחירה והעברתה אל הלוח
גזירה</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>חיפוש הטקסט שצוין
חיפוש</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>הדבקת התוכן שבלוח
הדבקה</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>חזרה על הפעולה האחרונה
חזרה</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>החלפת טקסט מסוים בטקסט אחר
החלפה</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>בחירת המסמך כולו
בחירת הכול</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>ביטול הפעולה האחרונה
ביטול</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>ביצוע מחדש של הפעולה שבוטלה
ביצוע מחדש</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>פיצול החלון הפעיל לחלוניות
פיצול</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>הצגת מידע על התוכנית, מספר הגרסה וזכויות היוצרים
אודות</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>יציאה מהתוכנית, עם בקשה לשמור את המסמכים
יציאה</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>מעבר לחלונית הבאה בחלון
החלונית הבאה</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>חזרה לחלונית הקודמת בחלון
החלונית הקודמת</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>OVR</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>הצגה או הסתרה של שורת המצב
הצגת/הסתרת שורת המצב</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>שינוי גודל החלון</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>שינוי מיקום החלון</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>מזעור החלון לסמל</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>הגדלת החלון לגודל מלא</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>מעבר לחלון המסמך הבא</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>מעבר לחלון המסמך הקודם</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>סגירת החלון הפעיל, עם בקשה לשמור את המסמכים</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>שחזור החלון לגודל הרגיל</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>הפעלת רשימת המשימות</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>נא לפתוח את יציאת ה-COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>לא ניתן לפתוח את יציאת ה-COM!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>יציאת ה-COM נותקה!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>&quot;%1&quot; אינו קצב באוד: יש להקליד מספר שלם בין 1 ל-2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>&quot;%1&quot; אינו מספר סיביות נתונים: יש לבחור 7 או 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>&quot;%1&quot; אינו מספר סיביות עצירה: יש לבחור 1 או 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>&quot;%1&quot; אינו סוג זוגיות: יש לבחור אפשרות מהרשימה &quot;זוגיות&quot;.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>ההתקן אינו יכול לפעול בקצב %1 באוד: מנהל ההתקן שלו קבע במקום זאת %2 באוד.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>הנתונים לשליחה ארוכים מדי (4096 בתים לכל היותר).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 פתוח.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 סגור.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>סדרת השליחה הסתיימה: נשלח %n פעם.</numerusform>
            <numerusform>סדרת השליחה הסתיימה: נשלח %n פעמים.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>הגיעו יותר נתונים ממה שניתן להקריא. החלק האחרון: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>קובץ טקסט (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>כל הקבצים (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>אי-זוגי</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>זוגי</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>עצור</translation>
    </message>
</context>
</TS>
