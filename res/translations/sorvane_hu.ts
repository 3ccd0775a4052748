<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>A Sorvane névjegye</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>A Sorvane ikonja</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane 1.0-s verzió</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Tesztterminál egy soros porthoz</translation>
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
        <translation>Használat: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, tesztterminál egy soros porthoz.

  FILE          a FILE megnyitása dokumentumként (léteznie kell, és olvashatónak
                kell lennie)
  --unregister  a Sorvane tárolt beállításainak törlése és kilépés
                (/Unregister is)
  --version     a verziószám kiírása és kilépés
  --help        ennek a szövegnek a kiírása és kilépés

Eszköznevek: elérési út (/dev/ttyUSB0), név a /dev alatt (ttyUSB0), COMn a
/dev/ttyS(n-1) eszközhöz, vagy loop:// a beépített visszacsatoló (loopback)
porthoz.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Nincs hiba.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Az eszköz nem létezik.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Hozzáférés megtagadva: lépjen be a dialout csoportba (sudo usermod -aG dialout $USER), majd jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>A port nincs megnyitva.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Az eszközt egy másik program használja.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Az eszköz neve érvénytelen.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Az eszköz nem támogatja ezeket az átviteli beállításokat.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Az eszköz nem soros port.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Az eszköz kapcsolata megszakadt.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Az eszköz nem vesz át adatot.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nincs elég memória.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Az eszköz hibát jelzett.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Adjon meg egy egész számot.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Váratlan hiba történt a(z) %1 elérése közben.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>A(z) %1 nem található.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>A(z) %1 érvénytelen elérési utat tartalmaz.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>A(z) %1 elérése megtagadva.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Megtelt a lemez a(z) %1 elérése közben.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>A(z) %1 nem fájl: válasszon egy közönséges fájlt.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>állandó név</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Visszavonás	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Kivágás	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Másolás	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Beillesztés	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Á&amp;llapotsor</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Indítás</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Leállítás</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>A Sorvane &amp;névjegye...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Szerkesztés</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Rögzítés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Sú&amp;gó</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Fogadott adatok ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>COM-port beállításai</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudráta</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Adatbitek</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritás</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stopbitek</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Fogadási formátum</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Bezárás</translation>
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
        <translation>[ Küldendő adatok ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Küldések</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Időköz</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>CR/LF-fel</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>%2. küldendő sor</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>%2. sor formátuma: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1, %2. sor</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Fogadott adatok</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Fogadási aktivitás</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Küldés folyamata</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>%n alkalommal elküldve</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Ismétlések száma</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Időköz (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Tesztprogram soros porthoz
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Új dokumentum létrehozása
Új</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Meglévő dokumentum megnyitása
Megnyitás</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Az aktív dokumentum bezárása
Bezárás</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Az aktív dokumentum mentése
Mentés</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Az aktív dokumentum mentése új néven
Mentés másként</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ennek a dokumentumnak a megnyitása</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>A kijelölés törlése
Törlés</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Minden törlése
Összes törlése</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>A kijelölés másolása a vágólapra
Másolás</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>A kijelölés kivágása és áthelyezése a vágólapra
Kivágás</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>A megadott szöveg keresése
Keresés</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>A vágólap tartalmának beillesztése
Beillesztés</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Az utolsó művelet megismétlése
Ismétlés</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Adott szöveg cseréje másik szövegre
Csere</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>A teljes dokumentum kijelölése
Összes kijelölése</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Az utolsó művelet visszavonása
Visszavonás</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>A legutóbb visszavont művelet ismételt végrehajtása
Mégis</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Az aktív ablak felosztása panelekre
Felosztás</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programinformációk, verziószám és szerzői jogok megjelenítése
Névjegy</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Kilépés az alkalmazásból; rákérdez a dokumentumok mentésére
Kilépés</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Váltás az ablak következő panelére
Következő panel</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Visszaváltás az ablak előző panelére
Előző panel</translation>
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
        <translation>Az állapotsor megjelenítése vagy elrejtése
Állapotsor be/ki</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Az ablak méretének módosítása</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Az ablak helyzetének módosítása</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Az ablak ikonméretűre kicsinyítése</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Az ablak teljes méretűre nagyítása</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Váltás a következő dokumentumablakra</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Váltás az előző dokumentumablakra</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Az aktív ablak bezárása, rákérdezve a dokumentumok mentésére</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Az ablak visszaállítása normál méretre</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>A feladatlista aktiválása</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Nyissa meg a COM-portot</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Nem sikerült megnyitni a COM-portot!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>A COM-port kapcsolata megszakadt!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>„%1” nem baudráta: írjon be egy egész számot 1 és 2147483647 között.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>„%1” nem érvényes adatbitszám: válassza a 7-et vagy a 8-at.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>„%1” nem érvényes stopbitszám: válassza az 1-et vagy a 2-t.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>„%1” nem paritás: válasszon egyet a „Paritás” listából.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Az eszköz nem tud %1 baudon működni: a meghajtója helyette %2 baudot állított be.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>A küldendő adat túl hosszú (legfeljebb 4096 bájt lehet).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 megnyitva.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 bezárva.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>A küldéssorozat véget ért: %n alkalommal elküldve.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Több adat érkezett, mint amennyit fel lehet olvasni. Az utolsó része: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Szövegfájl (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Páratlan</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Páros</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállít</translation>
    </message>
</context>
</TS>
