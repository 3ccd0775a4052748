<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Quant al Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Icona del Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane versió 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Un terminal de proves per a un port sèrie</translation>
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
        <translation>Ús: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, un terminal de proves per a un port sèrie.

  FILE          obre FILE com a document (ha d&apos;existir i ha de ser llegible)
  --unregister  elimina la configuració desada del Sorvane i surt
                (també /Unregister)
  --version     mostra la versió i surt
  --help        mostra aquest text i surt

Noms de dispositiu: un camí (/dev/ttyUSB0), un nom sota /dev (ttyUSB0), COMn
per a /dev/ttyS(n-1), o bé loop:// per a un port de bucle integrat.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Obre</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tots els fitxers (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Anomena i desa</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Cap error.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>El dispositiu no existeix.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Permís denegat: afegiu-vos al grup dialout (sudo usermod -aG dialout $USER) i torneu a iniciar la sessió.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>El port no està obert.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Un altre programa està fent servir el dispositiu.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>El nom del dispositiu no és vàlid.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>El dispositiu no admet aquesta configuració de línia.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>El dispositiu no és un port sèrie.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>S&apos;ha desconnectat el dispositiu.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>El dispositiu no accepta dades.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>No hi ha prou memòria.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>El dispositiu ha informat d&apos;un error.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduïu un nombre enter.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>S&apos;ha produït un error inesperat en accedir a %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>No s&apos;ha trobat %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 conté un camí no vàlid.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>S&apos;ha denegat l&apos;accés a %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>El disc s&apos;ha omplert en accedir a %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 no és un fitxer: trieu un fitxer normal.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>nom estable</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Desfés	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Re&amp;talla	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copia	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Enganxa	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra d&apos;e&amp;stat</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Inicia</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Atura</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Quant al Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualitza</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Captura</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Dades rebudes ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Configuració del port COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocitat en bauds</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de dades</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritat</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositiu</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Obre port</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Format de recepció</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Tanca port</translation>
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
        <translation>[ Dades per enviar ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envia</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Enviaments</translation>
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
        <translation>Amb CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Neteja</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Línia d&apos;enviament %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Format de la línia d&apos;enviament %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 la línia %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Dades rebudes</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Activitat de recepció</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Progrés de l&apos;enviament</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Enviat %n vegada</numerusform>
            <numerusform>Enviat %n vegades</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Nombre de repeticions</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Interval (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Programa de proves per a port sèrie
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>A punt</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un document nou
Nou</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Obre un document existent
Obre</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Tanca el document actiu
Tanca</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Desa el document actiu
Desa</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Desa el document actiu amb un nom nou
Anomena i desa</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Obre aquest document</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Esborra la selecció
Esborra</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Ho esborra tot
Esborra-ho tot</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copia la selecció i la posa al porta-retalls
Copia</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Retalla la selecció i la posa al porta-retalls
Retalla</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Cerca el text indicat
Cerca</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insereix el contingut del porta-retalls
Enganxa</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Repeteix l&apos;última acció
Repeteix</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Substitueix un text determinat per un altre
Substitueix</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Selecciona tot el document
Selecciona-ho tot</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Desfà l&apos;última acció
Desfés</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Refà l&apos;última acció desfeta
Refés</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Divideix la finestra activa en subfinestres
Divideix</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostra informació del programa, el número de versió i el copyright
Quant a</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Surt de l&apos;aplicació; demana si cal desar els documents
Surt</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passa a la subfinestra següent
Subfinestra següent</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Torna a la subfinestra anterior
Subfinestra anterior</translation>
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
        <translation>Mostra o amaga la barra d&apos;estat
Mostra/amaga la barra d&apos;estat</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Canvia la mida de la finestra</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Canvia la posició de la finestra</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Redueix la finestra a una icona</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Amplia la finestra a la mida completa</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Passa a la finestra de document següent</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Passa a la finestra de document anterior</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Tanca la finestra activa i demana si cal desar els documents</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Restaura la finestra a la mida normal</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Activa la llista de tasques</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Obriu el port COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>No s&apos;ha pogut obrir el port COM!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>S&apos;ha desconnectat el port COM!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>«%1» no és una velocitat en bauds vàlida: escriviu un nombre enter de 1 a 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>«%1» no és un nombre de bits de dades vàlid: trieu 7 o 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>«%1» no és un nombre de bits de parada vàlid: trieu 1 o 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>«%1» no és una paritat vàlida: trieu-ne una de la llista «Paritat».</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>El dispositiu no pot funcionar a %1 bauds: el seu controlador ha establert %2 bauds.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Les dades per enviar són massa llargues (com a màxim 4096 bytes).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 està obert.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 està tancat.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>S&apos;ha acabat l&apos;enviament: s&apos;ha enviat %n vegada.</numerusform>
            <numerusform>S&apos;ha acabat l&apos;enviament: s&apos;ha enviat %n vegades.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Ha arribat més del que es pot llegir. L&apos;última part: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Fitxer de text (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Tots els fitxers (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Senar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Parell</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Atura</translation>
    </message>
</context>
</TS>
