<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Sorvane について</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Sorvane のアイコン</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane バージョン 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>単一シリアルポート用のテスト端末</translation>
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
        <translation>使い方: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane: 単一シリアルポート用のテスト端末です。

  FILE          FILE を文書として開きます (存在し、読み取れる必要があります)
  --unregister  Sorvane の保存済み設定を削除して終了します (/Unregister も可)
  --version     バージョンを表示して終了します
  --help        このテキストを表示して終了します

デバイス名: パス (/dev/ttyUSB0)、/dev 以下の名前 (ttyUSB0)、/dev/ttyS(n-1) を
表す COMn、または内蔵ループバックポートを表す loop:// を指定できます。
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>エラーはありません。</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>デバイスが存在しません。</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>アクセス権がありません: dialout グループに参加し (sudo usermod -aG dialout $USER)、ログインし直してください。</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>ポートが開いていません。</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>デバイスは別のプログラムが使用中です。</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>デバイス名が正しくありません。</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>デバイスはこの通信設定に対応していません。</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>このデバイスはシリアルポートではありません。</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>デバイスが切断されました。</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>デバイスがデータを受け付けていません。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>デバイスがエラーを報告しました。</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>%1 へのアクセス中に予期しないエラーが発生しました。</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 が見つかりません。</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 に無効なパスが含まれています。</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1 へのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>%1 へのアクセス中にディスクがいっぱいになりました。</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 はファイルではありません。通常のファイルを選んでください。</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>元に戻す(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>切り取り(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>コピー(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>貼り付け(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータス バー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>Sorvane のバージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>キャプチャ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ 受信データ ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>COM ポート設定</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>通信速度</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>データ長</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>パリティ</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>ストップ ビット</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>ポートを開く</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>受信形式</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>ポートを閉じる</translation>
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
        <translation>[ 送信データ ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>送信回数</translation>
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
        <translation>CR/LF付加</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>送信行 %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>送信行 %2 の形式: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>送信行 %2 を%1</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>受信データ</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>受信状況</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>送信の進行状況</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>%n 回送信済み</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>繰り返し回数</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>間隔 (ミリ秒)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>シリアルポート テスト プログラム
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>新しい文書を作成します
新規作成</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>既存の文書を開きます
開く</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>作業中の文書を閉じます
閉じる</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>作業中の文書を保存します
上書き保存</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>作業中の文書に新しい名前を付けて保存します
名前を付けて保存</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>この文書を開きます</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>選択範囲を消去します
消去</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>すべてを消去します
すべて消去</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>選択範囲をコピーしてクリップボードに置きます
コピー</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>選択範囲を切り取ってクリップボードに置きます
切り取り</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>指定した文字列を検索します
検索</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>クリップボードの内容を挿入します
貼り付け</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>直前の操作を繰り返します
繰り返し</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>指定した文字列を別の文字列に置き換えます
置換</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>文書全体を選択します
すべて選択</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>直前の操作を元に戻します
元に戻す</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>元に戻した操作をやり直します
やり直し</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>作業中のウィンドウを複数のペインに分割します
分割</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>プログラム情報、バージョン番号、著作権を表示します
バージョン情報</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>アプリケーションを終了します。文書を保存するか確認します
終了</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>次のペインに切り替えます
次のペイン</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>前のペインに戻ります
前のペイン</translation>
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
        <translation>ステータス バーの表示と非表示を切り替えます
ステータス バーの切り替え</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>ウィンドウのサイズを変更します</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>ウィンドウの位置を変更します</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>ウィンドウをアイコンにします</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>ウィンドウを最大化します</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>次の文書ウィンドウに切り替えます</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>前の文書ウィンドウに切り替えます</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>作業中のウィンドウを閉じます。文書を保存するか確認します</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>ウィンドウを通常のサイズに戻します</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>タスク一覧をアクティブにします</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>COM ポートを開いてください</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>COM ポートを開けません！</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>COM ポートが切断されました！</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>送信データが長すぎます (最大 4096 バイト)。</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 を開きました。</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 を閉じました。</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>連続送信が終わりました。%n 回送信しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>読み取れる量を超えるデータが届きました。最後の部分: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>テキスト ファイル (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇数</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶数</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>「%1」は有効な通信速度ではありません。1 から 2147483647 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>「%1」は有効なデータ長ではありません。7 または 8 を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>「%1」は有効なストップ ビット数ではありません。1 または 2 を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>「%1」は有効なパリティではありません。「パリティ」の一覧から選んでください。</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>デバイスは %1 ボーでは動作できません。デバイスのドライバーが代わりに %2 ボーを設定しました。</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>固定名</translation>
    </message>
</context>
</TS>
