<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Giới thiệu Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Biểu tượng Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane phiên bản 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Bản quyền (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Terminal kiểm tra cho một cổng nối tiếp</translation>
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
        <translation>Cách dùng: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, terminal kiểm tra cho một cổng nối tiếp.

  FILE          mở FILE làm tài liệu (tệp phải tồn tại và đọc được)
  --unregister  xóa các cài đặt Sorvane đã lưu rồi thoát (cũng có thể dùng /Unregister)
  --version     in phiên bản rồi thoát
  --help        in văn bản này rồi thoát

Tên thiết bị: một đường dẫn (/dev/ttyUSB0), một tên trong /dev (ttyUSB0), COMn
cho /dev/ttyS(n-1), hoặc loop:// cho cổng vòng lặp (loopback) có sẵn.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tất cả các tệp (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Không có lỗi.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>Thiết bị không tồn tại.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Không có quyền truy cập: hãy tham gia nhóm dialout (sudo usermod -aG dialout $USER), rồi đăng nhập lại.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>Cổng chưa được mở.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Thiết bị đang được một chương trình khác sử dụng.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>Tên thiết bị không hợp lệ.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>Thiết bị không hỗ trợ các cài đặt đường truyền này.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>Thiết bị không phải là cổng nối tiếp.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>Thiết bị đã bị ngắt kết nối.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>Thiết bị không nhận dữ liệu.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Không đủ bộ nhớ.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>Thiết bị đã báo lỗi.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Vui lòng nhập một số nguyên.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Đã xảy ra lỗi không mong muốn khi truy cập %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>Không tìm thấy %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 chứa đường dẫn không hợp lệ.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Truy cập %1 bị từ chối.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Đĩa đầy khi truy cập %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 không phải là tệp: hãy chọn một tệp thông thường.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>tên cố định</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Hoàn tác	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Cắt	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>Sa&amp;o chép	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Dán	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Thanh trạng thái</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Bắt đầu ghi lại</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Dừng ghi lại</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Giới thiệu Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Chỉnh sửa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Xem</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Ghi lại</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>T&amp;rợ giúp</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Dữ liệu nhận ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Cài đặt cổng COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Tốc độ baud</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bit dữ liệu</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Chẵn lẻ</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bit dừng</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Mở cổng</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Định dạng nhận</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Đóng cổng</translation>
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
        <translation>[ Dữ liệu gửi ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Dạng</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Bộ đếm gửi</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Chu kỳ</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>Thêm CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Dòng gửi %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Định dạng của dòng gửi %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 dòng %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Dữ liệu nhận</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Hoạt động nhận</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Tiến trình gửi</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Đã gửi %n lần</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Số lần lặp</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Chu kỳ (mili giây)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Chương trình kiểm tra cổng nối tiếp
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Tạo tài liệu mới
Mới</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Mở một tài liệu có sẵn
Mở</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Đóng tài liệu hiện hành
Đóng</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Lưu tài liệu hiện hành
Lưu</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Lưu tài liệu hiện hành với tên mới
Lưu thành</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Mở tài liệu này</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Xóa phần đang chọn
Xóa</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Xóa mọi thứ
Xóa tất cả</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Sao chép phần đang chọn và đặt vào bảng nhớ tạm
Sao chép</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Cắt phần đang chọn và đặt vào bảng nhớ tạm
Cắt</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Tìm văn bản đã chỉ định
Tìm</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Chèn nội dung của bảng nhớ tạm
Dán</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Lặp lại thao tác vừa làm
Lặp lại</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Thay văn bản đã chỉ định bằng văn bản khác
Thay thế</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Chọn toàn bộ tài liệu
Chọn tất cả</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Hoàn tác thao tác vừa làm
Hoàn tác</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Làm lại thao tác vừa hoàn tác
Làm lại</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Chia cửa sổ hiện hành thành các ngăn
Chia</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Hiển thị thông tin chương trình, số phiên bản và bản quyền
Giới thiệu</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Thoát ứng dụng; hỏi có lưu tài liệu không
Thoát</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Chuyển sang ngăn kế tiếp của cửa sổ
Ngăn kế tiếp</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Quay lại ngăn trước của cửa sổ
Ngăn trước</translation>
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
        <translation>Hiện hoặc ẩn thanh trạng thái
Bật/tắt thanh trạng thái</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Thay đổi kích thước cửa sổ</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Thay đổi vị trí cửa sổ</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Thu nhỏ cửa sổ thành biểu tượng</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Phóng to cửa sổ hết cỡ</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Chuyển sang cửa sổ tài liệu kế tiếp</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Chuyển sang cửa sổ tài liệu trước</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Đóng cửa sổ hiện hành và hỏi có lưu tài liệu không</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Khôi phục cửa sổ về kích thước bình thường</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Kích hoạt danh sách tác vụ</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Vui lòng mở cổng COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Không mở được cổng COM!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>Cổng COM đã bị ngắt kết nối!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>“%1” không phải là tốc độ baud hợp lệ: hãy nhập một số nguyên từ 1 đến 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>“%1” không phải là số bit dữ liệu hợp lệ: hãy chọn 7 hoặc 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>“%1” không phải là số bit dừng hợp lệ: hãy chọn 1 hoặc 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>“%1” không phải là kiểu chẵn lẻ hợp lệ: hãy chọn một mục trong danh sách “Chẵn lẻ”.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>Thiết bị không chạy được ở %1 baud: trình điều khiển của nó đã đặt %2 baud thay vào đó.</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Dữ liệu gửi quá dài (tối đa 4096 byte).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>Đã mở %1.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>Đã đóng %1.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Kết thúc lượt gửi liên tục: đã gửi %n lần.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Dữ liệu đến nhiều hơn mức có thể đọc. Phần cuối cùng: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Tệp txt (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Tất cả các tệp (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Lẻ</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Chẵn</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
</context>
</TS>
