<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AlreadyRunning</name>
    <message>
        <source>Zuvuzizov is already running</source>
        <translation>Zuvuzizov ya está abierto</translation>
    </message>
    <message>
        <source>Zuvuzizov is already running. Use the window that is already open; a second copy would share its participants and data folders.</source>
        <translation>Zuvuzizov ya está abierto. Use la ventana que ya está abierta; una segunda copia compartiría sus participantes y carpetas de datos.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Zuvuzizov cannot start</source>
        <translation>Zuvuzizov no puede iniciarse</translation>
    </message>
</context>
<context>
    <name>BoxesDataProcessor</name>
    <message>
        <source>No complete task in file</source>
        <translation>El archivo no contiene ninguna tarea completa</translation>
    </message>
</context>
<context>
    <name>BoxesGame</name>
    <message>
        <source>Let&apos;s play again!</source>
        <translation>¡Juguemos otra vez!</translation>
    </message>
    <message>
        <source>Find Jack</source>
        <translation>Encuentra a Jack</translation>
    </message>
    <message>
        <source>Now find Jack in a</source>
        <translation>¡Ahora encuentra a Jack en una</translation>
    </message>
    <message>
        <source>&lt;b&gt;DIFFERENT&lt;/b&gt; box!</source>
        <translation>caja &lt;b&gt;DIFERENTE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Felicidades!</translation>
    </message>
    <message numerus="yes">
        <source>Find Jack %n times!</source>
        <translation>
            <numerusform>¡Encuentra a Jack %n vez!</numerusform>
            <numerusform>¡Encuentra a Jack %n veces!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times!</source>
        <translation>
            <numerusform>¡%n vez!</numerusform>
            <numerusform>¡%n veces!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPTDataProcessor</name>
    <message>
        <source>No Data in file</source>
        <translation>El archivo no contiene datos</translation>
    </message>
</context>
<context>
    <name>DataFileProblemDialog</name>
    <message>
        <source>Nothing of this run will be recorded</source>
        <translation>No se guardará nada de esta partida</translation>
    </message>
    <message>
        <source>Choose another data folder in Settings, or free space on the disk, then start again.</source>
        <translation>Elija otra carpeta de datos en Configuración o libere espacio en el disco, y vuelva a empezar.</translation>
    </message>
    <message>
        <source>Play anyway</source>
        <translation>Jugar de todos modos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Error opening output file.  Is the folder writeable?</source>
        <translation>Error al abrir el archivo de salida. ¿Se puede escribir en la carpeta?</translation>
    </message>
    <message>
        <source>Error opening input file.  Is the file readable?</source>
        <translation>Error al abrir el archivo de entrada. ¿Se puede leer el archivo?</translation>
    </message>
    <message>
        <source>Error reading file header.</source>
        <translation>Error al leer el encabezado del archivo.</translation>
    </message>
    <message>
        <source>Error reading file data.</source>
        <translation>Error al leer los datos del archivo.</translation>
    </message>
    <message>
        <source>Error reading file header: a value holds a carriage return.</source>
        <translation>Error al leer el encabezado del archivo: un valor contiene un retorno de carro.</translation>
    </message>
    <message>
        <source>Error reading file header: a value is longer than %1 characters.</source>
        <translation>Error al leer el encabezado del archivo: un valor tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>Error reading file header: the participant is not a number from 1 to 2147483647.</source>
        <translation>Error al leer la cabecera del archivo: el participante no es un número de 1 a 2147483647.</translation>
    </message>
    <message>
        <source>Error reading file data: a task mixes numbers of boxes.</source>
        <translation>Error al leer los datos del archivo: una tarea mezcla distintos números de cajas.</translation>
    </message>
</context>
<context>
    <name>FolderModel</name>
    <message>
        <source>The name is not valid UTF-8 text; rename it to process the file.</source>
        <translation>El nombre no es texto UTF-8 válido; cámbielo de nombre para procesar el archivo.</translation>
    </message>
</context>
<context>
    <name>GameList</name>
    <message>
        <source>Participant </source>
        <translation>Participante </translation>
    </message>
    <message>
        <source>Calibrate Response Time</source>
        <translation>Calibrar tiempo</translation>
    </message>
    <message>
        <source>Farm Animals Game</source>
        <translation>Juego de animales de granja</translation>
    </message>
    <message>
        <source>Boys and Girls Game</source>
        <translation>Juego de niños y niñas</translation>
    </message>
    <message>
        <source>Go or No Go Game</source>
        <translation>Juego Go o No Go</translation>
    </message>
    <message>
        <source>A Go/No Go test using animal pictures and a changing target</source>
        <translation>Una prueba Go/No Go con imágenes de animales y un objetivo que cambia</translation>
    </message>
    <message>
        <source>Jack in the Box Game</source>
        <translation>Juego de Jack en la caja</translation>
    </message>
    <message>
        <source>A self-ordered search task to measure working memory using a Jack in the Box</source>
        <translation>Una tarea de búsqueda autoordenada para medir la memoria de trabajo con un muñeco sorpresa</translation>
    </message>
    <message>
        <source>Monkey Towers Game</source>
        <translation>Juego de las torres de los monos</translation>
    </message>
    <message>
        <source>Towers of Hanoi using a family of monkeys trying to get to the banana tree</source>
        <translation>Torres de Hanói con una familia de monos que quiere llegar al platanero</translation>
    </message>
    <message>
        <source>Sleepy Squirrels Game</source>
        <translation>Juego de las ardillas dormilonas</translation>
    </message>
    <message>
        <source>Towers of London test of executive function using a family of squirrels jumping through the forest</source>
        <translation>Prueba de la Torre de Londres sobre la función ejecutiva con una familia de ardillas que saltan por el bosque</translation>
    </message>
    <message>
        <source>Open Session Folder</source>
        <translation>Carpeta de sesión</translation>
    </message>
    <message>
        <source>An adapted version of a continuous performance test (CPT) with audiovisual stimuli of farm animals and of shortened duration (200 animals, 30 of them sheep to touch)</source>
        <translation>Una versión adaptada de una prueba de ejecución continua (CPT) con estímulos audiovisuales de animales de granja y de duración reducida (200 animales, entre ellos 30 ovejas que tocar)</translation>
    </message>
    <message>
        <source>A test of the Stroop effect using pictures of boys and girls: the child answers aloud and the researcher records each answer with a key</source>
        <translation>Una prueba del efecto Stroop con imágenes de niños y niñas: el niño responde en voz alta y la persona evaluadora registra cada respuesta con una tecla</translation>
    </message>
