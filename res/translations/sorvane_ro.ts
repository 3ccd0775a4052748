<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Despre Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Pictograma Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane versiunea 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Un terminal de test pentru un port serial</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Utilizare: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, un terminal de test pentru un port serial.

  FILE          deschide FILE ca document (trebuie să existe și să poată fi citit)
  --unregister  șterge setările salvate ale Sorvane și iese (și /Unregister)
  --version     afișează versiunea și iese
  --help        afișează acest text și iese

Nume de dispozitive: o cale (/dev/ttyUSB0), un nume din /dev (ttyUSB0), COMn
pentru /dev/ttyS(n-1) sau loop:// pentru un port de buclă (loopback) încorporat.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschidere</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Toate fișierele (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvare ca</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Nicio eroare.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Dispozitivul nu există.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Permisiune refuzată: intrați în grupul dialout (sudo usermod -aG dialout $USER), apoi autentificați-vă din nou.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Portul nu este deschis.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Dispozitivul este folosit de alt program.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Numele dispozitivului nu este valid.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Dispozitivul nu acceptă acești parametri de comunicație.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Dispozitivul nu este un port serial.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Dispozitivul a fost deconectat.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Dispozitivul nu preia date.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memorie insuficientă.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Dispozitivul a raportat o eroare.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduceți un număr întreg.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>A apărut o eroare neașteptată la accesarea %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 nu a fost găsit.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 conține o cale nevalidă.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Accesul la %1 a fost refuzat.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disc plin la accesarea %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 nu este un fișier: alegeți un fișier obișnuit.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>nume stabil</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Anulează	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Decupează	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiază	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Lipește	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Bara de &amp;stare</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Pornește</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Oprește</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Despre Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editare</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vizualizare</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Captură</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Date recepționate ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Setări port COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Rată baud</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Biți de date</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritate</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Biți de stop</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispozitiv</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Deschide COM</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Format recepție</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Închide COM</translation>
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
        <translation>[ Date de trimis ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Trimiteri</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>Cu CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golește</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Linia %2 de trimis</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Formatul liniei %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 linia %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Date recepționate</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Activitate de recepție</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Progresul trimiterii</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>%n trimitere efectuată</numerusform>
            <numerusform>%n trimiteri efectuate</numerusform>
            <numerusform>%n de trimiteri efectuate</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Număr de repetări</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Interval (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Program de test pentru portul serial
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Creează un document nou
Nou</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Deschide un document existent
Deschide</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Închide documentul activ
Închide</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salvează documentul activ
Salvează</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salvează documentul activ cu un nume nou
Salvare ca</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Deschide acest document</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Șterge selecția
Șterge</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Șterge tot
Șterge tot</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copiază selecția în clipboard
Copiază</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Decupează selecția și o pune în clipboard
Decupează</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Caută textul specificat
Caută</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserează conținutul clipboardului
Lipește</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Repetă ultima acțiune
Repetă</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Înlocuiește un anumit text cu alt text
Înlocuiește</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Selectează întregul document
Selectează tot</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Anulează ultima acțiune
Anulează</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Reface acțiunea anulată anterior
Refă</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Împarte fereastra activă în panouri
Împarte</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afișează informații despre program, versiunea și drepturile de autor
Despre</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Închide aplicația; cere salvarea documentelor
Ieșire</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Trece la panoul următor al ferestrei
Panoul următor</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revine la panoul anterior al ferestrei
Panoul anterior</translation>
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
        <translation>Afișează sau ascunde bara de stare
Comută bara de stare</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Modifică dimensiunea ferestrei</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Modifică poziția ferestrei</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Reduce fereastra la o pictogramă</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Mărește fereastra la dimensiunea maximă</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Trece la fereastra următoare de document</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Trece la fereastra anterioară de document</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Închide fereastra activă și cere salvarea documentelor</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Readuce fereastra la dimensiunea normală</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Activează lista de activități</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Deschideți portul COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Portul COM nu poate fi deschis!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>Portul COM a fost deconectat!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>„%1” nu este o rată baud: introduceți un număr întreg de la 1 la 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>„%1” nu este un număr de biți de date: alegeți 7 sau 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>„%1” nu este un număr de biți de stop: alegeți 1 sau 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>„%1” nu este o paritate: alegeți una din lista „Paritate”.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Dispozitivul nu poate funcționa la %1 baud: driverul său a setat în schimb %2 baud.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Datele de trimis sunt prea lungi (cel mult 4096 de octeți).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>Dispozitivul %1 este deschis.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>Dispozitivul %1 este închis.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Seria de trimiteri s-a încheiat: %n trimitere efectuată.</numerusform>
            <numerusform>Seria de trimiteri s-a încheiat: %n trimiteri efectuate.</numerusform>
            <numerusform>Seria de trimiteri s-a încheiat: %n de trimiteri efectuate.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Au sosit mai multe date decât pot fi citite. Ultima parte: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Fișier text (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Toate fișierele (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impară</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pară</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprește</translation>
    </message>
</context>
</TS>
