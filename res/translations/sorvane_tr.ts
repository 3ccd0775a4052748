<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Sorvane Hakkında</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Sorvane simgesi</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane Sürüm 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Telif Hakkı (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Tek seri port için test terminali</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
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
        <translation>Kullanım: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, tek seri port için bir test terminali.

  FILE          FILE dosyasını belge olarak açar (var olmalı ve okunabilmeli)
  --unregister  Sorvane&apos;in kayıtlı ayarlarını siler ve çıkar (/Unregister da olur)
  --version     sürümü yazar ve çıkar
  --help        bu metni yazar ve çıkar

Aygıt adları: bir yol (/dev/ttyUSB0), /dev altında bir ad (ttyUSB0),
/dev/ttyS(n-1) için COMn ya da yerleşik geri döngü portu için loop://.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Hata yok.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Aygıt mevcut değil.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>İzin reddedildi: dialout grubuna katılın (sudo usermod -aG dialout $USER), ardından yeniden oturum açın.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Port açık değil.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Aygıt başka bir program tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Aygıt adı geçerli değil.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Aygıt bu hat ayarlarını desteklemiyor.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Aygıt bir seri port değil.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Aygıtın bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Aygıt veri kabul etmiyor.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Aygıt bir hata bildirdi.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>%1 dosyasına erişilirken beklenmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 bulunamadı.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 geçersiz bir yol içeriyor.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1 dosyasına erişim reddedildi.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>%1 dosyasına erişilirken disk doldu.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 bir dosya değil: normal bir dosya seçin.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Geri Al	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Kes	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>K&amp;opyala	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Yapıştır	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Durum Çubuğu</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Başlat</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Durdur</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>Sorvane &amp;Hakkında...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Kayıt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Alınan Veri ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>COM Port Ayarları</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud Hızı</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Veri Bitleri</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parite</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stop Bitleri</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Aygıt</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Portu Aç</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Alım Biçimi</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Portu Kapat</translation>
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
        <translation>[ Gönderilecek Veri ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Gönderilen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>CR/LF ekle</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Gönderim satırı %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Gönderim satırı %2 biçimi: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1, satır %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Alınan veri</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Alım etkinliği</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Gönderim ilerlemesi</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>%n kez gönderildi</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Tekrar sayısı</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Aralık (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Seri Port Test Programı
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Yeni bir belge oluşturur
Yeni</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Var olan bir belgeyi açar
Aç</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Etkin belgeyi kapatır
Kapat</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Etkin belgeyi kaydeder
Kaydet</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Etkin belgeyi yeni bir adla kaydeder
Farklı Kaydet</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Bu belgeyi açar</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Seçimi siler
Sil</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Her şeyi siler
Tümünü Sil</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Seçimi kopyalar ve Panoya koyar
Kopyala</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Seçimi keser ve Panoya koyar
Kes</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Belirtilen metni bulur
Bul</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Pano içeriğini ekler
Yapıştır</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Son işlemi tekrarlar
Tekrarla</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Belirli bir metni başka bir metinle değiştirir
Değiştir</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Belgenin tamamını seçer
Tümünü Seç</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Son işlemi geri alır
Geri Al</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Geri alınan son işlemi yeniden yapar
Yinele</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Etkin pencereyi bölmelere ayırır
Böl</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Program bilgilerini, sürüm numarasını ve telif hakkını gösterir
Hakkında</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Uygulamadan çıkar; belgelerin kaydedilmesini sorar
Çıkış</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Sonraki pencere bölmesine geçer
Sonraki Bölme</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Önceki pencere bölmesine geri döner
Önceki Bölme</translation>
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
        <translation>Durum çubuğunu gösterir veya gizler
Durum Çubuğunu Aç/Kapat</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Pencere boyutunu değiştirir</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Pencere konumunu değiştirir</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Pencereyi simge durumuna küçültür</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Pencereyi tam boyuta büyütür</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Sonraki belge penceresine geçer</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Önceki belge penceresine geçer</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Etkin pencereyi kapatır ve belgelerin kaydedilmesini sorar</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Pencereyi normal boyutuna geri getirir</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Görev listesini etkinleştirir</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Lütfen COM portunu açın</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>COM portu açılamıyor!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>COM portunun bağlantısı kesildi!</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Gönderilecek veri çok uzun (en fazla 4096 bayt).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 açıldı.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 kapatıldı.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Gönderim bitti: %n kez gönderildi.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Okunabilenden fazla veri geldi. Son kısmı: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Metin Dosyası (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Tek</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Çift</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>“%1” geçerli bir baud hızı değil: 1 ile 2147483647 arasında bir tam sayı yazın.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>“%1” geçerli bir veri biti sayısı değil: 7 ya da 8 seçin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>“%1” geçerli bir stop biti sayısı değil: 1 ya da 2 seçin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>“%1” geçerli bir parite değil: “Parite” listesinden bir değer seçin.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Aygıt %1 baud hızında çalışamıyor: sürücüsü bunun yerine hızı %2 baud olarak ayarladı.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Lütfen bir tam sayı girin.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>kalıcı ad</translation>
    </message>
</context>
</TS>
