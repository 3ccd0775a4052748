<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>O programu Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Ikona Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane verze 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Testovací terminál pro jeden sériový port</translation>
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
        <translation>Použití: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, testovací terminál pro jeden sériový port.

  FILE          otevře FILE jako dokument (musí existovat a být čitelný)
  --unregister  odstraní uložená nastavení Sorvane a skončí (také /Unregister)
  --version     vypíše verzi a skončí
  --help        vypíše tento text a skončí

Názvy zařízení: cesta (/dev/ttyUSB0), název v /dev (ttyUSB0), COMn pro
/dev/ttyS(n-1) nebo loop:// pro vestavěný smyčkový port.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Žádná chyba.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Zařízení neexistuje.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Přístup odepřen: přidejte se do skupiny dialout (sudo usermod -aG dialout $USER) a znovu se přihlaste.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Port není otevřen.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Zařízení používá jiný program.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Název zařízení není platný.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Zařízení nepodporuje tyto parametry linky.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Zařízení není sériový port.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Zařízení bylo odpojeno.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Zařízení nepřijímá data.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nedostatek paměti.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Zařízení ohlásilo chybu.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Při přístupu k %1 došlo k neočekávané chybě.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Soubor %1 nebyl nalezen.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 obsahuje neplatnou cestu.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Přístup k %1 byl odepřen.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Při přístupu k %1 se zaplnil disk.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 není soubor: vyberte běžný soubor.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Zpět	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Vyjmou&amp;t	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopírovat	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Vložit	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Stavový řádek</translation>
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
        <translation>&amp;O programu Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>Zázna&amp;m</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Přijatá data ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Nastavení portu COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Datové bity</translation>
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
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Otevřít COM</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Formát příjmu</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Zavřít COM</translation>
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
        <translation>[ Data k odeslání ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Počítadlo</translation>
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
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Řádek %2 k odeslání</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Formát řádku %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 řádek %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Přijatá data</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Aktivita příjmu</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Průběh odesílání</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Odesláno %nkrát</numerusform>
            <numerusform>Odesláno %nkrát</numerusform>
            <numerusform>Odesláno %nkrát</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Počet opakování</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Interval (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Testovací program pro sériový port
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraven</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Vytvoří nový dokument
Nový</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otevře existující dokument
Otevřít</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Zavře aktivní dokument
Zavřít</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Uloží aktivní dokument
Uložit</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Uloží aktivní dokument pod novým názvem
Uložit jako</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Otevře tento dokument</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Smaže výběr
Smazat</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Smaže vše
Smazat vše</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Zkopíruje výběr a vloží jej do schránky
Kopírovat</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Vyjme výběr a vloží jej do schránky
Vyjmout</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Najde zadaný text
Najít</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Vloží obsah schránky
Vložit</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Zopakuje poslední akci
Opakovat</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Nahradí zadaný text jiným textem
Nahradit</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Vybere celý dokument
Vybrat vše</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Vrátí zpět poslední akci
Zpět</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Znovu provede naposledy vrácenou akci
Znovu</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Rozdělí aktivní okno na podokna
Rozdělit</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Zobrazí informace o programu, číslo verze a autorská práva
O programu</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Ukončí aplikaci; nabídne uložení dokumentů
Konec</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Přepne na další podokno
Další podokno</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Přepne zpět na předchozí podokno
Předchozí podokno</translation>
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
        <translation>Zobrazí nebo skryje stavový řádek
Přepnout stavový řádek</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Změní velikost okna</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Změní polohu okna</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Zmenší okno na ikonu</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Zvětší okno na plnou velikost</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Přepne na další okno dokumentu</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Přepne na předchozí okno dokumentu</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Zavře aktivní okno a nabídne uložení dokumentů</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Obnoví normální velikost okna</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Aktivuje seznam úloh</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Otevřete port COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Port COM nelze otevřít!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>Port COM byl odpojen!</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Data k odeslání jsou příliš dlouhá (nejvýše 4096 bajtů).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>Port %1 je otevřen.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>Port %1 je zavřen.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Odesílání skončilo: odesláno %nkrát.</numerusform>
            <numerusform>Odesílání skončilo: odesláno %nkrát.</numerusform>
            <numerusform>Odesílání skončilo: odesláno %nkrát.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Přišlo víc dat, než lze přečíst. Poslední část: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Soubory txt (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Lichá</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Sudá</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>„%1“ není platná přenosová rychlost: zadejte celé číslo od 1 do 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>„%1“ není platný počet datových bitů: vyberte 7 nebo 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>„%1“ není platný počet stop bitů: vyberte 1 nebo 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>„%1“ není platná parita: vyberte jednu z možností v seznamu „Parita“.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Zařízení nemůže pracovat rychlostí %1 baudů: jeho ovladač místo ní nastavil %2 baudů.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Zadejte celé číslo.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>stálý název</translation>
    </message>
</context>
</TS>
