<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Πληροφορίες για το Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Εικονίδιο του Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane έκδοση 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Ένα τερματικό δοκιμών για μία σειριακή θύρα</translation>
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
        <translation>Χρήση: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, ένα τερματικό δοκιμών για μία σειριακή θύρα.

  FILE          άνοιγμα του FILE ως εγγράφου (πρέπει να υπάρχει και να είναι
                αναγνώσιμο)
  --unregister  διαγραφή των αποθηκευμένων ρυθμίσεων του Sorvane και τερματισμός
                (επίσης /Unregister)
  --version     εμφάνιση της έκδοσης και τερματισμός
  --help        εμφάνιση αυτού του κειμένου και τερματισμός

Ονόματα συσκευών: μια διαδρομή (/dev/ttyUSB0), ένα όνομα κάτω από το /dev
(ttyUSB0), COMn για το /dev/ttyS(n-1) ή loop:// για μια ενσωματωμένη θύρα
βρόχου επιστροφής (loopback).
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Κανένα σφάλμα.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Η συσκευή δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Δεν επιτρέπεται η πρόσβαση: γίνετε μέλος της ομάδας dialout (sudo usermod -aG dialout $USER) και συνδεθείτε ξανά.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Η θύρα δεν είναι ανοιχτή.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Η συσκευή χρησιμοποιείται από άλλο πρόγραμμα.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Το όνομα της συσκευής δεν είναι έγκυρο.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Η συσκευή δεν υποστηρίζει αυτές τις παραμέτρους επικοινωνίας.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Η συσκευή δεν είναι σειριακή θύρα.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Η συσκευή αποσυνδέθηκε.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Η συσκευή δεν δέχεται δεδομένα.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Η συσκευή ανέφερε σφάλμα.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Εισαγάγετε έναν ακέραιο αριθμό.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Παρουσιάστηκε απρόσμενο σφάλμα κατά την πρόσβαση στο %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Το %1 δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>Το %1 περιέχει μη έγκυρη διαδρομή.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Δεν επιτράπηκε η πρόσβαση στο %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Ο δίσκος γέμισε κατά την πρόσβαση στο %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>Το %1 δεν είναι αρχείο: επιλέξτε ένα κανονικό αρχείο.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>σταθερό όνομα</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Αναίρεση	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Απο&amp;κοπή	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>Αντι&amp;γραφή	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Επικό&amp;λληση	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Γραμμή κατάστασης</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Έναρξη</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Διακοπή</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Πληροφορίες για το Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Προβολή</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Καταγραφή</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Ληφθέντα δεδομένα ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Ρυθμίσεις θύρας COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Ρυθμός baud</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bit δεδομένων</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Ισοτιμία</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bit διακοπής</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Άνοιγμα COM</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Μορφή λήψης</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Κλείσιμο COM</translation>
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
        <translation>[ Δεδομένα εκπομπής ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Μορφή</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Εκπομπές</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>Με CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Απαλοιφή</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Γραμμή εκπομπής %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Μορφή γραμμής %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 γραμμής %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Ληφθέντα δεδομένα</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Δραστηριότητα λήψης</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Πρόοδος εκπομπής</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Εκπέμφθηκε %n φορά</numerusform>
            <numerusform>Εκπέμφθηκε %n φορές</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Αριθμός επαναλήψεων</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Διάστημα (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Πρόγραμμα δοκιμών σειριακής θύρας
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Έτοιμο</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Δημιουργεί νέο έγγραφο
Νέο</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ανοίγει ένα υπάρχον έγγραφο
Άνοιγμα</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Κλείνει το ενεργό έγγραφο
Κλείσιμο</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Αποθηκεύει το ενεργό έγγραφο
Αποθήκευση</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Αποθηκεύει το ενεργό έγγραφο με νέο όνομα
Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ανοίγει αυτό το έγγραφο</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Διαγράφει την επιλογή
Διαγραφή</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Διαγράφει τα πάντα
Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Αντιγράφει την επιλογή στο Πρόχειρο
Αντιγραφή</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Αποκόπτει την επιλογή και τη μεταφέρει στο Πρόχειρο
Αποκοπή</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Βρίσκει το καθορισμένο κείμενο
Εύρεση</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Εισάγει τα περιεχόμενα του Προχείρου
Επικόλληση</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Επαναλαμβάνει την τελευταία ενέργεια
Επανάληψη</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Αντικαθιστά ένα συγκεκριμένο κείμενο με άλλο
Αντικατάσταση</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Επιλέγει ολόκληρο το έγγραφο
Επιλογή όλων</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Αναιρεί την τελευταία ενέργεια
Αναίρεση</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Επαναφέρει την ενέργεια που αναιρέθηκε
Ακύρωση αναίρεσης</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Χωρίζει το ενεργό παράθυρο σε τμήματα
Διαίρεση</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Εμφανίζει πληροφορίες, αριθμό έκδοσης και πνευματικά δικαιώματα
Πληροφορίες</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Τερματίζει την εφαρμογή· ζητά να αποθηκευτούν τα έγγραφα
Έξοδος</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Μεταβαίνει στο επόμενο τμήμα του παραθύρου
Επόμενο τμήμα</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Επιστρέφει στο προηγούμενο τμήμα του παραθύρου
Προηγούμενο τμήμα</translation>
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
        <translation>Εμφανίζει ή αποκρύπτει τη γραμμή κατάστασης
Εναλλαγή γραμμής κατάστασης</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Αλλάζει το μέγεθος του παραθύρου</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Αλλάζει τη θέση του παραθύρου</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Ελαχιστοποιεί το παράθυρο σε εικονίδιο</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Μεγιστοποιεί το παράθυρο σε πλήρες μέγεθος</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Μεταβαίνει στο επόμενο παράθυρο εγγράφου</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Μεταβαίνει στο προηγούμενο παράθυρο εγγράφου</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Κλείνει το ενεργό παράθυρο και ζητά να αποθηκευτούν τα έγγραφα</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Επαναφέρει το παράθυρο στο κανονικό μέγεθος</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Ενεργοποιεί τη λίστα εργασιών</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Ανοίξτε τη θύρα COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της θύρας COM!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>Η θύρα COM αποσυνδέθηκε!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>Το «%1» δεν είναι ρυθμός baud: πληκτρολογήστε έναν ακέραιο από 1 έως 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>Το «%1» δεν είναι αριθμός bit δεδομένων: επιλέξτε 7 ή 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>Το «%1» δεν είναι αριθμός bit διακοπής: επιλέξτε 1 ή 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>Το «%1» δεν είναι ισοτιμία: επιλέξτε μία από τη λίστα «Ισοτιμία».</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Η συσκευή δεν μπορεί να λειτουργήσει στα %1 baud: ο οδηγός της όρισε αντί γι&apos; αυτό %2 baud.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Τα δεδομένα εκπομπής είναι πολύ μεγάλα (έως 4096 byte).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>Η συσκευή %1 είναι ανοιχτή.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>Η συσκευή %1 είναι κλειστή.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Ο κύκλος εκπομπής τελείωσε: εκπέμφθηκε %n φορά.</numerusform>
            <numerusform>Ο κύκλος εκπομπής τελείωσε: εκπέμφθηκε %n φορές.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Έφτασαν περισσότερα δεδομένα από όσα μπορούν να διαβαστούν. Τα τελευταία: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Αρχείο κειμένου (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Περιττή</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Άρτια</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
</context>
</TS>