</context>
<context>
    <name>GameLogger</name>
    <message>
        <source>the header value &quot;%1&quot; holds a comma, a line break or a control character</source>
        <translation>el valor de encabezado &quot;%1&quot; contiene una coma, un salto de línea o un carácter de control</translation>
    </message>
</context>
<context>
    <name>GameRun</name>
    <message>
        <source>Farm Animals</source>
        <translation>Animales de la granja</translation>
    </message>
    <message>
        <source>Go or No Go</source>
        <translation>Go o No Go</translation>
    </message>
    <message>
        <source>Boys and Girls</source>
        <translation>Niños y niñas</translation>
    </message>
    <message>
        <source>Jack in the Box</source>
        <translation>Jack en la caja</translation>
    </message>
    <message>
        <source>Sleepy Squirrels</source>
        <translation>Ardillas dormilonas</translation>
    </message>
    <message>
        <source>Monkey Towers</source>
        <translation>Torres de los monos</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>All done!</source>
        <translation>¡Terminamos!</translation>
    </message>
    <message>
        <source>Researcher: double-tap the bottom-right corner to stop the game</source>
        <translation>Persona evaluadora: toque dos veces la esquina inferior derecha para detener el juego</translation>
    </message>
    <message>
        <source>Connect speakers or headphones and open the game again, or choose a condition without sound.</source>
        <translation>Conecte altavoces o auriculares y vuelva a abrir el juego, o elija una condición sin sonido.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GoNoGoDataProcessor</name>
    <message>
        <source>No baseline data in file</source>
        <translation>El archivo no contiene datos de línea base</translation>
    </message>
</context>
<context>
    <name>InterruptArea</name>
    <message>
        <source>Double-tap to stop the game</source>
        <translation>Toque dos veces para detener el juego</translation>
    </message>
    <message>
        <source>Tap again to stop the game</source>
        <translation>Toque otra vez para detener el juego</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>English</source>
        <comment>The name of the language of this translation, in it</comment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>MTDataProcessor</name>
    <message>
        <source>No data in file</source>
        <translation>El archivo no contiene datos</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>Not yet available</source>
        <translation>Aún no disponible</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>This part of Zuvuzizov is not yet available.</source>
        <translation>Esta parte de Zuvuzizov aún no está disponible.</translation>
    </message>
    <message>
        <source>It will appear here in a later build. Nothing was recorded.</source>
        <translation>Aparecerá aquí en una versión posterior. No se guardó nada.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>No free temporary name</source>
        <translation>No hay ningún nombre temporal libre</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>El archivo no está abierto</translation>
    </message>
</context>
<context>
    <name>ParticipantEditor</name>
    <message>
        <source>User ID must be numeric.  Enter additional information into the Flags field.</source>
        <translation>El ID de usuario debe ser un número. Escriba cualquier otra información en el campo Marcas.</translation>
    </message>
    <message>
        <source>Enter text to differentiate this user further.  For example to indicate a control group you could use &apos;CG&apos;</source>
        <translation>Escriba un texto para distinguir mejor a este participante. Por ejemplo, para indicar un grupo control puede usar &apos;CG&apos;</translation>
    </message>
    <message>
        <source>Invalid date</source>
        <translation>Fecha no válida</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <translation>Edad: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Mano dominante</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femenino</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Enter the participant&apos;s birth date in the format %1.  For example January 8, 2003 is 2003-01-08.</source>
        <translation>Escriba la fecha de nacimiento del participante con el formato %1. Por ejemplo, el 8 de enero de 2003 es 2003-01-08.</translation>
    </message>
</context>
<context>
    <name>ParticipantList</name>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add a participant</source>
        <translation>Añadir un participante</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Birth Date: </source>
        <translation>Nacimiento: </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ParticipantNotice</name>
    <message>
        <source>No game can be started for this participant</source>
        <translation>No se puede iniciar ningún juego para este participante</translation>
    </message>
</context>
<context>
    <name>ProcessCommand</name>
    <message>
        <source>Turns game data files into one summary file per game, as the Process Data screen does. Each PATH is a game data file or a folder, searched with its subfolders for game data files.</source>
        <translation>Convierte archivos de datos de juego en un archivo de resumen por juego, como la pantalla Procesar datos. Cada PATH es un archivo de datos de juego o una carpeta, en la que se buscan archivos de datos de juego junto con sus subcarpetas.</translation>
    </message>
    <message>
        <source>Write the &quot;Processed ...&quot; folder into DIR (default: the current folder).</source>
        <translation>Escribe la carpeta &quot;Processed ...&quot; en DIR (por defecto: la carpeta actual).</translation>
    </message>
    <message>
        <source>Also write a PDF report for every participant among the files.</source>
        <translation>Escribe también un informe PDF para cada participante de los archivos.</translation>
    </message>
    <message>
        <source>Also write a per-trial table (one row per record) for every game.</source>
        <translation>Escribe también una tabla por ensayo (una fila por registro) para cada juego.</translation>
    </message>
    <message>
        <source>Game data files or folders.</source>
        <translation>Archivos de datos de juego o carpetas.</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>No game data files found.</source>
        <translation>No se encontraron archivos de datos de juego.</translation>
    </message>
    <message>
        <source>Cannot find game processor</source>
        <translation>No se encontró el procesador del juego</translation>
    </message>
    <message>
        <source>No summary file written.</source>
        <translation>No se escribió ningún archivo de resumen.</translation>
    </message>
    <message>
        <source>a duplicate of %1 (the same content), processed once</source>
        <translation>un duplicado de %1 (el mismo contenido), procesado una vez</translation>
    </message>
</context>
<context>
    <name>ProcessDataController</name>
    <message>
        <source>%1: %2&lt;br/&gt;</source>
        <translation>%1: %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>%1: Cannot find game processor&lt;br/&gt;</source>
        <translation>%1: no se encontró el procesador del juego&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Stopped before the end: no summary file, table or report of this run was written.&lt;br/&gt;</source>
        <translation>Detenido antes del final: no se escribió ningún archivo de resumen, tabla ni informe de este procesamiento.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Error writing summary file: %1</source>
        <translation>Error al escribir el archivo de resumen: %1</translation>
    </message>
    <message>
        <source>Another processing run is writing into %1: waiting until it has finished.</source>
        <translation>Otro procesamiento está escribiendo en %1: se espera hasta que termine.</translation>
    </message>
