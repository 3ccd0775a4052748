<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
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
        <translation>Sorvane versjon 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Opphavsrett (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>En testterminal for én serieport</translation>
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
        <translation>Bruk: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, en testterminal for én serieport.

  FILE          åpne FILE som dokument (filen må finnes og være lesbar)
  --unregister  fjern de lagrede innstillingene til Sorvane og avslutt
                (også /Unregister)
  --version     skriv ut versjonen og avslutt
  --help        skriv ut denne teksten og avslutt

Enhetsnavn: en sti (/dev/ttyUSB0), et navn under /dev (ttyUSB0), COMn for
/dev/ttyS(n-1), eller loop:// for en innebygd loopback-port.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Ingen feil.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Enheten finnes ikke.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Ingen tilgang: bli medlem av gruppen dialout (sudo usermod -aG dialout $USER), og logg deretter inn på nytt.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Porten er ikke åpen.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Enheten er i bruk av et annet program.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Enhetsnavnet er ugyldig.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Enheten støtter ikke disse linjeinnstillingene.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Enheten er ikke en serieport.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Enheten ble koblet fra.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Enheten tar ikke imot data.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Ikke nok minne.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Enheten rapporterte en feil.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Skriv inn et heltall.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Det oppstod en uventet feil ved tilgang til %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Fant ikke %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 inneholder en ugyldig sti.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Tilgang til %1 ble nektet.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disken er full (ved tilgang til %1).</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 er ikke en fil: velg en vanlig fil.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>fast navn</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Angre	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Klipp &amp;ut	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Lim inn	Ctrl+V</translation>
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
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Om Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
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
        <translation>&amp;Opptak</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Mottatte data ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>COM-portinnstillinger</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databiter</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbiter</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Åpne port</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Format for mottak</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Lukk port</translation>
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
        <translation>[ Data som skal sendes ]</translation>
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
        <translation>Sendeteller</translation>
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
        <translation>Tøm</translation>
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
        <translation>%1 linje %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Mottatte data</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Mottaksaktivitet</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Sendefremdrift</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Sendt %n gang</numerusform>
            <numerusform>Sendt %n ganger</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Antall gjentakelser</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Intervall (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Testprogram for serieport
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
        <translation>Oppretter et nytt dokument
Ny</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Åpner et eksisterende dokument
Åpne</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Lukker det aktive dokumentet
Lukk</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Lagrer det aktive dokumentet
Lagre</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Lagrer det aktive dokumentet med et nytt navn
Lagre som</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Åpner dette dokumentet</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Sletter det merkede
Slett</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Sletter alt
Slett alt</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopierer det merkede til utklippstavlen
Kopier</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Klipper ut det merkede og legger det på utklippstavlen
Klipp ut</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Søker etter den angitte teksten
Søk</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Setter inn innholdet fra utklippstavlen
Lim inn</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Gjentar den siste handlingen
Gjenta</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Erstatter en bestemt tekst med en annen tekst
Erstatt</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Merker hele dokumentet
Merk alt</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Angrer den siste handlingen
Angre</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Gjør om den sist angrede handlingen
Gjør om</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Deler det aktive vinduet i ruter
Del</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Viser programinformasjon, versjonsnummer og opphavsrett
Om</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Avslutter programmet; spør om dokumentene skal lagres
Avslutt</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Går til neste rute i vinduet
Neste rute</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Går tilbake til forrige rute i vinduet
Forrige rute</translation>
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
Vis/skjul statuslinje</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Endrer størrelsen på vinduet</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Endrer plasseringen av vinduet</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Forminsker vinduet til et ikon</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Forstørrer vinduet til full størrelse</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Går til neste dokumentvindu</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Går til forrige dokumentvindu</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Lukker det aktive vinduet og spør om dokumentene skal lagres</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Gjenoppretter vinduet til normal størrelse</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Aktiverer oppgavelisten</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Åpne COM-porten først</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Kan ikke åpne COM-porten!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>COM-porten ble koblet fra!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>«%1» er ikke en gyldig baudrate: skriv inn et heltall fra 1 til 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>«%1» er ikke et gyldig antall databiter: velg 7 eller 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>«%1» er ikke et gyldig antall stoppbiter: velg 1 eller 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>«%1» er ikke en gyldig paritet: velg en verdi fra listen «Paritet».</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Enheten kan ikke kjøre med %1 baud: driveren stilte inn %2 baud i stedet.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Dataene som skal sendes, er for lange (høyst 4096 byte).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 er åpen.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 er lukket.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Sendingen er ferdig: sendt %n gang.</numerusform>
            <numerusform>Sendingen er ferdig: sendt %n ganger.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Det kom mer enn det som kan leses opp. Det siste som kom: %1</translation>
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
        <translation>Odde</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Like</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
</TS>
