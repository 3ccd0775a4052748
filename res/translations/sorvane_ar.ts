<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>حول Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>أيقونة Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane الإصدار 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>حقوق النشر (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>طرفية اختبار لمنفذ تسلسلي واحد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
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
        <translation>الاستخدام: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane، طرفية اختبار لمنفذ تسلسلي واحد.

  FILE          يفتح الملف FILE بوصفه المستند (يجب أن يكون موجودًا وقابلًا للقراءة)
  --unregister  يحذف إعدادات Sorvane المحفوظة ثم ينتهي (ويصلح أيضًا /Unregister)
  --version     يطبع رقم الإصدار ثم ينتهي
  --help        يطبع هذا النص ثم ينتهي

أسماء الأجهزة: مسار (/dev/ttyUSB0)، أو اسم داخل /dev (ttyUSB0)، أو COMn
للجهاز /dev/ttyS(n-1)، أو loop:// لمنفذ استرجاع (loopback) مدمج.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>لا يوجد خطأ.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>الجهاز غير موجود.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>تم رفض الإذن: انضم إلى المجموعة dialout بالأمر (sudo usermod -aG dialout $USER)، ثم سجّل الدخول من جديد.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>المنفذ غير مفتوح.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>الجهاز مستخدم من قبل برنامج آخر.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>اسم الجهاز غير صالح.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>لا يدعم الجهاز إعدادات الخط هذه.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>الجهاز ليس منفذًا تسلسليًا.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>انقطع اتصال الجهاز.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>الجهاز لا يستقبل البيانات.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>الذاكرة غير كافية.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>أبلغ الجهاز عن خطأ.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>حدث خطأ غير متوقع أثناء الوصول إلى %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>لم يتم العثور على %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>يحتوي %1 على مسار غير صالح.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>تم رفض الوصول إلى %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>القرص ممتلئ أثناء الوصول إلى %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 ليس ملفًا: اختر ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;تراجع	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;قص	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;نسخ	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;لصق	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;شريط الحالة</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;بدء</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;إيقاف</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;حول Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;التقاط</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ البيانات المستقبلة ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>إعدادات منفذ COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>معدل البود</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>بتات البيانات</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>التكافؤ</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>بتات التوقف</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>فتح المنفذ</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>صيغة الاستقبال</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>إغلاق المنفذ</translation>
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
        <translation>[ بيانات الإرسال ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>عداد الإرسال</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>فاصل زمني</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>أضف CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>سطر الإرسال %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>صيغة سطر الإرسال %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 السطر %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>البيانات المستقبلة</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>نشاط الاستقبال</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>تقدم الإرسال</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>عدد مرات الإرسال: %n</numerusform>
            <numerusform>تم الإرسال %n مرة</numerusform>
            <numerusform>عدد مرات الإرسال: %n</numerusform>
            <numerusform>تم الإرسال %n مرات</numerusform>
            <numerusform>تم الإرسال %n مرة</numerusform>
            <numerusform>تم الإرسال %n مرة</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>عدد مرات التكرار</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>الفاصل الزمني (ملي ثانية)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>برنامج اختبار المنفذ التسلسلي
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>إنشاء مستند جديد
جديد</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>فتح مستند موجود
فتح</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>إغلاق المستند النشط
إغلاق</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>حفظ المستند النشط
حفظ</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>حفظ المستند النشط باسم جديد
حفظ باسم</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>فتح هذا المستند</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>مسح التحديد
مسح</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>مسح كل شيء
مسح الكل</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>نسخ التحديد ووضعه في الحافظة
نسخ</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>قص التحديد ووضعه في الحافظة
قص</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>البحث عن النص المحدد
بحث</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>إدراج محتويات الحافظة
لصق</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>تكرار آخر إجراء
تكرار</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>استبدال نص معين بنص آخر
استبدال</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>تحديد المستند بأكمله
تحديد الكل</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>التراجع عن آخر إجراء
تراجع</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>إعادة الإجراء الذي تم التراجع عنه
إعادة</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>تقسيم النافذة النشطة إلى أجزاء
تقسيم</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>عرض معلومات البرنامج ورقم الإصدار وحقوق النشر
حول</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>إنهاء التطبيق مع المطالبة بحفظ المستندات
خروج</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>الانتقال إلى جزء النافذة التالي
الجزء التالي</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>العودة إلى جزء النافذة السابق
الجزء السابق</translation>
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
        <translation>إظهار شريط الحالة أو إخفاؤه
تبديل شريط الحالة</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>تغيير حجم النافذة</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>تغيير موضع النافذة</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>تصغير النافذة إلى أيقونة</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>تكبير النافذة إلى الحجم الكامل</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>الانتقال إلى نافذة المستند التالية</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>الانتقال إلى نافذة المستند السابقة</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>إغلاق النافذة النشطة مع المطالبة بحفظ المستندات</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>استعادة النافذة إلى حجمها العادي</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>تنشيط قائمة المهام</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>يرجى فتح منفذ COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>تعذّر فتح منفذ COM!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>انقطع اتصال منفذ COM!</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>بيانات الإرسال طويلة جدًا (4096 بايت كحد أقصى).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>تم فتح %1.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>تم إغلاق %1.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>انتهت جولة الإرسال: عدد مرات الإرسال %n.</numerusform>
            <numerusform>انتهت جولة الإرسال: تم الإرسال %n مرة.</numerusform>
            <numerusform>انتهت جولة الإرسال: عدد مرات الإرسال %n.</numerusform>
            <numerusform>انتهت جولة الإرسال: تم الإرسال %n مرات.</numerusform>
            <numerusform>انتهت جولة الإرسال: تم الإرسال %n مرة.</numerusform>
            <numerusform>انتهت جولة الإرسال: تم الإرسال %n مرة.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>وصل أكثر مما يمكن قراءته. آخر ما وصل: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>ملف txt (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بدون</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>فردي</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>زوجي</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>«%1» ليس قيمة صالحة لمعدل البود: اكتب عددًا صحيحًا من 1 إلى 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>«%1» ليس عددًا صالحًا لبتات البيانات: اختر 7 أو 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>«%1» ليس عددًا صالحًا لبتات التوقف: اختر 1 أو 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>«%1» ليس من قيم التكافؤ: اختر قيمة من قائمة «التكافؤ».</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>لا يستطيع الجهاز العمل بسرعة %1 بود: فقد ضبط برنامج تشغيله السرعة على %2 بود بدلًا منها.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>يرجى إدخال عدد صحيح.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>اسم ثابت</translation>
    </message>
</context>
</TS>