</context>
<context>
    <name>ReportModel</name>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Animals shown</source>
        <translation>Animales mostrados</translation>
    </message>
    <message>
        <source>Sheep shown (targets)</source>
        <translation>Ovejas mostradas (objetivos)</translation>
    </message>
    <message>
        <source>Sheep touched (hits)</source>
        <translation>Ovejas tocadas (aciertos)</translation>
    </message>
    <message>
        <source>Sheep not touched (omissions)</source>
        <translation>Ovejas no tocadas (omisiones)</translation>
    </message>
    <message>
        <source>Other animals touched (commissions)</source>
        <translation>Otros animales tocados (errores de comisión)</translation>
    </message>
    <message>
        <source>Mean response time of hits</source>
        <translation>Tiempo medio de respuesta de los aciertos</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Spread of hit response times (SD)</source>
        <translation>Dispersión de los tiempos de respuesta de los aciertos (DE)</translation>
    </message>
    <message>
        <source>Sensitivity (d&apos;)</source>
        <translation>Sensibilidad (d&apos;)</translation>
    </message>
    <message>
        <source>Response bias (ln beta)</source>
        <translation>Sesgo de respuesta (ln beta)</translation>
    </message>
    <message>
        <source>Hits, omissions and commissions per quarter of the run</source>
        <translation>Aciertos, omisiones y errores de comisión por cuarto de la partida</translation>
    </message>
    <message>
        <source>Quarter of the run (stimulus numbers)</source>
        <translation>Cuarto de la partida (números de estímulo)</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Omissions</source>
        <translation>Omisiones</translation>
    </message>
    <message>
        <source>Commissions</source>
        <translation>Errores de comisión</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Response time over the run</source>
        <translation>Tiempo de respuesta a lo largo de la partida</translation>
    </message>
    <message>
        <source>Stimulus number</source>
        <translation>Número de estímulo</translation>
    </message>
    <message>
        <source>Response time (ms)</source>
        <translation>Tiempo de respuesta (ms)</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Línea base</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Bloque %1</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>Stimuli</source>
        <translation>Estímulos</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <source>Mean RT (ms)</source>
        <translation>TR medio (ms)</translation>
    </message>
    <message>
        <source>RT SD (ms)</source>
        <translation>DE del TR (ms)</translation>
    </message>
    <message>
        <source>Response time per block</source>
        <translation>Tiempo de respuesta por bloque</translation>
    </message>
    <message>
        <source>Mean response time of hits (ms)</source>
        <translation>Tiempo medio de respuesta de los aciertos (ms)</translation>
    </message>
    <message>
        <source>Mean response time</source>
        <translation>Tiempo medio de respuesta</translation>
    </message>
    <message>
        <source>Accuracy per block</source>
        <translation>Precisión por bloque</translation>
    </message>
    <message>
        <source>Correct (%)</source>
        <translation>Correctas (%)</translation>
    </message>
    <message>
        <source>Targets touched</source>
        <translation>Objetivos tocados</translation>
    </message>
    <message>
        <source>Non-targets left alone</source>
        <translation>No objetivos sin tocar</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Mean RT of correct (ms)</source>
        <translation>TR medio de las correctas (ms)</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <translation>Duración (s)</translation>
    </message>
    <message>
        <source>Accuracy per section</source>
        <translation>Precisión por sección</translation>
    </message>
    <message>
        <source>Correct answers (%)</source>
        <translation>Respuestas correctas (%)</translation>
    </message>
    <message>
        <source>Response time per section</source>
        <translation>Tiempo de respuesta por sección</translation>
    </message>
    <message>
        <source>Mean response time of correct answers (ms)</source>
        <translation>Tiempo medio de respuesta de las respuestas correctas (ms)</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Mean time to find (ms)</source>
        <translation>Tiempo medio para encontrar (ms)</translation>
    </message>
    <message>
        <source>SD (ms)</source>
        <translation>DE (ms)</translation>
    </message>
    <message>
        <source>Errors per task</source>
        <translation>Errores por tarea</translation>
    </message>
    <message>
        <source>Task (number of boxes)</source>
        <translation>Tarea (número de cajas)</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Target moves</source>
        <translation>Movimientos objetivo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Movimientos</translation>
    </message>
    <message>
        <source>First move (s)</source>
        <translation>Primer movimiento (s)</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resuelto</translation>
    </message>
    <message>
        <source>Moves against target moves per puzzle</source>
        <translation>Movimientos frente a movimientos objetivo por problema</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>This run did not end normally: it was interrupted. The measures cover only the part that was played.</source>
        <translation>Esta partida no terminó con normalidad: se interrumpió. Las medidas solo abarcan la parte jugada.</translation>
    </message>
    <message>
        <source>This run did not end normally: the file ends without its closing line. The measures cover only the records in the file.</source>
        <translation>Esta partida no terminó con normalidad: el archivo termina sin su línea final. Las medidas solo abarcan los registros del archivo.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Participant</source>
        <translation>Participante</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Age at testing</source>
        <translation>Edad en la evaluación</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Mano dominante</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Tested</source>
        <translation>Fecha de evaluación</translation>
    </message>
    <message>
        <source>Game runs</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>date of birth</source>
        <translation>fecha de nacimiento</translation>
    </message>
    <message>
        <source>gender</source>
        <translation>sexo</translation>
    </message>
    <message>
        <source>handedness</source>
        <translation>mano dominante</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>marcas</translation>
    </message>
    <message>
        <source>The files of this participant do not agree on the %1; the values of the latest file are shown.</source>
        <translation>Los archivos de este participante no coinciden en: %1; se muestran los valores del archivo más reciente.</translation>
    </message>
    <message>
        <source>no hits</source>
        <translation>sin aciertos</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Tasa (%)</translation>
    </message>
    <message>
        <source>Hits (% of sheep)</source>
        <translation>Aciertos (% de ovejas)</translation>
    </message>
    <message>
        <source>Omissions (% of sheep)</source>
        <translation>Omisiones (% de ovejas)</translation>
    </message>
    <message>
        <source>Commissions (% of other animals)</source>
        <translation>Errores de comisión (% de otros animales)</translation>
    </message>
    <message>
        <source>No animals were shown.</source>
        <translation>No se mostró ningún animal.</translation>
    </message>
    <message>
        <source>No animal was touched: there is no response time to plot.</source>
        <translation>No se tocó ningún animal: no hay tiempos de respuesta que representar.</translation>
    </message>
    <message>
        <source>No hits in any block: there is no response time to plot.</source>
        <translation>Ningún acierto en ningún bloque: no hay tiempos de respuesta que representar.</translation>
    </message>
    <message>
        <source>none correct</source>
        <translation>ninguna correcta</translation>
    </message>
    <message>
        <source>No correct answer in any section: there is no response time to plot.</source>
        <translation>Ninguna respuesta correcta en ninguna sección: no hay tiempos de respuesta que representar.</translation>
    </message>
    <message>
        <source>Within-trial errors</source>
        <translation>Errores dentro del ensayo</translation>
    </message>
    <message>
        <source>Between-trial errors</source>
        <translation>Errores entre ensayos</translation>
    </message>
    <message>
        <source>trial %1, %2 ms</source>
        <translation>ensayo %1, %2 ms</translation>
    </message>
    <message>
        <source>Task %1: outlier %2.</source>
        <translation>Tarea %1: valor atípico %2.</translation>
    </message>
    <message>
        <source>The mean of its other trials is %1 ms.</source>
        <translation>La media de sus otros ensayos es %1 ms.</translation>
    </message>
    <message>
        <source>A within-trial error is opening again a box already opened in the same trial; a between-trial error is opening a box in which Jack was found in an earlier trial of the task.</source>
        <translation>Un error dentro del ensayo es abrir de nuevo una caja ya abierta en el mismo ensayo; un error entre ensayos es abrir una caja en la que Jack se encontró en un ensayo anterior de la tarea.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>No puzzle was played.</source>
        <translation>No se jugó ningún problema.</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>no alcanzado</translation>
    </message>
    <message>
        <source>%1 of %2 played</source>
        <translation>%1 de %2 jugados</translation>
    </message>
    <message>
        <source>Puzzles not reached: %1. The game ended before them; they are left out of the totals and the plot.</source>
        <translation>Problemas no alcanzados: %1. El juego terminó antes; quedan fuera de los totales y del gráfico.</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>no registrado</translation>
    </message>
    <message>
        <source>Participant %1 - page %2 of %3</source>
        <translation>Participante %1 - página %2 de %3</translation>
    </message>
    <message>
        <source>no summary row; processing gave no reason</source>
        <translation>sin fila de resumen; el procesamiento no dio motivo</translation>
    </message>
    <message>
        <source>Files that failed processing</source>
        <translation>Archivos cuyo procesamiento falló</translation>
    </message>
    <message>
        <source>Report created</source>
        <translation>Informe creado</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Zuvuzizov %1</source>
        <translation>Zuvuzizov %1</translation>
    </message>
    <message>
        <source>Session settings</source>
        <translation>Ajustes de la sesión</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Played with</source>
        <translation>Jugado con</translation>
    </message>
    <message>
        <source>Compatibility mode</source>
        <translation>Modo de compatibilidad</translation>
    </message>
    <message>
        <source>Presentation time</source>
        <translation>Tiempo de presentación</translation>
    </message>
    <message>
        <source>Interstimulus interval</source>
        <translation>Intervalo entre estímulos</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Refresh rate</source>
        <translation>Frecuencia de actualización</translation>
    </message>
    <message>
        <source>Timing: %1</source>
        <translation>Temporización: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n late frame</source>
        <translation>
            <numerusform>%n fotograma tardío</numerusform>
            <numerusform>%n fotogramas tardíos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n late frames</source>
        <translation>
            <numerusform>%n fotograma tardío</numerusform>
            <numerusform>%n fotogramas tardíos</numerusform>
        </translation>
    </message>
    <message>
        <source>largest delay %1 ms</source>
        <translation>retraso máximo %1 ms</translation>
    </message>
    <message>
        <source>no vsync</source>
        <translation>sin vsync</translation>
    </message>
    <message>
        <source>vsync unknown</source>
        <translation>vsync desconocido</translation>
    </message>
    <message numerus="yes">
        <source>%n touch or key before its picture</source>
        <translation>
            <numerusform>%n toque o tecla antes de su imagen</numerusform>
            <numerusform>%n toques o teclas antes de su imagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n touches or keys before their pictures</source>
        <translation>
            <numerusform>%n toque o tecla antes de su imagen</numerusform>
            <numerusform>%n toques o teclas antes de su imagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n sheep</source>
        <translation>
            <numerusform>%n oveja</numerusform>
            <numerusform>%n ovejas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other</source>
        <translation>
            <numerusform>%n otro animal</numerusform>
            <numerusform>%n otros animales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>the record cannot be read (%1)</source>
        <translation>el registro no se puede leer (%1)</translation>
    </message>
    <message>
        <source>Anticipatory responses (less than %1 ms after the picture&apos;s onset): %2 of %3 responses. The measures above count them as any other response.</source>
        <translation>Respuestas anticipatorias (menos de %1 ms tras la aparición de la imagen): %2 de %3 respuestas. Las medidas de arriba las cuentan como cualquier otra respuesta.</translation>
    </message>
    <message>
        <source>not computable: no sheep shown</source>
        <translation>no calculable: no se mostraron ovejas</translation>
    </message>
    <message>
        <source>not computable: no other animals shown</source>
        <translation>no calculable: no se mostraron otros animales</translation>
    </message>
    <message>
        <source>not computable: no animal touched</source>
        <translation>no calculable: ningún animal tocado</translation>
    </message>
    <message>
        <source>a rate of 0 or 1 clamped to 0.001 or 0.999</source>
        <translation>una tasa de 0 o 1 limitada a 0,001 o 0,999</translation>
    </message>
    <message>
        <source>only %1 sheep and %2 other animals: too few for a stable value</source>
        <translation>solo %1 ovejas y %2 otros animales: demasiado pocos para un valor estable</translation>
    </message>
    <message>
        <source>Outliers are not looked for: the run&apos;s completed tasks have fewer than 4 found times.</source>
        <translation>No se buscan valores atípicos: las tareas completadas de la sesión tienen menos de 4 tiempos de hallazgo.</translation>
    </message>
    <message>
        <source>Outlier rule: a found time above Q3 + 3 x IQR of the found times of this run&apos;s completed tasks (Q3 the upper quartile, IQR the interquartile range; here above %1 ms) is an outlier, marked * beside its task&apos;s mean. The means and SDs include it.</source>
        <translation>Regla de valores atípicos: un tiempo de hallazgo superior a Q3 + 3 x IQR de los tiempos de hallazgo de las tareas completadas de esta sesión (Q3 el cuartil superior, IQR el rango intercuartílico; aquí por encima de %1 ms) es un valor atípico, marcado con * junto a la media de su tarea. Las medias y DE lo incluyen.</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>no medido</translation>
    </message>
    <message>
        <source>pictures and sounds</source>
        <translation>imágenes y sonidos</translation>
    </message>
    <message>
        <source>pictures only</source>
        <translation>solo imágenes</translation>
    </message>
    <message>
        <source>sounds only</source>
        <translation>solo sonidos</translation>
    </message>
    <message>
        <source>female</source>
        <translation>femenino</translation>
    </message>
    <message>
        <source>male</source>
        <translation>masculino</translation>
    </message>
    <message>
        <source>right-handed</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>left-handed</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>perro</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>koala</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Target animal per block</source>
        <translation>Animal objetivo por bloque</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Ajustes: %1</translation>
    </message>
    <message>
        <source>the settings changed during the session: see each game</source>
        <translation>los ajustes cambiaron durante la sesión: véase cada juego</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Sesión %1</translation>
    </message>
    <message>
        <source>Session not recorded</source>
        <translation>Sesión no registrada</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>No values to show</source>
        <translation>No hay valores que mostrar</translation>
    </message>
    <message>
        <source>The report could not be drawn.</source>
        <translation>No se pudo dibujar el informe.</translation>
    </message>
    <message>
        <source>Participant %1</source>
        <translation>Participante %1</translation>
    </message>
    <message>
        <source>Files that failed processing</source>
        <translation>Archivos cuyo procesamiento falló</translation>
    </message>
    <message>
        <source>These files of the participant gave no summary row; they are in no section below.</source>
        <translation>Estos archivos del participante no dieron fila de resumen; no figuran en ninguna sección de abajo.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>age %1</source>
        <translation>edad: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Advertencia: %1</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
