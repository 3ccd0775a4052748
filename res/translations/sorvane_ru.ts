<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>О программе Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Значок Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane версия 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Тестовый терминал для одного последовательного порта</translation>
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
        <translation>Использование: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane — тестовый терминал для одного последовательного порта.

  FILE          открыть FILE как документ (файл должен существовать и читаться)
  --unregister  удалить сохранённые настройки Sorvane и выйти (также /Unregister)
  --version     вывести версию и выйти
  --help        вывести эту справку и выйти

Имена устройств: путь (/dev/ttyUSB0), имя в /dev (ttyUSB0), COMn для
/dev/ttyS(n-1) или loop:// для встроенного петлевого порта.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Ошибок нет.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Устройство не существует.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Доступ запрещён: вступите в группу dialout (sudo usermod -aG dialout $USER) и войдите в систему заново.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Порт не открыт.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Устройство занято другой программой.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Недопустимое имя устройства.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Устройство не поддерживает эти параметры линии.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Устройство не является последовательным портом.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Устройство отключено.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Устройство не принимает данные.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Устройство сообщило об ошибке.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>При обращении к %1 произошла непредвиденная ошибка.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Файл %1 не найден.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 содержит недопустимый путь.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Доступ к %1 запрещён.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Диск переполнен при обращении к %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 не является файлом: выберите обычный файл.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Отменить	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Вырезать	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Копировать	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Вст&amp;авить	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;О программе Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Запись</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Принятые данные ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Настройки COM-порта</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Биты данных</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Чётность</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Стоповые биты</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Открыть порт</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Формат приёма</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Закрыть порт</translation>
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
        <translation>[ Данные для посылки ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Послать</translation>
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
        <translation>Интервал</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>С CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Строка %2 для посылки</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Формат строки %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1: строка %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Принятые данные</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Активность приёма</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Ход посылки</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Послано %n раз</numerusform>
            <numerusform>Послано %n раза</numerusform>
            <numerusform>Послано %n раз</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Интервал (мс)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Тестовая программа для последовательного порта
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
        <translation>Создать новый документ
Создать</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Открыть существующий документ
Открыть</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Закрыть активный документ
Закрыть</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Сохранить активный документ
Сохранить</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Сохранить активный документ под новым именем
Сохранить как</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Открыть этот документ</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Удалить выделенное
Удалить</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Удалить всё
Удалить всё</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Скопировать выделенное в буфер обмена
Копировать</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Вырезать выделенное в буфер обмена
Вырезать</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Найти заданный текст
Найти</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Вставить содержимое буфера обмена
Вставить</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Повторить последнее действие
Повторить</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Заменить заданный текст другим
Заменить</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Выделить весь документ
Выделить всё</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Отменить последнее действие
Отменить</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Вернуть последнее отменённое действие
Вернуть</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Разделить активное окно на области
Разделить</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Показать сведения о программе, номер версии и авторские права
О программе</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Выйти из приложения с предложением сохранить документы
Выход</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Перейти к следующей области окна
Следующая область</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Вернуться к предыдущей области окна
Предыдущая область</translation>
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
        <translation>Показать или скрыть строку состояния
Строка состояния</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Изменить размер окна</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Изменить положение окна</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Свернуть окно в значок</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Развернуть окно до максимального размера</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Перейти к следующему окну документа</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Перейти к предыдущему окну документа</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Закрыть активное окно с предложением сохранить документы</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Восстановить обычный размер окна</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Открыть список задач</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Откройте COM-порт</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Не удаётся открыть COM-порт!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>COM-порт отключён!</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Данные для посылки слишком длинные (не более 4096 байт).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>Порт %1 открыт.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>Порт %1 закрыт.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Серия посылок завершена: послано %n раз.</numerusform>
            <numerusform>Серия посылок завершена: послано %n раза.</numerusform>
            <numerusform>Серия посылок завершена: послано %n раз.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Пришло больше данных, чем удалось прочитать. Последняя часть: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Нечётная</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Чётная</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>«%1» не является допустимой скоростью: введите целое число от 1 до 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>«%1» не является допустимым числом битов данных: выберите 7 или 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>«%1» не является допустимым числом стоповых битов: выберите 1 или 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>«%1» не является допустимым режимом чётности: выберите значение из списка «Чётность».</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Устройство не может работать на скорости %1 бод: его драйвер установил вместо неё %2 бод.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>постоянное имя</translation>
    </message>
</context>
</TS>
