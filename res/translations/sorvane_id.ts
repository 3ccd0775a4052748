<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Tentang Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Ikon Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane Versi 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Hak cipta (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Terminal uji untuk satu port serial</translation>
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
        <translation>Penggunaan: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, terminal uji untuk satu port serial.

  FILE          buka FILE sebagai dokumen (berkas harus ada dan dapat dibaca)
  --unregister  hapus pengaturan Sorvane yang tersimpan lalu keluar
                (juga /Unregister)
  --version     tampilkan versi lalu keluar
  --help        tampilkan teks ini lalu keluar

Nama perangkat: path (/dev/ttyUSB0), nama di bawah /dev (ttyUSB0), COMn untuk
/dev/ttyS(n-1), atau loop:// untuk port loopback bawaan.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Semua berkas (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Simpan Sebagai</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Tidak ada kesalahan.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Perangkat tidak ada.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Akses ditolak: bergabunglah dengan grup dialout (sudo usermod -aG dialout $USER), lalu login ulang.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Port belum dibuka.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Perangkat sedang dipakai oleh program lain.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Nama perangkat tidak valid.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Perangkat tidak mendukung pengaturan saluran ini.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Perangkat ini bukan port serial.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Perangkat terputus.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Perangkat tidak menerima data.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memori tidak cukup.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Perangkat melaporkan kesalahan.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Masukkan bilangan bulat.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Terjadi kesalahan tak terduga saat mengakses %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 tidak ditemukan.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 berisi path yang tidak valid.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Akses ke %1 ditolak.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disk penuh saat mengakses %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 bukan berkas: pilih berkas biasa.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>nama tetap</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Batalkan	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Potong	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Salin	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Tempel	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Bilah &amp;Status</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Mulai</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Hentikan</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Tentang Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sunting</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Tampilan</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Rekam</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ba&amp;ntuan</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Data Diterima ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Pengaturan Port COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Laju Baud</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bit Data</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritas</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bit Stop</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Perangkat</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Buka Port</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Format Terima</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Tutup Port</translation>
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
        <translation>[ Data Kirim ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Jumlah Kirim</translation>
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
        <translation>Beri CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Baris kirim %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Format baris kirim %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 baris %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Data diterima</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Aktivitas penerimaan</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Kemajuan pengiriman</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Terkirim %n kali</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Jumlah pengulangan</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Interval (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Program Uji untuk Port Serial
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Siap</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Membuat dokumen baru
Baru</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Membuka dokumen yang sudah ada
Buka</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Menutup dokumen aktif
Tutup</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Menyimpan dokumen aktif
Simpan</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Menyimpan dokumen aktif dengan nama baru
Simpan Sebagai</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Membuka dokumen ini</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Menghapus pilihan
Hapus</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Menghapus semuanya
Hapus Semua</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Menyalin pilihan ke Papan Klip
Salin</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Memotong pilihan dan menaruhnya di Papan Klip
Potong</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Mencari teks yang ditentukan
Cari</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Menyisipkan isi Papan Klip
Tempel</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Mengulangi tindakan terakhir
Ulangi</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Mengganti teks tertentu dengan teks lain
Ganti</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Memilih seluruh dokumen
Pilih Semua</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Membatalkan tindakan terakhir
Batalkan</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Mengerjakan lagi tindakan yang tadi dibatalkan
Kerjakan Lagi</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Membagi jendela aktif menjadi beberapa panel
Bagi</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Menampilkan informasi program, nomor versi, dan hak cipta
Tentang</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Keluar dari aplikasi; menawarkan penyimpanan dokumen
Keluar</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Pindah ke panel jendela berikutnya
Panel Berikutnya</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Kembali ke panel jendela sebelumnya
Panel Sebelumnya</translation>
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
        <translation>Menampilkan atau menyembunyikan bilah status
Tampilkan/Sembunyikan Bilah Status</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Mengubah ukuran jendela</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Mengubah posisi jendela</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Mengecilkan jendela menjadi ikon</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Membesarkan jendela ke ukuran penuh</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Pindah ke jendela dokumen berikutnya</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Pindah ke jendela dokumen sebelumnya</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Menutup jendela aktif dan menawarkan penyimpanan dokumen</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Mengembalikan jendela ke ukuran normal</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Mengaktifkan Daftar Tugas</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Silakan buka port COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Port COM tidak dapat dibuka!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>Port COM terputus!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>“%1” bukan laju baud: ketik bilangan bulat dari 1 sampai 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>“%1” bukan jumlah bit data: pilih 7 atau 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>“%1” bukan jumlah bit stop: pilih 1 atau 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>“%1” bukan paritas: pilih salah satu dari daftar Paritas.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Perangkat tidak dapat bekerja pada %1 baud: driver-nya menyetel %2 baud sebagai gantinya.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Data kirim terlalu panjang (paling banyak 4096 byte).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 sudah dibuka.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 sudah ditutup.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Pengiriman selesai: terkirim %n kali.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Data yang datang lebih banyak daripada yang dapat dibacakan. Bagian terakhirnya: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Berkas teks (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Semua berkas (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tanpa</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ganjil</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Genap</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
</TS>