</context>
<context>
    <name>RunExtras</name>
    <message>
        <source>Error writing participant report: %1</source>
        <translation>Error al escribir el informe del participante: %1</translation>
    </message>
    <message>
        <source>Error writing per-trial table: %1</source>
        <translation>Error al escribir la tabla por ensayo: %1</translation>
    </message>
    <message>
        <source>The session settings record cannot be read (%1); the settings and timings of its files are left empty.</source>
        <translation>El registro de la configuración de la sesión no se puede leer (%1); la configuración y los tiempos de sus archivos quedan vacíos.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>A new data folder applies from the next participant selected: the games of the participant selected now still go to the folder that was set when they were selected.</source>
        <translation>Una nueva carpeta de datos se aplica desde el próximo participante seleccionado: los juegos del participante seleccionado ahora siguen yendo a la carpeta que estaba fijada cuando se seleccionó.</translation>
    </message>
    <message>
        <source>Run games in full screen</source>
        <translation>Jugar en pantalla completa</translation>
    </message>
    <message>
        <source>Maintain compatibility with original games</source>
        <translation>Mantener la compatibilidad con los juegos originales</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Elija una carpeta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Go or No Go: targets dog, koala, dog, koala (instead of dog, dog, koala, dog) and smaller pictures. Tower games: tap a tree, then another, instead of dragging.</source>
        <translation>Go o No Go: objetivos perro, koala, perro, koala (en lugar de perro, perro, koala, perro) e imágenes más pequeñas. Juegos de torres: tocar un árbol y luego otro, en lugar de arrastrar.</translation>
    </message>
    <message>
        <source>These stored settings could not be used and were set back to their defaults: %1</source>
        <translation>Estos ajustes guardados no se podían usar y se restablecieron a sus valores predeterminados: %1</translation>
    </message>
    <message>
        <source>Let my group read the data</source>
        <translation>Mi grupo puede leer los datos</translation>
    </message>
    <message>
        <source>Boys and Girls keys</source>
        <translation>Teclas del juego de niños y niñas</translation>
    </message>
    <message>
        <source>As the language</source>
        <translation>Según el idioma</translation>
    </message>
