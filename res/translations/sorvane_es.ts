<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Sorvane</name>
    <message>
        <source>About Sorvane</source>
        <translation>Acerca de Sorvane</translation>
    </message>
    <message>
        <source>Sorvane icon</source>
        <translation>Icono de Sorvane</translation>
    </message>
    <message>
        <source>Sorvane Version 1.0</source>
        <translation>Sorvane versión 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026</source>
        <translation>Copyright (C) 2026</translation>
    </message>
    <message>
        <source>A test terminal for one serial port</source>
        <translation>Terminal de prueba para un puerto serie</translation>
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

Sorvane, un terminal de prueba para un puerto serie.

  FILE          abrir FILE como documento (debe existir y poder leerse)
  --unregister  borrar los ajustes guardados de Sorvane y terminar
                (también /Unregister)
  --version     mostrar la versión y terminar
  --help        mostrar este texto y terminar

Nombres de dispositivo: una ruta (/dev/ttyUSB0), un nombre bajo /dev (ttyUSB0),
COMn para /dev/ttyS(n-1), o loop:// para un puerto de bucle integrado.
</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>No error.</source>
        <translation>Sin errores.</translation>
    </message>
    <message>
        <source>The device does not exist.</source>
        <translation>El dispositivo no existe.</translation>
    </message>
    <message>
        <source>Permission denied: join the dialout group (sudo usermod -aG dialout $USER), then log in again.</source>
        <translation>Permiso denegado: únase al grupo dialout (sudo usermod -aG dialout $USER) y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>The port is not open.</source>
        <translation>El puerto no está abierto.</translation>
    </message>
    <message>
        <source>The device is in use by another program.</source>
        <translation>Otro programa está usando el dispositivo.</translation>
    </message>
    <message>
        <source>The device name is not valid.</source>
        <translation>El nombre del dispositivo no es válido.</translation>
    </message>
    <message>
        <source>The device does not support these line settings.</source>
        <translation>El dispositivo no admite estos parámetros de línea.</translation>
    </message>
    <message>
        <source>The device is not a serial port.</source>
        <translation>El dispositivo no es un puerto serie.</translation>
    </message>
    <message>
        <source>The device was disconnected.</source>
        <translation>El dispositivo se ha desconectado.</translation>
    </message>
    <message>
        <source>The device is not taking data.</source>
        <translation>El dispositivo no acepta datos.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>The device reported an error.</source>
        <translation>El dispositivo ha notificado un error.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Se ha producido un error inesperado al acceder a %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>No se ha encontrado %1.</translation>
    </message>
    <message>
        <source>%1 contains an invalid path.</source>
        <translation>%1 contiene una ruta no válida.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Se ha denegado el acceso a %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <translation>Disco lleno al acceder a %1.</translation>
    </message>
    <message>
        <source>%1 is not a file: choose a regular file.</source>
        <translation>%1 no es un archivo: elija un archivo normal.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra de estado</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;About Sorvane...</source>
        <translation>&amp;Acerca de Sorvane...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Captura</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>[ Received Data ]</source>
        <translation>[ Datos recibidos ]</translation>
    </message>
    <message>
        <source>Com Port Setting</source>
        <translation>Ajustes del puerto COM</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Velocidad en baudios</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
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
        <translation>Formato de recepción</translation>
    </message>
    <message>
        <source>Close Com</source>
        <translation>Cerrar COM</translation>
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
        <translation>[ Datos para enviar ]</translation>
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
        <translation>Con CR/LF</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Line %2 to send</source>
        <translation>Línea de envío %2</translation>
    </message>
    <message>
        <source>Format of line %2: %1</source>
        <translation>Formato de la línea %2: %1</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>Received data</source>
        <translation>Datos recibidos</translation>
    </message>
    <message>
        <source>Receive activity</source>
        <translation>Actividad de recepción</translation>
    </message>
    <message>
        <source>Send progress</source>
        <translation>Progreso del envío</translation>
    </message>
    <message numerus="yes">
        <source>Sent %n times</source>
        <translation>
            <numerusform>Enviado %n vez</numerusform>
            <numerusform>Enviado %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <source>Interval (ms)</source>
        <translation>Intervalo (ms)</translation>
    </message>
    <message>
        <source>Test Program for Serial Port
