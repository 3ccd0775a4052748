<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Tietoja Sorvanesta</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Sorvane-kuvake</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane, versio 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Testipääte yhdelle sarjaportille</translation>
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
        <translation>Käyttö: sorvane [TIEDOSTO] [--unregister] [--version] [--help]

Sorvane, testipääte yhdelle sarjaportille.

  TIEDOSTO      avaa TIEDOSTO asiakirjana (sen on oltava olemassa ja
                luettavissa)
  --unregister  poista Sorvanen tallentamat asetukset ja lopeta
                (myös /Unregister)
  --version     tulosta versio ja lopeta
  --help        tulosta tämä teksti ja lopeta

Laitenimet: polku (/dev/ttyUSB0), nimi hakemistossa /dev (ttyUSB0), COMn
laitteelle /dev/ttyS(n-1) tai loop:// sisäänrakennetulle silmukkaportille.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Kaikki tiedostot (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Ei virhettä.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Laitetta ei ole olemassa.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Käyttöoikeus puuttuu: liity dialout-ryhmään (sudo usermod -aG dialout $USER) ja kirjaudu sitten uudelleen sisään.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Portti ei ole auki.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Laite on toisen ohjelman käytössä.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Laitenimi ei kelpaa.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Laite ei tue näitä portin asetuksia.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Laite ei ole sarjaportti.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Laite irrotettiin.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Laite ei ota vastaan dataa.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Muisti ei riitä.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Laite ilmoitti virheestä.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Anna kokonaisluku.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Odottamaton virhe käsiteltäessä kohdetta %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Kohdetta %1 ei löytynyt.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 sisältää virheellisen polun.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Pääsy kohteeseen %1 estettiin.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Levy täyttyi käsiteltäessä kohdetta %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 ei ole tiedosto: valitse tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>pysyvä nimi</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Kumoa	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Leikkaa	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>K&amp;opioi	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>L&amp;iitä	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Tilarivi</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Aloita</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Pysäytä</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Tietoja Sorvanesta...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Näytä</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Kaappaus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Vastaanotettu data ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>COM-portin asetukset</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudinopeus</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databitit</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Pariteetti</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppibitit</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Avaa COM</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Vastaanoton muoto</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Sulje COM</translation>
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
        <translation>[ Lähetettävä data ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Muoto</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Lähetyksiä</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Aikaväli</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>CR/LF:llä</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Lähetysrivi %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Lähetysrivin %2 muoto: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1, rivi %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Vastaanotettu data</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Vastaanoton aktiivisuus</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Lähetyksen edistyminen</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Lähetetty %n kerran</numerusform>
            <numerusform>Lähetetty %n kertaa</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Toistojen määrä</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Aikaväli (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Sarjaportin testiohjelma
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Luo uuden asiakirjan
Uusi</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Avaa aiemmin luodun asiakirjan
Avaa</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Sulkee aktiivisen asiakirjan
Sulje</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Tallentaa aktiivisen asiakirjan
Tallenna</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Tallentaa aktiivisen asiakirjan uudella nimellä
Tallenna nimellä</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Avaa tämän asiakirjan</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Poistaa valinnan
Poista</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Poistaa kaiken
Poista kaikki</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopioi valinnan Leikepöydälle
Kopioi</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Leikkaa valinnan Leikepöydälle
Leikkaa</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Etsii määritetyn tekstin
Etsi</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Liittää Leikepöydän sisällön
Liitä</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Toistaa viimeisimmän toiminnon
Toista</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Korvaa tietyn tekstin toisella tekstillä
Korvaa</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Valitsee koko asiakirjan
Valitse kaikki</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Kumoaa viimeisimmän toiminnon
Kumoa</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Tekee uudelleen viimeksi kumotun toiminnon
Tee uudelleen</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Jakaa aktiivisen ikkunan ruutuihin
Jaa</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Näyttää ohjelman tiedot, versionumeron ja tekijänoikeudet
Tietoja</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Lopettaa sovelluksen ja kysyy, tallennetaanko asiakirjat
Lopeta</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Siirtyy ikkunan seuraavaan ruutuun
Seuraava ruutu</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Palaa ikkunan edelliseen ruutuun
Edellinen ruutu</translation>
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
        <translation>Näyttää tai piilottaa tilarivin
Tilarivi päälle/pois</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Muuttaa ikkunan kokoa</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Muuttaa ikkunan sijaintia</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Pienentää ikkunan kuvakkeeksi</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Suurentaa ikkunan täyteen kokoon</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Siirtyy seuraavaan asiakirjaikkunaan</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Siirtyy edelliseen asiakirjaikkunaan</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Sulkee aktiivisen ikkunan ja kysyy, tallennetaanko asiakirjat</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Palauttaa ikkunan normaaliin kokoon</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Aktivoi tehtäväluettelon</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Avaa ensin COM-portti</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>COM-porttia ei voi avata!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>COM-portti irrotettiin!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>”%1” ei ole kelvollinen baudinopeus: kirjoita kokonaisluku väliltä 1–2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>”%1” ei ole kelvollinen databittien määrä: valitse 7 tai 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>”%1” ei ole kelvollinen stoppibittien määrä: valitse 1 tai 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>”%1” ei ole pariteetti: valitse jokin Pariteetti-luettelosta.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Laite ei toimi nopeudella %1 baudia: sen ajuri asetti nopeudeksi sen sijaan %2 baudia.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Lähetettävä data on liian pitkä (enintään 4096 tavua).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 on auki.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 on suljettu.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Lähetys päättyi: lähetetty %n kerran.</numerusform>
            <numerusform>Lähetys päättyi: lähetetty %n kertaa.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Dataa saapui enemmän kuin voidaan lukea. Viimeisin osa: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Tekstitiedosto (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Kaikki tiedostot (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Pariton</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
</context>
</TS>
