<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Sorvane 정보</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Sorvane 아이콘</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane 버전 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>직렬 포트 하나용 테스트 터미널</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>사용법: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane: 직렬 포트 하나를 위한 테스트 터미널입니다.

  FILE          FILE을 문서로 엽니다 (파일이 있고 읽을 수 있어야 합니다)
  --unregister  Sorvane에 저장된 설정을 지우고 끝냅니다 (/Unregister도 가능)
  --version     버전을 출력하고 끝냅니다
  --help        이 도움말을 출력하고 끝냅니다

장치 이름: 경로(/dev/ttyUSB0), /dev 아래의 이름(ttyUSB0), /dev/ttyS(n-1)을
뜻하는 COMn, 또는 내장 루프백 포트를 뜻하는 loop://를 쓸 수 있습니다.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>오류가 없습니다.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>장치가 없습니다.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>권한이 없습니다. dialout 그룹에 가입한 뒤(sudo usermod -aG dialout $USER) 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>포트가 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>다른 프로그램이 장치를 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>장치 이름이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>장치가 이 통신 설정을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>이 장치는 직렬 포트가 아닙니다.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>장치 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>장치가 데이터를 받지 않습니다.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>장치가 오류를 보고했습니다.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>%1에 액세스하는 중 예기치 않은 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1에 잘못된 경로가 들어 있습니다.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>%1에 대한 액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>%1에 액세스하는 중 디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1: 파일이 아닙니다. 일반 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>실행 취소(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>잘라내기(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>복사(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>붙여넣기(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>상태 표시줄(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>시작(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>중지(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>Sorvane 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>캡처(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ 수신 데이터 ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>COM 포트 설정</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>통신 속도</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>데이터 비트</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>패리티</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>정지 비트</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>포트 열기</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>수신 형식</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>포트 닫기</translation>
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
        <translation>[ 전송 데이터 ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>전송 횟수</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>CR/LF 추가</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>전송 줄 %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>전송 줄 %2 형식: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>전송 줄 %2 %1</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>수신 데이터</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>수신 활동</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>전송 진행률</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>%n회 전송됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>반복 횟수</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>간격(밀리초)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>직렬 포트 테스트 프로그램
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>새 문서를 만듭니다.
새로 만들기</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>기존 문서를 엽니다.
열기</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>현재 문서를 닫습니다.
닫기</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>현재 문서를 저장합니다.
저장</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>현재 문서를 새 이름으로 저장합니다.
다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>이 문서를 엽니다.</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>선택한 부분을 지웁니다.
지우기</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>모두 지웁니다.
모두 지우기</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>선택한 부분을 복사하여 클립보드에 넣습니다.
복사</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>선택한 부분을 잘라내어 클립보드에 넣습니다.
잘라내기</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>지정한 텍스트를 찾습니다.
찾기</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>클립보드 내용을 삽입합니다.
붙여넣기</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>마지막 작업을 반복합니다.
반복</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>지정한 텍스트를 다른 텍스트로 바꿉니다.
바꾸기</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>문서 전체를 선택합니다.
모두 선택</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>마지막 작업을 취소합니다.
실행 취소</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>취소한 작업을 다시 실행합니다.
다시 실행</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>현재 창을 여러 창으로 나눕니다.
나누기</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>프로그램 정보, 버전 번호, 저작권을 표시합니다.
정보</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>프로그램을 끝냅니다. 문서를 저장할지 묻습니다.
끝내기</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>다음 창 영역으로 전환합니다.
다음 영역</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>이전 창 영역으로 돌아갑니다.
이전 영역</translation>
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
        <translation>상태 표시줄을 표시하거나 숨깁니다.
상태 표시줄 전환</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>창 크기를 바꿉니다.</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>창 위치를 바꿉니다.</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>창을 아이콘으로 줄입니다.</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>창을 최대 크기로 키웁니다.</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>다음 문서 창으로 전환합니다.</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>이전 문서 창으로 전환합니다.</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>현재 창을 닫고 문서를 저장할지 묻습니다.</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>창을 원래 크기로 되돌립니다.</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>작업 목록을 활성화합니다.</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>COM 포트를 여세요.</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>COM 포트를 열 수 없습니다!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>COM 포트 연결이 끊어졌습니다!</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>전송 데이터가 너무 깁니다(최대 4096바이트).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 포트가 열렸습니다.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 포트가 닫혔습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>반복 전송이 끝났습니다. %n회 전송했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>읽을 수 있는 양보다 많은 데이터가 들어왔습니다. 마지막 부분: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>홀수</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>짝수</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>“%1” 값은 올바른 통신 속도가 아닙니다. 1부터 2147483647까지의 정수를 입력하세요.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>“%1” 값은 올바른 데이터 비트 수가 아닙니다. 7 또는 8을 선택하세요.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>“%1” 값은 올바른 정지 비트 수가 아닙니다. 1 또는 2를 선택하세요.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>“%1” 값은 올바른 패리티가 아닙니다. “패리티” 목록에서 하나를 선택하세요.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>장치가 %1보드로 동작할 수 없습니다. 장치 드라이버가 대신 %2보드로 설정했습니다.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>정수를 입력하세요.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>고정 이름</translation>
    </message>
</context>
</TS>
