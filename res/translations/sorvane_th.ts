<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>เกี่ยวกับ Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>ไอคอน Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane เวอร์ชัน 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>ลิขสิทธิ์ (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>เทอร์มินัลทดสอบสำหรับพอร์ตอนุกรมหนึ่งพอร์ต</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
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
        <translation>การใช้งาน: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane เทอร์มินัลทดสอบสำหรับพอร์ตอนุกรมหนึ่งพอร์ต

  FILE          เปิด FILE เป็นเอกสาร (ไฟล์ต้องมีอยู่และอ่านได้)
  --unregister  ลบการตั้งค่าที่ Sorvane เก็บไว้แล้วจบการทำงาน (ใช้ /Unregister ก็ได้)
  --version     แสดงเวอร์ชันแล้วจบการทำงาน
  --help        แสดงข้อความนี้แล้วจบการทำงาน

ชื่ออุปกรณ์: พาธ (/dev/ttyUSB0) ชื่อใน /dev (ttyUSB0) COMn แทน
/dev/ttyS(n-1) หรือ loop:// แทนพอร์ตลูปแบ็กในตัว
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>ไฟล์ทั้งหมด (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>ไม่มีข้อผิดพลาด</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>ไม่มีอุปกรณ์นี้</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>ไม่มีสิทธิ์เข้าถึง: เข้าร่วมกลุ่ม dialout (sudo usermod -aG dialout $USER) แล้วเข้าสู่ระบบใหม่</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>พอร์ตยังไม่ได้เปิด</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>อุปกรณ์กำลังถูกใช้งานโดยโปรแกรมอื่น</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>ชื่ออุปกรณ์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>อุปกรณ์ไม่รองรับการตั้งค่าการสื่อสารเหล่านี้</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>อุปกรณ์นี้ไม่ใช่พอร์ตอนุกรม</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>อุปกรณ์ถูกตัดการเชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>อุปกรณ์ไม่รับข้อมูล</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>หน่วยความจำไม่พอ</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>อุปกรณ์รายงานข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>โปรดป้อนจำนวนเต็ม</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>เกิดข้อผิดพลาดที่ไม่คาดคิดขณะเข้าถึง %1</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>ไม่พบ %1</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 มีพาธที่ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>การเข้าถึง %1 ถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>ดิสก์เต็มขณะเข้าถึง %1</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 ไม่ใช่ไฟล์: โปรดเลือกไฟล์ทั่วไป</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>ชื่อถาวร</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ออก(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>เลิกทำ(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>ตัด(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>คัดลอก(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>วาง(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>แถบสถานะ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>เริ่มแคปเจอร์(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>หยุดแคปเจอร์(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>เกี่ยวกับ Sorvane(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ไฟล์(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>แก้ไข(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>มุมมอง(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>แคปเจอร์(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>วิธีใช้(&amp;H)</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ ข้อมูลที่รับ ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>การตั้งค่าพอร์ต COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>อัตราบอด</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>บิตข้อมูล</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>พาริตี</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>บิตหยุด</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>อุปกรณ์</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>เปิดพอร์ต COM</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>รูปแบบการรับ</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>ปิดพอร์ต COM</translation>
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
        <translation>[ ข้อมูลที่จะส่ง ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>ตัวนับการส่ง</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>ช่วงเวลา</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>เพิ่ม CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>บรรทัดส่งที่ %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>รูปแบบของบรรทัดส่งที่ %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1บรรทัดที่ %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>ข้อมูลที่รับ</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>กิจกรรมการรับ</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>ความคืบหน้าการส่ง</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>ส่งแล้ว %n ครั้ง</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>จำนวนครั้งที่ทำซ้ำ</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>ช่วงเวลา (มิลลิวินาที)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>โปรแกรมทดสอบพอร์ตอนุกรม
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>พร้อม</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>สร้างเอกสารใหม่
สร้างใหม่</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>เปิดเอกสารที่มีอยู่
เปิด</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>ปิดเอกสารที่ใช้งานอยู่
ปิด</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>บันทึกเอกสารที่ใช้งานอยู่
บันทึก</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>บันทึกเอกสารที่ใช้งานอยู่ด้วยชื่อใหม่
บันทึกเป็น</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>เปิดเอกสารนี้</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>ลบส่วนที่เลือก
ลบ</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>ลบทุกอย่าง
ลบทั้งหมด</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>คัดลอกส่วนที่เลือกไปไว้ในคลิปบอร์ด
คัดลอก</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>ตัดส่วนที่เลือกไปไว้ในคลิปบอร์ด
ตัด</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>ค้นหาข้อความที่ระบุ
ค้นหา</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>แทรกเนื้อหาจากคลิปบอร์ด
วาง</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>ทำการกระทำล่าสุดอีกครั้ง
ทำอีกครั้ง</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>แทนที่ข้อความที่ระบุด้วยข้อความอื่น
แทนที่</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>เลือกทั้งเอกสาร
เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>เลิกทำการกระทำล่าสุด
เลิกทำ</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>ทำการกระทำที่เลิกทำไปแล้วซ้ำ
ทำซ้ำ</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>แบ่งหน้าต่างที่ใช้งานอยู่ออกเป็นบานหน้าต่าง
แบ่ง</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>แสดงข้อมูลโปรแกรม หมายเลขเวอร์ชัน และลิขสิทธิ์
เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>ออกจากแอปพลิเคชัน โดยถามก่อนว่าจะบันทึกเอกสารหรือไม่
ออก</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>สลับไปยังบานหน้าต่างถัดไป
บานหน้าต่างถัดไป</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>สลับกลับไปยังบานหน้าต่างก่อนหน้า
บานหน้าต่างก่อนหน้า</translation>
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
        <translation>แสดงหรือซ่อนแถบสถานะ
สลับแถบสถานะ</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>เปลี่ยนขนาดหน้าต่าง</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>เปลี่ยนตำแหน่งหน้าต่าง</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>ย่อหน้าต่างเป็นไอคอน</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>ขยายหน้าต่างให้เต็มขนาด</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>สลับไปยังหน้าต่างเอกสารถัดไป</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>สลับไปยังหน้าต่างเอกสารก่อนหน้า</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>ปิดหน้าต่างที่ใช้งานอยู่ โดยถามก่อนว่าจะบันทึกเอกสารหรือไม่</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>คืนหน้าต่างเป็นขนาดปกติ</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>เปิดใช้งานรายการงาน</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>โปรดเปิดพอร์ต COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>เปิดพอร์ต COM ไม่ได้!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>พอร์ต COM ถูกตัดการเชื่อมต่อ!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>“%1” ไม่ใช่อัตราบอดที่ถูกต้อง: โปรดพิมพ์จำนวนเต็มตั้งแต่ 1 ถึง 2147483647</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>“%1” ไม่ใช่จำนวนบิตข้อมูลที่ถูกต้อง: โปรดเลือก 7 หรือ 8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>“%1” ไม่ใช่จำนวนบิตหยุดที่ถูกต้อง: โปรดเลือก 1 หรือ 2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>“%1” ไม่ใช่พาริตีที่ถูกต้อง: โปรดเลือกจากรายการ “พาริตี”</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>อุปกรณ์ทำงานที่ %1 บอดไม่ได้: ไดรเวอร์ของอุปกรณ์ตั้งเป็น %2 บอดแทน</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>ข้อมูลที่จะส่งยาวเกินไป (สูงสุด 4096 ไบต์)</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>เปิด %1 แล้ว</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>ปิด %1 แล้ว</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>การส่งต่อเนื่องสิ้นสุดแล้ว: ส่งไป %n ครั้ง</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>ข้อมูลเข้ามามากเกินกว่าที่อ่านได้ ส่วนสุดท้ายคือ: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>ไฟล์ txt (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>ไฟล์ทั้งหมด (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>คี่</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>คู่</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
</context>
</TS>
