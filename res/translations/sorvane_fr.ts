<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>À propos de Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Icône de Sorvane</translation>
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
        <translation>Terminal de test pour un port série</translation>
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
        <translation>Utilisation : sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, un terminal de test pour un port série.

  FILE          ouvrir FILE comme document (il doit exister et être lisible)
  --unregister  supprimer les paramètres enregistrés de Sorvane et quitter
                (aussi /Unregister)
  --version     afficher la version et quitter
  --help        afficher ce texte et quitter

Noms de périphérique : un chemin (/dev/ttyUSB0), un nom sous /dev (ttyUSB0),
COMn pour /dev/ttyS(n-1), ou loop:// pour un port de bouclage intégré.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Aucune erreur.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Le périphérique n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Accès refusé : rejoignez le groupe dialout (sudo usermod -aG dialout $USER), puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Le port n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Le périphérique est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Le nom du périphérique n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Le périphérique ne prend pas en charge ces paramètres de ligne.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Le périphérique n&apos;est pas un port série.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Le périphérique a été déconnecté.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Le périphérique n&apos;accepte pas de données.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Le périphérique a signalé une erreur.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Une erreur inattendue s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contient un chemin non valide.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disque plein lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 n&apos;est pas un fichier : choisissez un fichier ordinaire.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Annuler	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cou&amp;per	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copier	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>À &amp;propos de Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Capture</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Données reçues ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Paramètres du port COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Vitesse en bauds</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de données</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits de stop</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Ouvrir COM</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Format de réception</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Fermer COM</translation>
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
        <translation>[ Données à envoyer ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>Avec CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Ligne d&apos;envoi %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Format de la ligne %2 : %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Données reçues</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Activité de réception</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Progression de l&apos;envoi</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Envoyé %n fois</numerusform>
            <numerusform>Envoyé %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Nombre de répétitions</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Intervalle (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Programme de test pour port série
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crée un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvre un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Ferme le document actif
Fermer</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistre le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistre le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvre ce document</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Efface la sélection
Effacer</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Efface tout
Tout effacer</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copie la sélection dans le Presse-papiers
Copier</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Coupe la sélection et la place dans le Presse-papiers
Couper</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Recherche le texte indiqué
Rechercher</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insère le contenu du Presse-papiers
Coller</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Répète la dernière action
Répéter</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Remplace un texte donné par un autre texte
Remplacer</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Sélectionne tout le document
Tout sélectionner</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annule la dernière action
Annuler</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rétablit la dernière action annulée
Rétablir</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Divise la fenêtre active en volets
Fractionner</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Affiche les informations du programme, sa version et le copyright
À propos</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitte l&apos;application ; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passe au volet suivant de la fenêtre
Volet suivant</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revient au volet précédent de la fenêtre
Volet précédent</translation>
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
        <translation>Affiche ou masque la barre d&apos;état
Barre d&apos;état</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Modifie la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Modifie la position de la fenêtre</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Réduit la fenêtre en icône</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Agrandit la fenêtre au maximum</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Passe à la fenêtre de document suivante</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Passe à la fenêtre de document précédente</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Ferme la fenêtre active et propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Rend à la fenêtre sa taille normale</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Active la liste des tâches</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Veuillez ouvrir le port COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Impossible d&apos;ouvrir le port COM !</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>Port COM déconnecté !</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Les données à envoyer sont trop longues (4096 octets au maximum).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 est ouvert.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 est fermé.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Série d&apos;envois terminée : %n envoi effectué.</numerusform>
            <numerusform>Série d&apos;envois terminée : %n envois effectués.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Il est arrivé plus de données qu&apos;il n&apos;est possible d&apos;en lire. Les dernières : %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impaire</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>« %1 » n&apos;est pas une vitesse en bauds valide : saisissez un nombre entier de 1 à 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>« %1 » n&apos;est pas un nombre de bits de données valide : choisissez 7 ou 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>« %1 » n&apos;est pas un nombre de bits de stop valide : choisissez 1 ou 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>« %1 » n&apos;est pas une parité valide : choisissez une valeur dans la liste « Parité ».</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Le périphérique ne peut pas fonctionner à %1 bauds : son pilote a réglé %2 bauds à la place.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>nom stable</translation>
    </message>
</context>
</TS>
