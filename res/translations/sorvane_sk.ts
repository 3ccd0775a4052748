<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>O programe Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Ikona programu Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane verzia 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Testovací terminál pre jeden sériový port</translation>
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
        <translation>Použitie: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, testovací terminál pre jeden sériový port.

  FILE          otvorí FILE ako dokument (musí existovať a byť čitateľný)
  --unregister  odstráni uložené nastavenia programu Sorvane a skončí
                (aj /Unregister)
  --version     vypíše verziu a skončí
  --help        vypíše tento text a skončí

Názvy zariadení: cesta (/dev/ttyUSB0), názov v /dev (ttyUSB0), COMn pre
/dev/ttyS(n-1) alebo loop:// pre vstavaný slučkový port.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Všetky súbory (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Žiadna chyba.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Zariadenie neexistuje.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Prístup zamietnutý: pridajte sa do skupiny dialout (sudo usermod -aG dialout $USER) a potom sa znova prihláste.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Port nie je otvorený.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Zariadenie používa iný program.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Názov zariadenia nie je platný.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Zariadenie nepodporuje tieto nastavenia linky.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Zariadenie nie je sériový port.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Zariadenie bolo odpojené.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Zariadenie neprijíma dáta.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nedostatok pamäte.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Zariadenie ohlásilo chybu.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Zadajte celé číslo.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Pri prístupe k %1 nastala neočakávaná chyba.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 sa nepodarilo nájsť.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 obsahuje neplatnú cestu.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Prístup k %1 bol zamietnutý.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disk je plný (pri prístupe k %1).</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 nie je súbor: vyberte bežný súbor.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>stály názov</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Späť	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Vystrihnúť	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopírovať	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>V&amp;ložiť	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Stavový riadok</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Spustiť</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Zastaviť</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;O programe Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upraviť</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobraziť</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>Zázna&amp;m</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Prijaté dáta ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Nastavenia portu COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Prenosová rýchlosť</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Dátové bity</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parita</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stop bity</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zariadenie</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Otvoriť port</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Formát príjmu</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Zavrieť port</translation>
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
        <translation>[ Dáta na odoslanie ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Odoslané</translation>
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
        <translation>S CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Riadok na odoslanie %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Formát riadka na odoslanie %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 riadok %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Prijaté dáta</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Aktivita príjmu</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Priebeh odosielania</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Odoslané %n raz</numerusform>
            <numerusform>Odoslané %n razy</numerusform>
            <numerusform>Odoslané %n ráz</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Počet opakovaní</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Interval (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Testovací program pre sériový port
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pripravené</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Vytvorí nový dokument
Nový</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otvorí existujúci dokument
Otvoriť</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Zavrie aktívny dokument
Zavrieť</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Uloží aktívny dokument
Uložiť</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Uloží aktívny dokument pod novým názvom
Uložiť ako</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Otvorí tento dokument</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Vymaže výber
Vymazať</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Vymaže všetko
Vymazať všetko</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Skopíruje výber do schránky
Kopírovať</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Vystrihne výber a vloží ho do schránky
Vystrihnúť</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Vyhľadá zadaný text
Hľadať</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Vloží obsah schránky
Vložiť</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Zopakuje poslednú akciu
Opakovať</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Nahradí určitý text iným textom
Nahradiť</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Vyberie celý dokument
Vybrať všetko</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Vráti späť poslednú akciu
Späť</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Znova vykoná naposledy vrátenú akciu
Znova</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Rozdelí aktívne okno na panely
Rozdeliť</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Zobrazí informácie o programe, číslo verzie a autorské práva
O programe</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Ukončí aplikáciu; ponúkne uloženie dokumentov
Koniec</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Prepne na ďalší panel okna
Ďalší panel</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Prepne späť na predchádzajúci panel okna
Predchádzajúci panel</translation>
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
        <translation>Zobrazí alebo skryje stavový riadok
Zobraziť/skryť stavový riadok</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Zmení veľkosť okna</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Zmení polohu okna</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Zmenší okno na ikonu</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Zväčší okno na celú obrazovku</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Prepne na ďalšie okno dokumentu</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Prepne na predchádzajúce okno dokumentu</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Zavrie aktívne okno a ponúkne uloženie dokumentov</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Obnoví normálnu veľkosť okna</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Aktivuje zoznam úloh</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Otvorte port COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Port COM sa nedá otvoriť!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>Port COM bol odpojený!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>„%1“ nie je platná prenosová rýchlosť: zadajte celé číslo od 1 do 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>„%1“ nie je platný počet dátových bitov: vyberte 7 alebo 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>„%1“ nie je platný počet stop bitov: vyberte 1 alebo 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>„%1“ nie je platná parita: vyberte jednu zo zoznamu „Parita“.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Zariadenie nemôže pracovať s rýchlosťou %1 Bd: jeho ovládač namiesto toho nastavil %2 Bd.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Dáta na odoslanie sú príliš dlhé (najviac 4096 bajtov).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>Port %1 je otvorený.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>Port %1 je zavretý.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Odosielanie skončilo: odoslané %n raz.</numerusform>
            <numerusform>Odosielanie skončilo: odoslané %n razy.</numerusform>
            <numerusform>Odosielanie skončilo: odoslané %n ráz.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Prišlo viac, než sa dá prečítať. Posledná časť: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Textový súbor (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Všetky súbory (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadna</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nepárna</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Párna</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
</TS>
