<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ Send Data ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