</context>
<context>
    <name>ShellInterface</name>
    <message>
        <source>The manual Zuvuzizov.pdf was not found. It was looked for in: %1.</source>
        <translation>No se encontró el manual Zuvuzizov.pdf. Se buscó en: %1.</translation>
    </message>
    <message>
        <source>The manual is %1, but no program to show PDF files could be started. Open it from there with a PDF viewer.</source>
        <translation>El manual es %1, pero no se pudo abrir ningún programa para ver archivos PDF. Ábralo desde allí con un visor de PDF.</translation>
    </message>
    <message>
        <source>No participant is selected, so no data file can be written.</source>
        <translation>No hay ningún participante seleccionado, así que no se puede escribir ningún archivo de datos.</translation>
    </message>
    <message>
        <source>The data file cannot be written in %1: </source>
        <translation>No se puede escribir el archivo de datos en %1: </translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 es un archivo, no una carpeta.</translation>
    </message>
    <message>
        <source>the folder cannot be created (is the data folder on a drive that is missing, read-only or full?).</source>
        <translation>no se puede crear la carpeta (¿está la carpeta de datos en una unidad que falta, es de solo lectura o está llena?).</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>el disco está lleno.</translation>
    </message>
    <message>
        <source>No data file was written for this run.</source>
        <translation>No se escribió ningún archivo de datos para esta partida.</translation>
    </message>
    <message>
        <source>The data file %1 is incomplete: writing to the disk failed during the game.</source>
        <translation>El archivo de datos %1 está incompleto: falló la escritura en el disco durante el juego.</translation>
    </message>
    <message>
        <source>No data file was written for this run (%1).</source>
        <translation>No se escribió ningún archivo de datos para esta partida (%1).</translation>
    </message>
    <message>
        <source>The session settings cannot be written to %1: %2.</source>
        <translation>La configuración de la sesión no se puede escribir en %1: %2.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Zuvuzizov cannot start: its data folder %1 cannot be written (%2). The folder holds the participant list. Make it writable or free space on its drive, then start Zuvuzizov again.</source>
        <translation>Zuvuzizov no puede iniciarse: no se puede escribir en su carpeta de datos %1 (%2). La carpeta contiene la lista de participantes. Permita la escritura en ella o libere espacio en su unidad y vuelva a iniciar Zuvuzizov.</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>no se puede crear el archivo de bloqueo</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>no existe y no se puede crear</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>es un archivo, no una carpeta</translation>
    </message>
