<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Sorvane के बारे में</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Sorvane आइकन</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane संस्करण 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>कॉपीराइट (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>एक सीरियल पोर्ट के लिए टेस्ट टर्मिनल</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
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
        <translation>उपयोग: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, एक सीरियल पोर्ट के लिए टेस्ट टर्मिनल।

  FILE          FILE को दस्तावेज़ के रूप में खोलें (फ़ाइल मौजूद और पढ़ने योग्य होनी चाहिए)
  --unregister  Sorvane की सहेजी गई सेटिंग्स हटाएँ और बंद करें (/Unregister भी चलता है)
  --version     संस्करण दिखाएँ और बंद करें
  --help        यह टेक्स्ट दिखाएँ और बंद करें

डिवाइस के नाम: एक पाथ (/dev/ttyUSB0), /dev के अंदर का नाम (ttyUSB0), /dev/ttyS(n-1)
के लिए COMn, या बिल्ट-इन लूपबैक पोर्ट के लिए loop://।
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>सभी फ़ाइलें (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>कोई त्रुटि नहीं।</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>डिवाइस मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>अनुमति नहीं है: dialout समूह में शामिल हों (sudo usermod -aG dialout $USER), फिर दोबारा लॉग इन करें।</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>पोर्ट खुला नहीं है।</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>डिवाइस किसी दूसरे प्रोग्राम के उपयोग में है।</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>डिवाइस का नाम मान्य नहीं है।</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>डिवाइस इन लाइन सेटिंग्स को सपोर्ट नहीं करता।</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>यह डिवाइस सीरियल पोर्ट नहीं है।</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>डिवाइस डिस्कनेक्ट हो गया।</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>डिवाइस डेटा स्वीकार नहीं कर रहा है।</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>पर्याप्त मेमोरी नहीं है।</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>डिवाइस ने एक त्रुटि की सूचना दी।</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>कृपया एक पूर्णांक दर्ज करें।</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>%1 को एक्सेस करते समय एक अनपेक्षित त्रुटि हुई।</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 नहीं मिला।</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 में एक अमान्य पाथ है।</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1 तक पहुँच अस्वीकार कर दी गई।</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>%1 को एक्सेस करते समय डिस्क भर गई।</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 फ़ाइल नहीं है: कोई सामान्य फ़ाइल चुनें।</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>स्थायी नाम</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>पूर्ववत करें(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>काटें(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>कॉपी करें(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>चिपकाएँ(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>स्टेटस बार(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>कैप्चर शुरू करें(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>कैप्चर रोकें(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>Sorvane के बारे में(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>संपादन(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>दृश्य(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>कैप्चर(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ प्राप्त डेटा ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>COM पोर्ट सेटिंग्स</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>बॉड रेट</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>डेटा बिट्स</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>पैरिटी</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>स्टॉप बिट्स</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>डिवाइस</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>COM पोर्ट खोलें</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>प्राप्ति फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>COM पोर्ट बंद करें</translation>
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
        <translation>[ भेजने के लिए डेटा ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>भेजने की गिनती</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>अंतराल</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>CR/LF जोड़ें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>भेजने वाली पंक्ति %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>पंक्ति %2 का फ़ॉर्मेट: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>पंक्ति %2 %1</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>प्राप्त डेटा</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>प्राप्ति गतिविधि</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>भेजने की प्रगति</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>%n बार भेजा गया</numerusform>
            <numerusform>%n बार भेजा गया</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>दोहराव की संख्या</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>अंतराल (मिलीसेकंड)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>सीरियल पोर्ट टेस्ट प्रोग्राम
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>तैयार</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>नया दस्तावेज़ बनाएँ
नया</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>मौजूदा दस्तावेज़ खोलें
खोलें</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>सक्रिय दस्तावेज़ बंद करें
बंद करें</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>सक्रिय दस्तावेज़ सहेजें
सहेजें</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>सक्रिय दस्तावेज़ को नए नाम से सहेजें
इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>यह दस्तावेज़ खोलें</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>चयन मिटाएँ
मिटाएँ</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>सब कुछ मिटाएँ
सब मिटाएँ</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>चयन को कॉपी करके क्लिपबोर्ड पर रखें
कॉपी करें</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>चयन को काटकर क्लिपबोर्ड पर रखें
काटें</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>निर्दिष्ट टेक्स्ट खोजें
खोजें</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>क्लिपबोर्ड की सामग्री डालें
चिपकाएँ</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>पिछली क्रिया दोहराएँ
दोहराएँ</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>निर्दिष्ट टेक्स्ट को दूसरे टेक्स्ट से बदलें
बदलें</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>पूरा दस्तावेज़ चुनें
सभी चुनें</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>पिछली क्रिया पूर्ववत करें
पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>पूर्ववत की गई पिछली क्रिया फिर से करें
फिर से करें</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>सक्रिय विंडो को पेन में बाँटें
बाँटें</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>प्रोग्राम की जानकारी, संस्करण संख्या और कॉपीराइट दिखाएँ
जानकारी</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>एप्लिकेशन बंद करें; दस्तावेज़ सहेजने के लिए पूछता है
बाहर निकलें</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>अगले विंडो पेन पर जाएँ
अगला पेन</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>पिछले विंडो पेन पर वापस जाएँ
पिछला पेन</translation>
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
        <translation>स्टेटस बार दिखाएँ या छिपाएँ
स्टेटस बार टॉगल करें</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>विंडो का आकार बदलें</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>विंडो की स्थिति बदलें</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>विंडो को आइकन में छोटा करें</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>विंडो को पूरे आकार में बड़ा करें</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>अगली दस्तावेज़ विंडो पर जाएँ</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>पिछली दस्तावेज़ विंडो पर जाएँ</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>सक्रिय विंडो बंद करें; दस्तावेज़ सहेजने के लिए पूछता है</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>विंडो को सामान्य आकार में वापस लाएँ</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>टास्क सूची सक्रिय करें</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>कृपया COM पोर्ट खोलें</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>COM पोर्ट नहीं खुल सका!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>COM पोर्ट डिस्कनेक्ट हो गया!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>“%1” मान्य बॉड रेट नहीं है: 1 से 2147483647 तक कोई पूर्णांक टाइप करें।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>“%1” डेटा बिट्स की मान्य संख्या नहीं है: 7 या 8 चुनें।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>“%1” स्टॉप बिट्स की मान्य संख्या नहीं है: 1 या 2 चुनें।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>“%1” मान्य पैरिटी नहीं है: “पैरिटी” सूची में से एक चुनें।</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>डिवाइस %1 बॉड पर नहीं चल सकता: उसके ड्राइवर ने इसके बजाय %2 बॉड सेट किया है।</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>भेजने के लिए डेटा बहुत लंबा है (अधिकतम 4096 बाइट)।</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 खुल गया है।</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 बंद हो गया है।</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>लगातार भेजना समाप्त: %n बार भेजा गया।</numerusform>
            <numerusform>लगातार भेजना समाप्त: %n बार भेजा गया।</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>जितना पढ़ा जा सकता है उससे ज़्यादा डेटा आया। उसका आख़िरी हिस्सा: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>txt फ़ाइल (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>सभी फ़ाइलें (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>विषम</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>सम</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
</context>
</TS>
