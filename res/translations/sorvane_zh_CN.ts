<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>关于 Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Sorvane 图标</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane 版本 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>版权所有 (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>用于单个串口的测试终端</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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

Sorvane，用于单个串口的测试终端。

  FILE          将 FILE 作为文档打开（该文件必须存在且可读）
  --unregister  删除 Sorvane 保存的设置后退出（也可写作 /Unregister）
  --version     显示版本号后退出
  --help        显示本帮助文本后退出

设备名称：路径（/dev/ttyUSB0）、/dev 下的名称（ttyUSB0）、表示
/dev/ttyS(n-1) 的 COMn，或表示内置环回端口的 loop://。
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>没有错误。</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>设备不存在。</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>权限不足：请加入 dialout 组（sudo usermod -aG dialout $USER），然后重新登录。</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>端口未打开。</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>设备正被其他程序占用。</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>设备名称无效。</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>设备不支持这些串口参数。</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>该设备不是串口。</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>设备已断开连接。</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>设备未接收数据。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>设备报告了一个错误。</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>访问 %1 时发生意外错误。</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>找不到 %1。</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 包含无效的路径。</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>访问 %1 被拒绝。</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>访问 %1 时磁盘已满。</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 不是文件：请选择一个普通文件。</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>撤销(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>剪切(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>复制(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>粘贴(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>关于 Sorvane(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>捕获(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ 接收数据 ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验位</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>打开串口</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>接收格式</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>关闭串口</translation>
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
        <translation>[ 发送数据 ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>发送计数</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>添加CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>发送行 %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>发送行 %2 的格式：%1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1第 %2 行</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>接收数据</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>接收活动</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>发送进度</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>已发送 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>重复次数</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>间隔（毫秒）</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>串口测试程序
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>创建新文档
新建</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>打开现有文档
打开</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>关闭当前文档
关闭</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>保存当前文档
保存</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>以新名称保存当前文档
另存为</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>打开此文档</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>删除所选内容
删除</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>删除全部内容
全部删除</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>复制所选内容并放到剪贴板上
复制</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>剪切所选内容并放到剪贴板上
剪切</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>查找指定的文本
查找</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>插入剪贴板中的内容
粘贴</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>重复上一个操作
重复</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>用其他文本替换指定的文本
替换</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>选择整个文档
全选</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>撤销上一个操作
撤销</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>恢复之前撤销的操作
重做</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>将当前窗口拆分为多个窗格
拆分</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>显示程序信息、版本号和版权
关于</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>退出应用程序；提示保存文档
退出</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>切换到下一个窗格
下一窗格</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>切换回上一个窗格
上一窗格</translation>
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
        <translation>显示或隐藏状态栏
切换状态栏</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>更改窗口大小</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>更改窗口位置</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>将窗口缩小为图标</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>将窗口放大到最大尺寸</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>切换到下一个文档窗口</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>切换到上一个文档窗口</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>关闭当前窗口并提示保存文档</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>将窗口恢复为正常大小</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>激活任务列表</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>请打开串口</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>无法打开串口！</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>串口已断开！</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>发送数据过长（最多 4096 字节）。</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 已打开。</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 已关闭。</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>发送结束：共发送 %n 次。</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>收到的数据超出了可读取的量。最后一段是：%1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无校验</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>“%1”不是有效的波特率：请输入 1 到 2147483647 之间的整数。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>“%1”不是有效的数据位数：请选择 7 或 8。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>“%1”不是有效的停止位数：请选择 1 或 2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>“%1”不是有效的校验位：请从“校验位”列表中选择一项。</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>设备无法以 %1 波特的速率运行：其驱动程序已改设为 %2 波特。</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>请输入一个整数。</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>固定名称</translation>
    </message>
</context>
</TS>
