<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Om Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Sorvane-ikon</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane version 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>En testterminal för en serieport</translation>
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
        <translation>Användning: sorvane [FIL] [--unregister] [--version] [--help]

Sorvane, en testterminal för en serieport.

  FIL           öppna FIL som dokument (filen måste finnas och vara läsbar)
  --unregister  ta bort inställningarna som Sorvane har sparat och avsluta
                (även /Unregister)
  --version     skriv ut versionen och avsluta
  --help        skriv ut den här texten och avsluta

Enhetsnamn: en sökväg (/dev/ttyUSB0), ett namn under /dev (ttyUSB0), COMn för
/dev/ttyS(n-1) eller loop:// för en inbyggd loopback-port.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Inget fel.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Enheten finns inte.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Åtkomst nekad: gå med i gruppen dialout (sudo usermod -aG dialout $USER) och logga sedan in igen.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Porten är inte öppen.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Enheten används av ett annat program.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Enhetsnamnet är ogiltigt.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Enheten stöder inte de här portinställningarna.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Enheten är ingen serieport.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Enheten har kopplats från.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Enheten tar inte emot data.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Det finns inte tillräckligt med minne.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Enheten rapporterade ett fel.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Ange ett heltal.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Ett oväntat fel inträffade vid åtkomst till %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 hittades inte.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 innehåller en ogiltig sökväg.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Åtkomst till %1 nekades.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disken blev full vid åtkomst till %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 är ingen fil: välj en vanlig fil.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>beständigt namn</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Ångra	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Klipp &amp;ut	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopiera	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Klistra &amp;in	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusfält</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starta</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppa</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Om Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Loggning</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Mottagna data ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>COM-portinställningar</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudtal</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databitar</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbitar</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Öppna COM</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Format för mottagning</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Stäng COM</translation>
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
        <translation>[ Data att sända ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Sänd</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Sändräknare</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>Med CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Sändrad %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Format för sändrad %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1, rad %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Mottagna data</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Mottagningsaktivitet</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Sändningsförlopp</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Sänt %n gång</numerusform>
            <numerusform>Sänt %n gånger</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Antal upprepningar</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Intervall (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Testprogram för serieport
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Skapar ett nytt dokument
Nytt</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Öppnar ett befintligt dokument
Öppna</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Stänger det aktiva dokumentet
Stäng</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Sparar det aktiva dokumentet
Spara</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Sparar det aktiva dokumentet med ett nytt namn
Spara som</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Öppnar det här dokumentet</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Tar bort markeringen
Ta bort</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Tar bort allt
Ta bort allt</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopierar markeringen och placerar den i Urklipp
Kopiera</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Klipper ut markeringen och placerar den i Urklipp
Klipp ut</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Söker efter den angivna texten
Sök</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Infogar innehållet i Urklipp
Klistra in</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Upprepar den senaste åtgärden
Upprepa</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Ersätter viss text med annan text
Ersätt</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Markerar hela dokumentet
Markera allt</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Ångrar den senaste åtgärden
Ångra</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Gör om den senast ångrade åtgärden
Gör om</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Delar upp det aktiva fönstret i fönsterrutor
Dela</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Visar programinformation, versionsnummer och copyright
Om</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Avslutar programmet och frågar om dokument ska sparas
Avsluta</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Växlar till nästa fönsterruta
Nästa ruta</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Växlar tillbaka till föregående fönsterruta
Föregående ruta</translation>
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
        <translation>Visar eller döljer statusfältet
Statusfält på/av</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Ändrar fönstrets storlek</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Ändrar fönstrets position</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Minimerar fönstret till en ikon</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Förstorar fönstret till full storlek</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Växlar till nästa dokumentfönster</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Växlar till föregående dokumentfönster</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Stänger det aktiva fönstret och frågar om dokumenten ska sparas</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Återställer fönstret till normal storlek</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Aktiverar aktivitetslistan</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Öppna COM-porten först</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Det går inte att öppna COM-porten!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>COM-porten har kopplats från!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>”%1” är inget baudtal: skriv ett heltal från 1 till 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>”%1” är inget giltigt antal databitar: välj 7 eller 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>”%1” är inget giltigt antal stoppbitar: välj 1 eller 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>”%1” är ingen paritet: välj en i listan Paritet.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Enheten kan inte köras med %1 baud: drivrutinen ställde in %2 baud i stället.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Data att sända är för långa (högst 4096 byte).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 är öppen.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 är stängd.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Sändningen är avslutad: sänt %n gång.</numerusform>
            <numerusform>Sändningen är avslutad: sänt %n gånger.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Det kom in mer än vad som kan läsas. Det sista som kom: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Textfil (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Alla filer (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Udda</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Jämn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
</context>
</TS>
