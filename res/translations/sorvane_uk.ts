<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Про Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Значок Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane версія 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Тестовий термінал для одного послідовного порту</translation>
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
        <translation>Використання: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane — тестовий термінал для одного послідовного порту.

  FILE          відкрити FILE як документ (файл має існувати й читатися)
  --unregister  вилучити збережені налаштування Sorvane і вийти (також /Unregister)
  --version     вивести версію і вийти
  --help        вивести цей текст і вийти

Назви пристроїв: шлях (/dev/ttyUSB0), назва в /dev (ttyUSB0), COMn для
/dev/ttyS(n-1) або loop:// для вбудованого петльового порту.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Усі файли (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Помилок немає.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Пристрій не існує.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Доступ заборонено: приєднайтеся до групи dialout (sudo usermod -aG dialout $USER), а потім увійдіть знову.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Порт не відкрито.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Пристрій зайнятий іншою програмою.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Неприпустима назва пристрою.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Пристрій не підтримує ці параметри лінії.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Пристрій не є послідовним портом.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Пристрій від’єднано.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Пристрій не приймає дані.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Недостатньо пам’яті.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Пристрій повідомив про помилку.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Під час доступу до %1 сталася неочікувана помилка.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Файл %1 не знайдено.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 містить неприпустимий шлях.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Доступ до %1 заборонено.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Диск заповнено під час доступу до %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 не є файлом: виберіть звичайний файл.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ихід</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Скасувати	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Вирізати	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Копіювати	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Вст&amp;авити	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Рядок стану</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Почати</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Зупинити</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Про Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Запис</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Прийняті дані ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Налаштування COM-порту</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Біти даних</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Парність</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Стопові біти</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Пристрій</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Відкрити COM</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Формат прийому</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Закрити COM</translation>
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
        <translation>[ Дані для посилання ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Послати</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Послано</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Інтервал</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>З CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Рядок %2 для посилання</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Формат рядка %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1: рядок %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Прийняті дані</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Активність прийому</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Хід посилання</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Послано %n раз</numerusform>
            <numerusform>Послано %n рази</numerusform>
            <numerusform>Послано %n разів</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Кількість повторів</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Інтервал (мс)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Тестова програма для послідовного порту
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Створити новий документ
Створити</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Відкрити наявний документ
Відкрити</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Закрити активний документ
Закрити</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Зберегти активний документ
Зберегти</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Зберегти активний документ під новою назвою
Зберегти як</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Відкрити цей документ</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Стерти виділене
Стерти</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Стерти все
Стерти все</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Скопіювати виділене до буфера обміну
Копіювати</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Вирізати виділене до буфера обміну
Вирізати</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Знайти вказаний текст
Знайти</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Вставити вміст буфера обміну
Вставити</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Повторити останню дію
Повторити</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Замінити вказаний текст іншим
Замінити</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Виділити весь документ
Виділити все</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Скасувати останню дію
Скасувати</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Повернути останню скасовану дію
Повернути</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Розділити активне вікно на панелі
Розділити</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Показати відомості про програму, номер версії та авторські права
Про програму</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Вийти з програми з пропозицією зберегти документи
Вихід</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Перейти до наступної панелі вікна
Наступна панель</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Повернутися до попередньої панелі вікна
Попередня панель</translation>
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
        <translation>Показати або сховати рядок стану
Рядок стану</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Змінити розмір вікна</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Змінити положення вікна</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Згорнути вікно до значка</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Розгорнути вікно до максимального розміру</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Перейти до наступного вікна документа</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Перейти до попереднього вікна документа</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Закрити активне вікно з пропозицією зберегти документи</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Відновити звичайний розмір вікна</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Відкрити список завдань</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Відкрийте COM-порт</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Не вдається відкрити COM-порт!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>COM-порт від’єднано!</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Дані для посилання задовгі (не більше 4096 байтів).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>Порт %1 відкрито.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>Порт %1 закрито.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Посилання завершено: послано %n раз.</numerusform>
            <numerusform>Посилання завершено: послано %n рази.</numerusform>
            <numerusform>Посилання завершено: послано %n разів.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Надійшло більше даних, ніж вдалося прочитати. Остання частина: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Усі файли (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Непарна</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Парна</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>«%1» не є допустимою швидкістю: введіть ціле число від 1 до 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>«%1» не є допустимою кількістю бітів даних: виберіть 7 або 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>«%1» не є допустимою кількістю стопових бітів: виберіть 1 або 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>«%1» не є допустимим режимом парності: виберіть значення зі списку «Парність».</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Пристрій не може працювати на швидкості %1 бод: його драйвер натомість установив %2 бод.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введіть ціле число.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>постійна назва</translation>
    </message>
</context>
</TS>