</context>
<context>
    <name>SoundWarning</name>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the game&apos;s sounds.</source>
        <translation>&lt;b&gt;No hay salida de sonido.&lt;/b&gt; El niño no oirá los sonidos del juego.</translation>
    </message>
</context>
<context>
    <name>StroopDataProcessor</name>
    <message>
        <source>No data in file</source>
        <translation>El archivo no contiene datos</translation>
    </message>
</context>
<context>
    <name>TowerGame</name>
    <message>
        <source>Finish Practice</source>
        <translation>Terminar práctica</translation>
    </message>
    <message>
        <source>Good Job!</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Let&apos;s try another</source>
        <translation>Probemos otro</translation>
    </message>
    <message numerus="yes">
        <source>Do this in
%n moves!</source>
        <translation>
            <numerusform>¡Hazlo en
%n movimiento!</numerusform>
            <numerusform>¡Hazlo en
%n movimientos!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do this in
%n move!</source>
        <translation>
            <numerusform>¡Hazlo en
%n movimiento!</numerusform>
            <numerusform>¡Hazlo en
%n movimientos!</numerusform>
        </translation>
    </message>
    <message>
        <source>STOP</source>
        <comment>The word on a stop sign, in capitals as on the road</comment>
        <translation>ALTO</translation>
    </message>
</context>
<context>
    <name>UserDatabase</name>
    <message>
        <source>Enter a User ID: a participant needs one before a game can be played.</source>
        <translation>Escriba un ID de usuario: el participante necesita uno antes de jugar.</translation>
    </message>
    <message>
        <source>%1 is not a date on the calendar: check the month and the day.</source>
        <translation>%1 no es una fecha del calendario: revise el mes y el día.</translation>
    </message>
    <message>
        <source>%1 lies in the future: enter the day the participant was born.</source>
        <translation>%1 está en el futuro: escriba el día en que nació el participante.</translation>
    </message>
    <message>
        <source>%1 is not a stored code for %2.</source>
        <translation>%1 no es un código guardado para el campo %2.</translation>
    </message>
    <message>
        <source>Commas, line breaks and control characters cannot be used in Flags: they would make this participant&apos;s game data files unreadable when they are processed.</source>
        <translation>No se pueden usar comas, saltos de línea ni caracteres de control en Marcas: harían ilegibles los archivos de datos de este participante al procesarlos.</translation>
    </message>
    <message>
        <source>The row number of a participant cannot be changed.</source>
        <translation>No se puede cambiar el número de fila de un participante.</translation>
    </message>
    <message>
        <source>The participant list has no column &quot;%1&quot;.</source>
        <translation>La lista de participantes no tiene la columna &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Mano dominante</translation>
    </message>
    <message>
        <source>The User ID must be a whole number from 1 to %1.</source>
        <translation>El ID de usuario debe ser un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>Flags cannot begin with =, + or @: a spreadsheet opening the summary files would run the value as a formula.</source>
        <translation>El campo Marcas no puede empezar por =, + o @: una hoja de cálculo que abra los archivos de resumen ejecutaría el valor como una fórmula.</translation>
    </message>
    <message>
        <source>The new participant could not be added: the next User ID would be larger than %1. Give a participant a smaller User ID first.</source>
        <translation>No se pudo añadir el nuevo participante: el siguiente ID de usuario sería mayor que %1. Primero asigne a un participante un ID de usuario menor.</translation>
    </message>
    <message>
        <source> Choose Edit, select the participant and correct it before a game is played.</source>
        <translation> Elija Editar, seleccione al participante y corríjalo antes de jugar.</translation>
    </message>
    <message>
        <source>This participant has no User ID.</source>
        <translation>Este participante no tiene ID de usuario.</translation>
    </message>
    <message>
        <source>This participant&apos;s %1 &quot;%2&quot; cannot be used: %3</source>
        <translation>El campo %1 de este participante (&quot;%2&quot;) no se puede usar: %3</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>The letters for year, month and day in a typed date; also the editor&apos;s field hint.</extracomment>
        <translation>aaaa-mm-dd</translation>
    </message>
    <message>
        <source>the database is locked by another program</source>
        <translation>la base de datos está bloqueada por otro programa</translation>
    </message>
    <message>
        <source>the database is read-only</source>
        <translation>la base de datos es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>el archivo no es una base de datos</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>el archivo de la base de datos está dañado</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>no se puede abrir el archivo de la base de datos</translation>
    </message>
    <message>
        <source>the database file could not be read or written</source>
        <translation>no se pudo leer ni escribir el archivo de la base de datos</translation>
    </message>
    <message>
        <source>the database reported &quot;%1&quot;</source>
        <translation>la base de datos informó &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The participant list could not be saved: %1</source>
        <translation>No se pudo guardar la lista de participantes: %1</translation>
    </message>
    <message>
        <source>The participant list cannot be opened: %1 (%2).</source>
        <translation>No se puede abrir la lista de participantes: %1 (%2).</translation>
    </message>
    <message>
        <source>The participant list cannot be read from %1: %2.</source>
        <translation>No se puede leer la lista de participantes de %1: %2.</translation>
    </message>
    <message>
        <source>The participant list cannot be used: %1 holds the tables of another program (%2), not a participant list.</source>
        <translation>No se puede usar la lista de participantes: %1 contiene las tablas de otro programa (%2), no una lista de participantes.</translation>
    </message>
    <message>
        <source>The participant list cannot be created in %1: %2.</source>
        <translation>No se puede crear la lista de participantes en %1: %2.</translation>
    </message>
    <message>
        <source>The participant list cannot be used: %1 holds a table &quot;users&quot; with the columns %2, not a participant list.</source>
        <translation>No se puede usar la lista de participantes: %1 contiene una tabla &quot;users&quot; con las columnas %2, no una lista de participantes.</translation>
    </message>
    <message>
        <source>The participant list could not be read again: %1</source>
        <translation>No se pudo volver a leer la lista de participantes: %1</translation>
    </message>
    <message>
        <source>Enter the birth date as %1, for example 2003-01-08.</source>
        <translation>Escriba la fecha de nacimiento como %1, por ejemplo 2003-01-08.</translation>
    </message>
    <message>
        <source>The new participant could not be added: %1</source>
        <translation>No se pudo añadir el nuevo participante: %1</translation>
    </message>
    <message>
        <source>The participant could not be deleted: there is no row %1 in the list</source>
        <translation>No se pudo eliminar el participante: la lista no tiene la fila %1</translation>
    </message>
    <message>
        <source>The participant could not be deleted: %1</source>
        <translation>No se pudo eliminar el participante: %1</translation>
    </message>
    <message>
        <source>The participant could not be read: %1</source>
        <translation>No se pudo leer el participante: %1</translation>
    </message>
    <message>
        <source>This participant is no longer in the participant list (it may have been deleted in another copy of the program).</source>
        <translation>Este participante ya no está en la lista de participantes (puede que se haya eliminado en otra copia del programa).</translation>
    </message>
