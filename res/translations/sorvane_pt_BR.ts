<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Sobre o Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Ícone do Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane versão 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Terminal de teste para uma porta serial</translation>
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
        <translation>Uso: sorvane [FILE] [--unregister] [--version] [--help]

Sorvane, um terminal de teste para uma porta serial.

  FILE          abre FILE como documento (ele precisa existir e ser legível)
  --unregister  remove as configurações salvas do Sorvane e encerra
                (também /Unregister)
  --version     mostra a versão e encerra
  --help        mostra este texto e encerra

Nomes de dispositivo: um caminho (/dev/ttyUSB0), um nome em /dev (ttyUSB0),
COMn para /dev/ttyS(n-1) ou loop:// para uma porta de loopback embutida.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Nenhum erro.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>O dispositivo não existe.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Permissão negada: entre no grupo dialout (sudo usermod -aG dialout $USER) e depois faça login novamente.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>A porta não está aberta.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>O dispositivo está sendo usado por outro programa.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>O nome do dispositivo não é válido.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>O dispositivo não suporta estes parâmetros de linha.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>O dispositivo não é uma porta serial.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>O dispositivo foi desconectado.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>O dispositivo não está aceitando dados.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>O dispositivo informou um erro.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Ocorreu um erro inesperado ao acessar %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 não foi encontrado.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contém um caminho inválido.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>O acesso a %1 foi negado.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco cheio ao acessar %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 não é um arquivo: escolha um arquivo comum.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Desfazer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Recor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Co&amp;lar	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra de status</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Sobre o Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Captura</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Dados recebidos ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Configuração da porta COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Taxa de transmissão</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de dados</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Open Com</source>
        <translation>Abrir COM</translation>
    </message>
    <message>
        <source>Rx Format</source>
        <translation>Formato de recepção</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Fechar COM</translation>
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
        <translation>[ Dados para envio ]</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Send Counter</source>
        <translation>Contador</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Add CR/LF</source>
        <translation>Com CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Linha de envio %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Formato da linha %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1, linha %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Dados recebidos</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Atividade de recepção</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Progresso do envio</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Total de envios: %n</numerusform>
            <numerusform>Enviado %n vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Número de repetições</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Intervalo (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Programa de teste para porta serial
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Cria um novo documento
Novo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abre um documento existente
Abrir</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Fecha o documento ativo
Fechar</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salva o documento ativo
Salvar</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salva o documento ativo com um novo nome
Salvar como</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abre este documento</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Apaga a seleção
Apagar</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Apaga tudo
Apagar tudo</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copia a seleção para a área de transferência
Copiar</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Recorta a seleção e a coloca na área de transferência
Recortar</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Localiza o texto indicado
Localizar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insere o conteúdo da área de transferência
Colar</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Repete a última ação
Repetir</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Substitui um texto específico por outro texto
Substituir</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Seleciona o documento inteiro
Selecionar tudo</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Desfaz a última ação
Desfazer</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Refaz a última ação desfeita
Refazer</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Divide a janela ativa em painéis
Dividir</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostra informações do programa, o número da versão e o copyright
Sobre</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sai do aplicativo; pergunta se os documentos devem ser salvos
Sair</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passa para o próximo painel da janela
Próximo painel</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Volta para o painel anterior da janela
Painel anterior</translation>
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
        <translation>Mostra ou oculta a barra de status
Barra de status</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Altera o tamanho da janela</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Altera a posição da janela</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Reduz a janela a um ícone</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Amplia a janela para o tamanho máximo</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Passa para a próxima janela de documento</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Passa para a janela de documento anterior</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Fecha a janela ativa e pergunta se os documentos devem ser salvos</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Restaura a janela ao tamanho normal</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Ativa a lista de tarefas</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Abra a porta COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>Não foi possível abrir a porta COM!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>Porta COM desconectada!</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Os dados para envio são longos demais (no máximo 4096 bytes).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>A porta %1 está aberta.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>A porta %1 está fechada.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Série de envios concluída. Total de envios: %n.</numerusform>
            <numerusform>Série de envios concluída: enviado %n vezes.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Chegou mais do que é possível ler. O último trecho: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Arquivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ímpar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>“%1” não é uma taxa de transmissão válida: digite um número inteiro de 1 a 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>“%1” não é um número de bits de dados válido: escolha 7 ou 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>“%1” não é um número de bits de parada válido: escolha 1 ou 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>“%1” não é uma paridade válida: escolha uma opção da lista “Paridade”.</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>O dispositivo não pode operar a %1 bauds: o driver dele configurou %2 bauds em vez disso.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Digite um número inteiro.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>nome estável</translation>
    </message>
</context>
</TS>
