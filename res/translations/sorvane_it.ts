<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Informazioni su Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Icona di Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane versione 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Terminale di prova per una porta seriale</translation>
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
        <translation>Uso: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, un terminale di prova per una porta seriale.

  FILE          apre FILE come documento (deve esistere ed essere leggibile)
  --unregister  elimina le impostazioni salvate di Sorvane ed esce
                (anche /Unregister)
  --version     mostra la versione ed esce
  --help        mostra questo testo ed esce

Nomi dei dispositivi: un percorso (/dev/ttyUSB0), un nome sotto /dev (ttyUSB0),
COMn per /dev/ttyS(n-1), oppure loop:// per una porta di loopback integrata.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Nessun errore.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Il dispositivo non esiste.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Permesso negato: entra nel gruppo dialout (sudo usermod -aG dialout $USER), poi accedi di nuovo.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>La porta non è aperta.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Il dispositivo è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Il nome del dispositivo non è valido.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Il dispositivo non supporta questi parametri di linea.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Il dispositivo non è una porta seriale.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Il dispositivo è stato scollegato.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Il dispositivo non accetta dati.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Il dispositivo ha segnalato un errore.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Si è verificato un errore imprevisto durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 non è stato trovato.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contiene un percorso non valido.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accesso a %1 è stato negato.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco pieno durante l&apos;accesso a %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 non è un file: scegli un file normale.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annulla	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Taglia	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copia	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Incolla	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra di stato</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Informazioni su Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Cattura</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Dati ricevuti ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Impostazioni porta COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocità in baud</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bit di dati</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bit di stop</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Apri COM</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Formato di ricezione</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Chiudi COM</translation>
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
        <translation>[ Dati da inviare ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Contatore</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>Con CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Riga di invio %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Formato della riga %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1, riga %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Dati ricevuti</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Attività di ricezione</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Avanzamento dell&apos;invio</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Inviato %n volta</numerusform>
            <numerusform>Inviato %n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Numero di ripetizioni</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Intervallo (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Programma di prova per porta seriale
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un nuovo documento
Nuovo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Apre un documento esistente
Apri</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Chiude il documento attivo
Chiudi</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salva il documento attivo
Salva</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salva il documento attivo con un nuovo nome
Salva con nome</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apre questo documento</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Cancella la selezione
Cancella</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Cancella tutto
Cancella tutto</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copia la selezione negli Appunti
Copia</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Taglia la selezione e la mette negli Appunti
Taglia</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Cerca il testo indicato
Trova</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserisce il contenuto degli Appunti
Incolla</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Ripete l&apos;ultima azione
Ripeti</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Sostituisce un testo specifico con un testo diverso
Sostituisci</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Seleziona l&apos;intero documento
Seleziona tutto</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annulla l&apos;ultima azione
Annulla</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Ripristina l&apos;ultima azione annullata
Ripristina</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Divide la finestra attiva in riquadri
Dividi</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostra informazioni sul programma, numero di versione e copyright
Informazioni</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Chiude l&apos;applicazione; chiede se salvare i documenti
Esci</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passa al riquadro successivo della finestra
Riquadro successivo</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Torna al riquadro precedente della finestra
Riquadro precedente</translation>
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
        <translation>Mostra o nasconde la barra di stato
Barra di stato</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Cambia la dimensione della finestra</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Cambia la posizione della finestra</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Riduce la finestra a icona</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Ingrandisce la finestra alla dimensione massima</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Passa alla finestra di documento successiva</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Passa alla finestra di documento precedente</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Chiude la finestra attiva e chiede se salvare i documenti</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Riporta la finestra alla dimensione normale</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Attiva l&apos;elenco delle attività</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Apri la porta COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Impossibile aprire la porta COM!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>Porta COM scollegata!</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>I dati da inviare sono troppo lunghi (al massimo 4096 byte).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>La porta %1 è aperta.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>La porta %1 è chiusa.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Serie di invii terminata: inviato %n volta.</numerusform>
            <numerusform>Serie di invii terminata: inviato %n volte.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Sono arrivati più dati di quanti se ne possano leggere. Gli ultimi: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>«%1» non è una velocità in baud valida: inserisci un numero intero da 1 a 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>«%1» non è un numero di bit di dati valido: scegli 7 o 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>«%1» non è un numero di bit di stop valido: scegli 1 o 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>«%1» non è una parità valida: scegli una voce dall&apos;elenco «Parità».</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Il dispositivo non può funzionare a %1 baud: il suo driver ha impostato invece %2 baud.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Inserisci un numero intero.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>nome stabile</translation>
    </message>
</context>
</TS>