Sorvane</source>
        <translation>Programa de prueba para puerto serie
Sorvane</translation>
    </message>
    <message>
        <source>Sorvane</source>
        <translation>Sorvane</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abre un documento existente
Abrir</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Cierra el documento activo
Cerrar</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guarda el documento activo
Guardar</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guarda el documento activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abre este documento</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Borra la selección
Borrar</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Borra todo
Borrar todo</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copia la selección en el Portapapeles
Copiar</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Corta la selección y la pone en el Portapapeles
Cortar</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Busca el texto indicado
Buscar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserta el contenido del Portapapeles
Pegar</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Repite la última acción
Repetir</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Sustituye un texto concreto por otro texto
Reemplazar</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Selecciona todo el documento
Seleccionar todo</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Deshace la última acción
Deshacer</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rehace la última acción deshecha
Rehacer</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Divide la ventana activa en paneles
Dividir</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Muestra información del programa, el número de versión y el copyright
Acerca de</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sale de la aplicación; pregunta si se guardan los documentos
Salir</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Pasa al siguiente panel de la ventana
Panel siguiente</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Vuelve al panel anterior de la ventana
Panel anterior</translation>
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
        <translation>Muestra u oculta la barra de estado
Barra de estado</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Cambia el tamaño de la ventana</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Cambia la posición de la ventana</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Reduce la ventana a un icono</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Amplía la ventana a tamaño completo</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Pasa a la siguiente ventana de documento</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Pasa a la ventana de documento anterior</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Cierra la ventana activa y pregunta si se guardan los documentos</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Devuelve la ventana a su tamaño normal</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Activa la lista de tareas</translation>
    </message>
    <message>
        <source>Please Open COM Port</source>
        <translation>Abra el puerto COM</translation>
    </message>
    <message>
        <source>Can not Open Com Port!</source>
        <translation>¡No se puede abrir el puerto COM!</translation>
    </message>
    <message>
        <source>Com Port Disconnected!</source>
        <translation>¡Puerto COM desconectado!</translation>
    </message>
    <message>
        <source>Send data is too long (at most 4096 bytes).</source>
        <translation>Los datos para enviar son demasiado largos (4096 bytes como máximo).</translation>
    </message>
    <message>
        <source>%1 is open.</source>
        <translation>%1 está abierto.</translation>
    </message>
    <message>
        <source>%1 is closed.</source>
        <translation>%1 está cerrado.</translation>
    </message>
    <message numerus="yes">
        <source>Send run ended: sent %n times.</source>
        <translation>
            <numerusform>Serie de envíos terminada: enviado %n vez.</numerusform>
            <numerusform>Serie de envíos terminada: enviado %n veces.</numerusform>
        </translation>
    </message>
    <message>
        <source>More arrived than can be read. The last of it: %1</source>
        <translation>Ha llegado más de lo que se puede leer. Lo último recibido: %1</translation>
    </message>
    <message>
        <source>txt FILE (*.txt)</source>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>ALL FILE (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a baud rate: type a whole number from 1 to 2147483647.</source>
        <translation>«%1» no es una velocidad en baudios válida: escriba un número entero de 1 a 2147483647.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of data bits: choose 7 or 8.</source>
        <translation>«%1» no es un número de bits de datos válido: elija 7 u 8.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of stop bits: choose 1 or 2.</source>
        <translation>«%1» no es un número de bits de parada válido: elija 1 o 2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a parity: choose one from the Parity list.</source>
        <translation>«%1» no es una paridad válida: elija una opción de la lista «Paridad».</translation>
    </message>
    <message>
        <source>The device cannot run at %1 baud: its driver set %2 baud instead.</source>
        <translation>El dispositivo no puede funcionar a %1 baudios: su controlador ha establecido %2 baudios en su lugar.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>stable name</source>
        <translation>nombre estable</translation>
    </message>
</context>
</TS>
