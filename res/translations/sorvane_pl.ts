<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>O programie Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Ikona Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane wersja 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Terminal testowy jednego portu szeregowego</translation>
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
        <translation>Użycie: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, terminal testowy jednego portu szeregowego.

  FILE          otwiera FILE jako dokument (plik musi istnieć i dać się odczytać)
  --unregister  usuwa zapisane ustawienia Sorvane i kończy (także /Unregister)
  --version     wypisuje wersję i kończy
  --help        wypisuje ten tekst i kończy

Nazwy urządzeń: ścieżka (/dev/ttyUSB0), nazwa w /dev (ttyUSB0), COMn dla
/dev/ttyS(n-1) lub loop:// dla wbudowanego portu z pętlą zwrotną.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Brak błędu.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Urządzenie nie istnieje.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Brak uprawnień: dołącz do grupy dialout (sudo usermod -aG dialout $USER), a następnie zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Port nie jest otwarty.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Urządzenie jest używane przez inny program.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Nazwa urządzenia jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Urządzenie nie obsługuje tych parametrów transmisji.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Urządzenie nie jest portem szeregowym.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Urządzenie zostało odłączone.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Urządzenie nie przyjmuje danych.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Za mało pamięci.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Urządzenie zgłosiło błąd.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Wystąpił nieoczekiwany błąd podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Nie znaleziono %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 zawiera nieprawidłową ścieżkę.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Odmowa dostępu do %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Dysk zapełniony podczas dostępu do %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 nie jest plikiem: wybierz zwykły plik.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Cofnij	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Wy&amp;tnij	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopiuj	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Wklej	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pasek &amp;stanu</translation>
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
        <translation>&amp;O programie Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>P&amp;rzechwytywanie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Odebrane dane ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Ustawienia portu COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bity danych</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parzystość</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bity stopu</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Otwórz COM</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Format odbioru</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Zamknij COM</translation>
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
        <translation>[ Dane do wysłania ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Odstęp</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>Z CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Linia do wysłania %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Format linii %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1: linia %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Odebrane dane</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Aktywność odbioru</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Postęp wysyłania</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Wysłano %n raz</numerusform>
            <numerusform>Wysłano %n razy</numerusform>
            <numerusform>Wysłano %n razy</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Liczba powtórzeń</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Odstęp (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Program testowy portu szeregowego
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Tworzy nowy dokument
Nowy</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otwiera istniejący dokument
Otwórz</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Zamyka aktywny dokument
Zamknij</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Zapisuje aktywny dokument
Zapisz</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Zapisuje aktywny dokument pod nową nazwą
Zapisz jako</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Otwiera ten dokument</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Usuwa zaznaczenie
Usuń</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Usuwa wszystko
Usuń wszystko</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiuje zaznaczenie i umieszcza je w Schowku
Kopiuj</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Wycina zaznaczenie i umieszcza je w Schowku
Wytnij</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Wyszukuje podany tekst
Znajdź</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Wstawia zawartość Schowka
Wklej</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Powtarza ostatnią czynność
Powtórz</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Zastępuje podany tekst innym tekstem
Zamień</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Zaznacza cały dokument
Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Cofa ostatnią czynność
Cofnij</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Ponawia ostatnio cofniętą czynność
Ponów</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Dzieli aktywne okno na panele
Podziel</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Wyświetla informacje o programie, numer wersji i prawa autorskie
O programie</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Zamyka aplikację; pyta o zapisanie dokumentów
Zakończ</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Przechodzi do następnego panelu okna
Następny panel</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wraca do poprzedniego panelu okna
Poprzedni panel</translation>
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
        <translation>Pokazuje lub ukrywa pasek stanu
Przełącz pasek stanu</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Zmienia rozmiar okna</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Zmienia położenie okna</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Zmniejsza okno do ikony</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Powiększa okno do pełnego rozmiaru</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Przechodzi do następnego okna dokumentu</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Przechodzi do poprzedniego okna dokumentu</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Zamyka aktywne okno i pyta o zapisanie dokumentów</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Przywraca normalny rozmiar okna</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Uaktywnia listę zadań</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Otwórz port COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Nie można otworzyć portu COM!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>Port COM został odłączony!</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Dane do wysłania są za długie (najwyżej 4096 bajtów).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>Otwarto %1.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>Zamknięto %1.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Wysyłanie zakończone: wysłano %n raz.</numerusform>
            <numerusform>Wysyłanie zakończone: wysłano %n razy.</numerusform>
            <numerusform>Wysyłanie zakończone: wysłano %n razy.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Nadeszło więcej danych, niż można odczytać. Ostatni fragment: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Pliki txt (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Nieparzysta</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Parzysta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>„%1” nie jest prawidłową prędkością transmisji: wpisz liczbę całkowitą od 1 do 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>„%1” nie jest prawidłową liczbą bitów danych: wybierz 7 lub 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>„%1” nie jest prawidłową liczbą bitów stopu: wybierz 1 lub 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>„%1” nie jest prawidłowym rodzajem parzystości: wybierz jedną z pozycji listy „Parzystość”.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Urządzenie nie może pracować z prędkością %1 bodów: jego sterownik ustawił zamiast niej %2 bodów.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Wprowadź liczbę całkowitą.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>stała nazwa</translation>
    </message>
</context>
</TS>