</context>
<context>
    <name>WelcomeInstruction</name>
    <message>
        <source>Select or add a participant</source>
        <translation>Elija o añada un participante</translation>
    </message>
</context>
<context>
    <name>animalsounds</name>
    <message>
        <source>What sound does each animal make?</source>
        <translation>¿Qué sonido hace cada animal?</translation>
    </message>
    <message>
        <source>Show Pictures</source>
        <translation>Mostrar imágenes</translation>
    </message>
    <message>
        <source>Hide Pictures</source>
        <translation>Ocultar imágenes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the animals.</source>
        <translation>&lt;b&gt;No hay salida de sonido.&lt;/b&gt; El niño no oirá a los animales.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>Congratulations!</source>
        <translation>¡Felicidades!</translation>
    </message>
    <message>
        <source>Jack in the Box</source>
        <translation>Jack en la caja</translation>
    </message>
</context>
<context>
    <name>calibrate</name>
    <message>
        <source>No response to a sheep was measured, so the presentation time stays at %1 ms.</source>
        <translation>No se midió ninguna respuesta a una oveja, así que el tiempo de presentación sigue en %1 ms.</translation>
    </message>
    <message>
        <source>Calibrate Response Time</source>
        <translation>Calibrar tiempo de respuesta</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current presentation time:&lt;/b&gt; %1 ms</source>
        <translation>&lt;b&gt;Tiempo de presentación actual:&lt;/b&gt; %1 ms</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>or set manually</source>
        <translation>o ajústelo manualmente</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Usar valor por defecto</translation>
    </message>
    <message>
        <source>Touch the sheep as fast as you can!</source>
        <translation>¡Toca la oveja lo más rápido que puedas!</translation>
    </message>
    <message>
        <source>Do not touch the other animals!</source>
        <translation>¡No toques los otros animales!</translation>
    </message>
    <message>
        <source>By default, the Farm Animals and Go or No Go games present each animal for 1400 ms.&lt;br/&gt;By calibrating the response time, you can change this time to accommodate slower reaction times.&lt;br/&gt;&lt;b&gt;NOTE:&lt;/b&gt;  Presentation time is reset every time you start a new session.</source>
        <translation>De forma predeterminada, los juegos Animales de la granja y Go o No Go presentan cada animal durante 1400 ms.&lt;br/&gt;Al calibrar el tiempo de respuesta, puede cambiar este tiempo para adaptarlo a tiempos de reacción más lentos.&lt;br/&gt;&lt;b&gt;NOTA:&lt;/b&gt;  El tiempo de presentación se restablece cada vez que inicia una nueva sesión.</translation>
    </message>
</context>
<context>
    <name>cpt</name>
    <message>
        <source>Stimulus Type</source>
        <translation>Tipo de estímulo</translation>
    </message>
    <message>
        <source>Paired Visual Auditory</source>
        <translation>Visual y auditivo juntos</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visual</translation>
    </message>
    <message>
        <source>Auditory</source>
        <translation>Auditivo</translation>
    </message>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the animals.</source>
        <translation>&lt;b&gt;No hay salida de sonido.&lt;/b&gt; El niño no oirá a los animales.</translation>
    </message>
    <message>
        <source>Animal Sounds</source>
        <translation>Sonidos de animales</translation>
    </message>
    <message>
        <source>Touch the sheep as fast as you can!</source>
        <translation>¡Toca la oveja lo más rápido que puedas!</translation>
    </message>
    <message>
        <source>Do not touch the other animals!</source>
        <translation>¡No toques los otros animales!</translation>
    </message>
    <message>
        <source>No sound output: the child will not hear the animals.</source>
        <translation>No hay salida de sonido: el niño no oirá a los animales.</translation>
    </message>
    <message>
        <source>When you hear the sheep, touch the screen as fast as you can!</source>
        <translation>¡Cuando oigas la oveja, toca la pantalla lo más rápido que puedas!</translation>
    </message>
    <message>
        <source>Do not touch it when you hear the other animals!</source>
        <translation>¡No la toques cuando oigas los otros animales!</translation>
    </message>
    <message>
        <source>Farm Animals</source>
        <translation>Animales de granja</translation>
    </message>
    <message>
        <source>Touch the sheep!</source>
        <translation>¡Toca la oveja!</translation>
    </message>
</context>
<context>
    <name>gonogo</name>
    <message>
        <source>Touch the DOG as fast&lt;br/&gt;as you can!</source>
        <translation>¡Toca el PERRO&lt;br/&gt;lo más rápido que puedas!</translation>
    </message>
    <message>
        <source>Touch the KOALA as fast&lt;br/&gt;as you can!</source>
        <translation>¡Toca el KOALA&lt;br/&gt;lo más rápido que puedas!</translation>
    </message>
    <message>
        <source>Thank you&lt;br/&gt;for playing!</source>
        <translation>¡Gracias&lt;br/&gt;por jugar!</translation>
    </message>
    <message>
        <source>Get Ready!</source>
        <translation>¡Prepárate!</translation>
    </message>
    <message>
        <source>Do NOT touch the dog</source>
        <translation>NO toques el perro</translation>
    </message>
    <message>
        <source>Do NOT touch the koala</source>
        <translation>NO toques el koala</translation>
    </message>
    <message>
        <source>Go or No Go</source>
        <translation>Go o No Go</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>¡SÍ!</translation>
    </message>
    <message>
        <source>NO GO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>londontowers</name>
    <message>
        <source>Sleepy Squirrels</source>
        <translation>Ardillas dormilonas</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zuvuzizov</source>
        <translation>Zuvuzizov</translation>
    </message>
    <message>
        <source>Select participant or add new</source>
        <translation>Seleccione un participante o añada uno nuevo</translation>
    </message>
    <message>
        <source>Process Data</source>
        <translation>Procesar datos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Select game to start</source>
        <translation>Seleccione un juego para empezar</translation>
    </message>
    <message>
        <source>Select participant to edit</source>
        <translation>Seleccione el participante que quiere editar</translation>
    </message>
