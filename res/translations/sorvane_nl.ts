<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Over Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Sorvane-pictogram</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane versie 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Een testterminal voor één seriële poort</translation>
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
        <translation>Gebruik: sorvane [BESTAND] [--unregister] [--version] [--help]

Sorvane, een testterminal voor één seriële poort.

  BESTAND       BESTAND als document openen (het moet bestaan en leesbaar
                zijn)
  --unregister  de opgeslagen instellingen van Sorvane verwijderen en
                afsluiten (ook /Unregister)
  --version     de versie tonen en afsluiten
  --help        deze tekst tonen en afsluiten

Apparaatnamen: een pad (/dev/ttyUSB0), een naam onder /dev (ttyUSB0), COMn
voor /dev/ttyS(n-1) of loop:// voor een ingebouwde loopbackpoort.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Geen fout.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Het apparaat bestaat niet.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Toegang geweigerd: word lid van de groep dialout (sudo usermod -aG dialout $USER) en meld u daarna opnieuw aan.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>De poort is niet geopend.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Het apparaat wordt door een ander programma gebruikt.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>De apparaatnaam is ongeldig.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Het apparaat ondersteunt deze poortinstellingen niet.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Het apparaat is geen seriële poort.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Het apparaat is losgekoppeld.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Het apparaat neemt geen gegevens aan.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Het apparaat heeft een fout gemeld.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Voer een geheel getal in.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Bij de toegang tot %1 is een onverwachte fout opgetreden.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 is niet gevonden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 bevat een ongeldig pad.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>De toegang tot %1 is geweigerd.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>De schijf is vol geraakt bij de toegang tot %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 is geen bestand: kies een gewoon bestand.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>vaste naam</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Ongedaan maken	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>K&amp;nippen	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopiëren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Plakken	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Over Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Opname</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Ontvangen gegevens ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Instellingen COM-poort</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Pariteit</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stopbits</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>COM openen</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Formaat bij ontvangst</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>COM sluiten</translation>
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
        <translation>[ Te zenden gegevens ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Zenden</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Zendteller</translation>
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
        <translation>Met CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Zendregel %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Formaat van zendregel %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1, regel %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Ontvangen gegevens</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Ontvangstactiviteit</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Voortgang van het zenden</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>%n keer gezonden</numerusform>
            <numerusform>%n keer gezonden</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Aantal herhalingen</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Interval (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Testprogramma voor seriële poort
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Maakt een nieuw document
Nieuw</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Opent een bestaand document
Openen</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Sluit het actieve document
Sluiten</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Slaat het actieve document op
Opslaan</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Slaat het actieve document op onder een nieuwe naam
Opslaan als</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Opent dit document</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Verwijdert de selectie
Verwijderen</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Verwijdert alles
Alles verwijderen</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopieert de selectie naar het Klembord
Kopiëren</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Knipt de selectie en plaatst deze op het Klembord
Knippen</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Zoekt de opgegeven tekst
Zoeken</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Voegt de inhoud van het Klembord in
Plakken</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Herhaalt de laatste actie
Herhalen</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Vervangt bepaalde tekst door andere tekst
Vervangen</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Selecteert het hele document
Alles selecteren</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Maakt de laatste actie ongedaan
Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Voert de laatst ongedaan gemaakte actie opnieuw uit
Opnieuw</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Splitst het actieve venster in deelvensters
Splitsen</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Toont programma-informatie, versienummer en copyright
Info</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sluit de toepassing af en vraagt om documenten op te slaan
Afsluiten</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Gaat naar het volgende deelvenster
Volgend deelvenster</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Gaat terug naar het vorige deelvenster
Vorig deelvenster</translation>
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
        <translation>Toont of verbergt de statusbalk
Statusbalk aan/uit</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Wijzigt de venstergrootte</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Wijzigt de vensterpositie</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Verkleint het venster tot een pictogram</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Vergroot het venster tot volledige grootte</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Gaat naar het volgende documentvenster</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Gaat naar het vorige documentvenster</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Sluit het actieve venster en vraagt om de documenten op te slaan</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Herstelt het venster tot de normale grootte</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Activeert de takenlijst</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Open eerst de COM-poort</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Kan de COM-poort niet openen!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>De COM-poort is losgekoppeld!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>“%1” is geen baudrate: typ een geheel getal van 1 tot en met 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>“%1” is geen geldig aantal databits: kies 7 of 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>“%1” is geen geldig aantal stopbits: kies 1 of 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>“%1” is geen pariteit: kies er een uit de lijst Pariteit.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Het apparaat kan niet op %1 baud werken: het stuurprogramma heeft in plaats daarvan %2 baud ingesteld.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>De te zenden gegevens zijn te lang (hoogstens 4096 bytes).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 is geopend.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 is gesloten.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Zenden beëindigd: %n keer gezonden.</numerusform>
            <numerusform>Zenden beëindigd: %n keer gezonden.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Er is meer ontvangen dan kan worden gelezen. Het laatste deel: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Tekstbestand (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
</TS>
