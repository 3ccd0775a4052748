<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>關於 Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Sorvane 圖示</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane 版本 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>版權所有 (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>用於單一序列埠的測試終端機</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>用法：sorvane [FILE] [--unregister] [--version] [--help]

Sorvane：用於單一序列埠的測試終端機。

  FILE          將 FILE 當作文件開啟（檔案必須存在且可讀取）
  --unregister  移除 Sorvane 儲存的設定後結束（也可用 /Unregister）
  --version     顯示版本後結束
  --help        顯示這段說明後結束

裝置名稱：路徑（/dev/ttyUSB0）、/dev 底下的名稱（ttyUSB0）、代表
/dev/ttyS(n-1) 的 COMn，或代表內建回送埠的 loop://。
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>沒有錯誤。</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>裝置不存在。</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>權限不足：請加入 dialout 群組（sudo usermod -aG dialout $USER），然後重新登入。</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>連接埠未開啟。</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>裝置正由其他程式使用中。</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>裝置名稱無效。</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>裝置不支援這些通訊設定。</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>此裝置不是序列埠。</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>裝置已中斷連線。</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>裝置不接受資料。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>記憶體不足。</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>裝置回報了錯誤。</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>請輸入整數。</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>存取 %1 時發生未預期的錯誤。</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>找不到 %1。</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 含有無效的路徑。</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>存取 %1 遭到拒絕。</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>存取 %1 時磁碟已滿。</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 不是檔案：請選擇一般檔案。</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>固定名稱</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>復原(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>剪下(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>複製(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>貼上(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>狀態列(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始擷取(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止擷取(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>關於 Sorvane(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>擷取(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ 接收資料 ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>COM 埠設定</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>鮑率</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>資料位元</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>同位檢查</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位元</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>開啟 COM 埠</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>接收格式</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>關閉 COM 埠</translation>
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
        <translation>[ 傳送資料 ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>傳送計數</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>加上 CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>要傳送的第 %2 列</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>第 %2 列的格式：%1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1第 %2 列</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>接收資料</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>接收活動指示</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>傳送進度</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>已傳送 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>重複次數</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>間隔（毫秒）</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>序列埠測試程式
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>建立新文件
新增</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>開啟現有的文件
開啟</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>關閉使用中的文件
關閉</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>儲存使用中的文件
儲存</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>以新名稱儲存使用中的文件
另存新檔</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>開啟此文件</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>刪除選取範圍
刪除</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>刪除所有內容
全部刪除</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>複製選取範圍並放到剪貼簿
複製</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>剪下選取範圍並放到剪貼簿
剪下</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>尋找指定的文字
尋找</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>插入剪貼簿的內容
貼上</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>重複上一個動作
重複</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>以其他文字取代指定的文字
取代</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>選取整份文件
全選</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>復原上一個動作
復原</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>重做先前復原的動作
重做</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>將使用中的視窗分割成多個窗格
分割</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>顯示程式資訊、版本編號與版權
關於</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>結束應用程式；會提示儲存文件
結束</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>切換到下一個視窗窗格
下一個窗格</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>切換回上一個視窗窗格
上一個窗格</translation>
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
        <translation>顯示或隱藏狀態列
切換狀態列</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>變更視窗大小</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>變更視窗位置</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>將視窗縮小為圖示</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>將視窗放到最大</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>切換到下一個文件視窗</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>切換到上一個文件視窗</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>關閉使用中的視窗並提示儲存文件</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>將視窗還原為一般大小</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>啟動工作清單</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>請開啟 COM 埠</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>無法開啟 COM 埠！</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>COM 埠已中斷連線！</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>「%1」不是有效的鮑率：請輸入 1 到 2147483647 之間的整數。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>「%1」不是有效的資料位元數：請選擇 7 或 8。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>「%1」不是有效的停止位元數：請選擇 1 或 2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>「%1」不是有效的同位檢查：請從「同位檢查」清單中選擇一項。</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>裝置無法以 %1 鮑運作：其驅動程式已改設為 %2 鮑。</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>傳送資料太長（最多 4096 位元組）。</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 已開啟。</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 已關閉。</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>連續傳送結束：共傳送 %n 次。</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>收到的資料超過可讀取的量。最後一段：%1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>文字檔案 (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇數</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶數</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
</TS>
