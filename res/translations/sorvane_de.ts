<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Über Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Sorvane-Symbol</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane Version 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Ein Testterminal für eine serielle Schnittstelle</translation>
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
        <translation>Aufruf: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, ein Testterminal für eine serielle Schnittstelle.

  FILE          FILE als Dokument öffnen (muss vorhanden und lesbar sein)
  --unregister  gespeicherte Einstellungen von Sorvane löschen und beenden
                (auch /Unregister)
  --version     Version ausgeben und beenden
  --help        diesen Text ausgeben und beenden

Gerätenamen: ein Pfad (/dev/ttyUSB0), ein Name unter /dev (ttyUSB0), COMn für
/dev/ttyS(n-1) oder loop:// für einen eingebauten Loopback-Port.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Kein Fehler.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Das Gerät existiert nicht.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Zugriff verweigert: Treten Sie der Gruppe dialout bei (sudo usermod -aG dialout $USER) und melden Sie sich dann neu an.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Der Port ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Das Gerät wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Der Gerätename ist ungültig.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Das Gerät unterstützt diese Übertragungsparameter nicht.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Das Gerät ist keine serielle Schnittstelle.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Das Gerät wurde getrennt.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Das Gerät nimmt keine Daten an.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genügend Speicher.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Das Gerät hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Der Datenträger ist voll (beim Zugriff auf %1).</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 ist keine Datei: Wählen Sie eine normale Datei.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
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
        <translation>&amp;Über Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Mitschnitt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Empfangene Daten ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>COM-Port-Einstellungen</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>COM öffnen</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Rx-Format</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>COM schließen</translation>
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
        <translation>[ Sendedaten ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Sendezähler</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>Mit CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Sendezeile %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Format von Zeile %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Empfangene Daten</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Empfangsaktivität</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Sendefortschritt</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>%n-mal gesendet</numerusform>
            <numerusform>%n-mal gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Anzahl der Wiederholungen</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Abstand (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Testprogramm für die serielle Schnittstelle
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Erstellt ein neues Dokument
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Öffnet ein vorhandenes Dokument
Öffnen</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Schließt das aktive Dokument
Schließen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Speichert das aktive Dokument
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Speichert das aktive Dokument unter einem neuen Namen
Speichern unter</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Öffnet dieses Dokument</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Löscht die Auswahl
Löschen</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Löscht alles
Alles löschen</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiert die Auswahl in die Zwischenablage
Kopieren</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Schneidet die Auswahl aus und legt sie in die Zwischenablage
Ausschneiden</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Sucht den angegebenen Text
Suchen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Fügt den Inhalt der Zwischenablage ein
Einfügen</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Wiederholt die letzte Aktion
Wiederholen</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Ersetzt einen bestimmten Text durch einen anderen
Ersetzen</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Markiert das gesamte Dokument
Alles markieren</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Macht die letzte Aktion rückgängig
Rückgängig</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Stellt die zuletzt rückgängig gemachte Aktion wieder her
Wiederherstellen</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Teilt das aktive Fenster in Bereiche
Teilen</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright an
Info</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Beendet die Anwendung; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Wechselt zum nächsten Fensterbereich
Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wechselt zurück zum vorherigen Fensterbereich
Vorheriger Bereich</translation>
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
        <translation>Blendet die Statusleiste ein oder aus
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Ändert die Fenstergröße</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Ändert die Fensterposition</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Verkleinert das Fenster zu einem Symbol</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Vergrößert das Fenster auf volle Größe</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Wechselt zum nächsten Dokumentfenster</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Wechselt zum vorherigen Dokumentfenster</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Schließt das aktive Fenster und fragt, ob die Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Stellt die normale Fenstergröße wieder her</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Aktiviert die Taskliste</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Bitte öffnen Sie den COM-Port</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>COM-Port kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>COM-Port wurde getrennt!</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Die Sendedaten sind zu lang (höchstens 4096 Byte).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 ist geöffnet.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 ist geschlossen.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Sendelauf beendet: %n-mal gesendet.</numerusform>
            <numerusform>Sendelauf beendet: %n-mal gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Es ist mehr angekommen, als gelesen werden kann. Zuletzt empfangen: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>„%1“ ist keine gültige Baudrate: Geben Sie eine ganze Zahl von 1 bis 2147483647 ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>„%1“ ist keine gültige Anzahl Datenbits: Wählen Sie 7 oder 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>„%1“ ist keine gültige Anzahl Stoppbits: Wählen Sie 1 oder 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>„%1“ ist keine gültige Parität: Wählen Sie einen Eintrag aus der Liste „Parität“.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Das Gerät kann nicht mit %1 Baud arbeiten: Sein Treiber hat stattdessen %2 Baud eingestellt.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>dauerhafter Name</translation>
    </message>
</context>
</TS>