</context>
<context>
    <name>monkeytowers</name>
    <message>
        <source>Monkey Towers</source>
        <translation>Torres de los monos</translation>
    </message>
</context>
<context>
    <name>process</name>
    <message>
        <source>Process Data</source>
        <translation>Procesar datos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>&lt;b&gt;1.&lt;/b&gt;  Select Data Folder</source>
        <translation>&lt;b&gt;1.&lt;/b&gt;  Seleccione la carpeta de datos</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>&lt;b&gt;2.&lt;/b&gt;  Select Output Folder</source>
        <translation>&lt;b&gt;2.&lt;/b&gt;  Seleccione la carpeta de salida</translation>
    </message>
    <message>
        <source>&lt;b&gt;3.&lt;/b&gt;  Select Files to Process</source>
        <translation>&lt;b&gt;3.&lt;/b&gt;  Seleccione los archivos que procesar</translation>
    </message>
    <message>
        <source>Show Games</source>
        <translation>Mostrar juegos</translation>
    </message>
    <message>
        <source>Log files in data folder</source>
        <translation>Archivos de datos en la carpeta</translation>
    </message>
    <message>
        <source>Add all files</source>
        <translation>Añadir todos los archivos</translation>
    </message>
    <message>
        <source>Remove all files</source>
        <translation>Quitar todos los archivos</translation>
    </message>
    <message>
        <source>Files to process</source>
        <translation>Archivos que procesar</translation>
    </message>
    <message>
        <source>Write participant reports</source>
        <translation>Escribir informes de participantes</translation>
    </message>
    <message>
        <source>Write per-trial tables</source>
        <translation>Escribir tablas por ensayo</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Procesar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Processing Results&lt;/b&gt;</source>
        <translation>&lt;b&gt;Resultados del procesamiento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Files that gave summary rows: %1</source>
        <translation>Archivos que dieron filas de resumen: %1</translation>
    </message>
    <message>
        <source>Files that failed: %1</source>
        <translation>Archivos con errores: %1</translation>
    </message>
    <message>
        <source>Files listed again under another name, processed once: %1</source>
        <translation>Archivos repetidos con otro nombre, procesados una vez: %1</translation>
    </message>
    <message>
        <source>No summary file was written. Output folder:</source>
        <translation>No se escribió ningún archivo de resumen. Carpeta de salida:</translation>
    </message>
    <message>
        <source>Summary files, reports and tables in the folder:</source>
        <translation>Archivos de resumen, informes y tablas en la carpeta:</translation>
    </message>
    <message>
        <source>Summary files in the folder:</source>
        <translation>Archivos de resumen en la carpeta:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;Processing&lt;/b&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;Procesando&lt;/b&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>%1 percent complete</source>
        <translation>%1 % completado</translation>
    </message>
    <message>
        <source>Log files in data folder (searching...)</source>
        <translation>Archivos de datos en la carpeta (buscando...)</translation>
    </message>
    <message>
        <source>Processing is still running. Stop it and close the window?
A stopped run writes no summary files, tables or reports.</source>
        <translation>El procesamiento sigue en curso. ¿Detenerlo y cerrar la ventana?
Un procesamiento detenido no escribe archivos de resumen, tablas ni informes.</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Detener y cerrar</translation>
    </message>
    <message>
        <source>Keep Processing</source>
        <translation>Seguir procesando</translation>
    </message>
    <message numerus="yes">
        <source>%n file not listed: its name is not valid UTF-8 text. Rename it to process it:
%1</source>
        <translation>
            <numerusform>%n archivo no aparece en la lista: su nombre no es texto UTF-8 válido. Cámbielo de nombre para procesarlo:
%1</numerusform>
            <numerusform>%n archivos no aparecen en la lista: sus nombres no son texto UTF-8 válido. Cámbielos de nombre para procesarlos:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not listed: their names are not valid UTF-8 text. Rename them to process them:
%1</source>
        <translation>
            <numerusform>%n archivo no aparece en la lista: su nombre no es texto UTF-8 válido. Cámbielo de nombre para procesarlo:
%1</numerusform>
            <numerusform>%n archivos no aparecen en la lista: sus nombres no son texto UTF-8 válido. Cámbielos de nombre para procesarlos:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Elija una carpeta</translation>
    </message>
</context>
<context>
    <name>stroop</name>
    <message>
        <source>Include Baseline Condition</source>
        <translation>Incluir línea base</translation>
    </message>
    <message>
        <source>Get Ready!</source>
        <translation>¡Prepárate!</translation>
    </message>
    <message>
        <source>Say &lt;b&gt;BOY&lt;/b&gt;&lt;br/&gt;when you see</source>
        <translation>Di &lt;b&gt;NIÑO&lt;/b&gt;&lt;br/&gt;cuando veas esto:</translation>
    </message>
    <message>
        <source>Say &lt;b&gt;GIRL&lt;/b&gt;&lt;br/&gt;when you see</source>
        <translation>Di &lt;b&gt;NIÑA&lt;/b&gt;&lt;br/&gt;cuando veas esto:</translation>
    </message>
    <message>
        <source>Researcher: press &lt;b&gt;%1&lt;/b&gt; when the child says &quot;boy&quot; and &lt;b&gt;%2&lt;/b&gt; when the child says &quot;girl&quot;.</source>
        <translation>Investigador: pulse &lt;b&gt;%1&lt;/b&gt; cuando el niño diga &quot;niño&quot; y &lt;b&gt;%2&lt;/b&gt; cuando diga &quot;niña&quot;.</translation>
    </message>
    <message>
        <source>Boys and Girls</source>
        <translation>Niños y niñas</translation>
    </message>
    <message>
        <source>Girl!</source>
        <translation>¡Niña!</translation>
    </message>
    <message>
        <source>Boy!</source>
        <translation>¡Niño!</translation>
    </message>
    <message>
        <source>Say the opposite!</source>
        <translation>¡Di lo contrario!</translation>
    </message>
</context>
</TS>
