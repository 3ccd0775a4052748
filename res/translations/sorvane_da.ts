<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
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
        <translation>En testterminal til én seriel port</translation>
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
        <translation>Brug: sorvane [FIL] [--unregister] [--version] [--help]

Sorvane, en testterminal til én seriel port.

  FIL           åbn FIL som dokument (filen skal findes og kunne læses)
  --unregister  fjern de indstillinger, Sorvane har gemt, og afslut
                (også /Unregister)
  --version     udskriv versionen og afslut
  --help        udskriv denne tekst og afslut

Enhedsnavne: en sti (/dev/ttyUSB0), et navn under /dev (ttyUSB0), COMn for
/dev/ttyS(n-1) eller loop:// for en indbygget loopback-port.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Ingen fejl.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Enheden findes ikke.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Adgang nægtet: meld dig ind i gruppen dialout (sudo usermod -aG dialout $USER), og log derefter ind igen.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Porten er ikke åben.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Enheden bruges af et andet program.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Enhedsnavnet er ugyldigt.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Enheden understøtter ikke disse portindstillinger.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Enheden er ikke en seriel port.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Enheden blev frakoblet.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Enheden tager ikke imod data.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Der er ikke nok hukommelse.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Enheden rapporterede en fejl.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Indtast et heltal.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Der opstod en uventet fejl under adgangen til %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 blev ikke fundet.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 indeholder en ugyldig sti.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Adgang til %1 blev nægtet.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disken blev fuld under adgangen til %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 er ikke en fil: vælg en almindelig fil.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>fast navn</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Fortryd	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Klip	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>K&amp;opiér	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Sæt ind	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statuslinje</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Om Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Optagelse</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Modtagne data ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>COM-portindstillinger</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databit</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stopbit</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Åbn COM</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Format ved modtagelse</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Luk COM</translation>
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
        <translation>[ Data, der skal sendes ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Sendetæller</translation>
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
        <translation>Med CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Sendelinje %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Format for sendelinje %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1, linje %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Modtagne data</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Modtageaktivitet</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Fremskridt for afsendelsen</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Sendt %n gang</numerusform>
            <numerusform>Sendt %n gange</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Antal gentagelser</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Interval (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Testprogram til seriel port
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
        <translation>Opretter et nyt dokument
Ny</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Åbner et eksisterende dokument
Åbn</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Lukker det aktive dokument
Luk</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Gemmer det aktive dokument
Gem</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Gemmer det aktive dokument under et nyt navn
Gem som</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Åbner dette dokument</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Sletter markeringen
Slet</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Sletter alt
Slet alt</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopierer markeringen og placerer den i Udklipsholder
Kopiér</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Klipper markeringen og placerer den i Udklipsholder
Klip</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Søger efter den angivne tekst
Søg</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Indsætter indholdet af Udklipsholder
Sæt ind</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Gentager den seneste handling
Gentag</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Erstatter bestemt tekst med anden tekst
Erstat</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Markerer hele dokumentet
Markér alt</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Fortryder den seneste handling
Fortryd</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Annullerer den senest fortrudte handling
Annuller fortryd</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Opdeler det aktive vindue i ruder
Opdel</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Viser programoplysninger, versionsnummer og copyright
Om</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Afslutter programmet og spørger, om dokumenter skal gemmes
Afslut</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Skifter til den næste rude i vinduet
Næste rude</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Skifter tilbage til den forrige rude i vinduet
Forrige rude</translation>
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
        <translation>Viser eller skjuler statuslinjen
Statuslinje til/fra</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Ændrer vinduets størrelse</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Ændrer vinduets placering</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Reducerer vinduet til et ikon</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Forstørrer vinduet til fuld størrelse</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Skifter til det næste dokumentvindue</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Skifter til det forrige dokumentvindue</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Lukker det aktive vindue og spørger, om dokumenterne skal gemmes</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Gendanner vinduet til normal størrelse</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Aktiverer opgavelisten</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Åbn COM-porten først</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>COM-porten kan ikke åbnes!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>COM-porten blev frakoblet!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>»%1« er ikke en baudrate: skriv et heltal fra 1 til 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>»%1« er ikke et gyldigt antal databit: vælg 7 eller 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>»%1« er ikke et gyldigt antal stopbit: vælg 1 eller 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>»%1« er ikke en paritet: vælg en fra listen Paritet.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Enheden kan ikke køre med %1 baud: dens driver indstillede %2 baud i stedet.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Data, der skal sendes, er for lange (højst 4096 byte).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 er åben.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 er lukket.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Afsendelsen er afsluttet: sendt %n gang.</numerusform>
            <numerusform>Afsendelsen er afsluttet: sendt %n gange.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Der kom mere ind, end der kan læses. Det sidste, der kom: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Tekstfil (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Alle filer (*.*)</translation>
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
        <translation>Ulige</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Lige</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
</TS>
