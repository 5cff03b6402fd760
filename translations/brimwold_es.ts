<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ImportMessage</name>
    <message>
        <source>Uploads.log Not Found</source>
        <translation>No se encontró Uploads.log</translation>
    </message>
    <message>
        <source>Only Downloads.log will be processed

Continue? What say you?</source>
        <translation>Solo se procesará Downloads.log

¿Continuar? ¿Qué me dice?</translation>
    </message>
    <message>
        <source>Downloads.log Not Found</source>
        <translation>No se encontró Downloads.log</translation>
    </message>
    <message>
        <source>Only Uploads.log will be processed.

A decision is required!</source>
        <translation>Solo se procesará Uploads.log.

¡Se requiere una decisión!</translation>
    </message>
    <message>
        <source>DC++ Logs Not Present</source>
        <translation>No hay registros de DC++</translation>
    </message>
    <message>
        <source>Impetuous Fool! You have selected
a directory containing no logs!</source>
        <translation>¡Necio impetuoso! Ha elegido
una carpeta sin registros!</translation>
    </message>
    <message>
        <source>Cannot Read Log</source>
        <translation>No se puede leer el registro</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>No se encontró la carpeta</translation>
    </message>
    <message>
        <source>The log %1 could not be read:
%2</source>
        <translation>No se pudo leer el registro %1:
%2</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: no existe esa carpeta</translation>
    </message>
</context>
<context>
    <name>brimwold::DateField</name>
    <message>
        <source>Not a date: type it as 2010-06-15</source>
        <translation>No es una fecha: escríbala como 2010-06-15</translation>
    </message>
    <message>
        <source>A date, as 2010-06-15</source>
        <translation>Una fecha, como 2010-06-15</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the date from</source>
        <translation>Abre un calendario para elegir la fecha</translation>
    </message>
    <message>
        <source>Pick the date from a calendar (Alt+Down)</source>
        <translation>Elegir la fecha en un calendario (Alt+Abajo)</translation>
    </message>
</context>
<context>
    <name>brimwold::FolderBrowser</name>
    <message>
        <source>Type or paste a folder</source>
        <translation>Escriba o pegue una carpeta</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>The folders of this computer; choose the one that holds the logs</source>
        <translation>Las carpetas de este equipo; elija la que contiene los registros</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>The chosen folder&apos;s path; type or paste one</source>
        <translation>La ruta de la carpeta elegida; escriba o pegue una</translation>
    </message>
    <message>
        <source>Logs found</source>
        <translation>Registros encontrados</translation>
    </message>
    <message>
        <source>The clients&apos; log folders of this user; one click chooses one</source>
        <translation>Las carpetas de registros de los clientes de este usuario; un clic elige una</translation>
    </message>
    <message>
        <source>Chosen folder</source>
        <translation>Carpeta elegida</translation>
    </message>
    <message>
        <source>The code page of logs written before the clients wrote UTF-8</source>
        <translation>La página de códigos de los registros escritos antes de que los clientes usaran UTF-8</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>1250 Central European</source>
        <translation>1250 Centroeuropeo</translation>
    </message>
    <message>
        <source>1251 Cyrillic</source>
        <translation>1251 Cirílico</translation>
    </message>
    <message>
        <source>1252 Western</source>
        <translation>1252 Occidental</translation>
    </message>
    <message>
        <source>1253 Greek</source>
        <translation>1253 Griego</translation>
    </message>
    <message>
        <source>1254 Turkish</source>
        <translation>1254 Turco</translation>
    </message>
    <message>
        <source>Old logs&apos; &amp;code page:</source>
        <translation>Página de &amp;códigos de registros antiguos:</translation>
    </message>
    <message>
        <source>No client logs found in the usual folders. The clients write no logs until logging is switched on, under Settings &gt; Logs.</source>
        <translation>No se encontraron registros de clientes en las carpetas habituales. Los clientes no escriben registros hasta activarlos en Configuración &gt; Registros.</translation>
    </message>
    <message>
        <source>Logs found:</source>
        <translation>Registros encontrados:</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>No existe esa carpeta</translation>
    </message>
</context>
<context>
    <name>brimwold::FolderLoad</name>
    <message>
        <source>Reading the logs in %1</source>
        <translation>Leyendo los registros de %1</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
</context>
<context>
    <name>brimwold::HistoryChart</name>
    <message>
        <source>MB uploaded</source>
        <translation>MB subidos</translation>
    </message>
    <message>
        <source>MB downloaded</source>
        <translation>MB bajados</translation>
    </message>
    <message>
        <source>%1
%2 MB up in %3 transfers
%4 MB down in %5 transfers</source>
        <translation>%1
%2 MB subidos en %3 transferencias
%4 MB bajados en %5 transferencias</translation>
    </message>
    <message>
        <source>No transfers in this period</source>
        <translation>No hay transferencias en este periodo</translation>
    </message>
</context>
<context>
    <name>brimwold::HistoryRows</name>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>MB up</source>
        <translation>MB sub.</translation>
    </message>
    <message>
        <source>MB down</source>
        <translation>MB baj.</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Files up</source>
        <translation>Arch. sub.</translation>
    </message>
    <message>
        <source>Files down</source>
        <translation>Arch. baj.</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size MB</source>
        <translation>Tamaño MB</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferencias</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>MB sent</source>
        <translation>MB enviados</translation>
    </message>
</context>
<context>
    <name>brimwold::frmAbout</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Mr Quenby sir!</source>
        <translation>¡Señor Quenby!</translation>
    </message>
    <message>
        <source>Buffoon!</source>
        <translation>¡Bufón!</translation>
    </message>
    <message>
        <source>BAM!</source>
        <translation>¡ZAS!</translation>
    </message>
    <message>
        <source>About Brimwold</source>
        <translation>Acerca de Brimwold</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation>La imagen del programa</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Cierra este cuadro</translation>
    </message>
</context>
<context>
    <name>brimwold::frmHistory</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Archivos CSV (*.csv);;Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Dates below</source>
        <translation>Fechas de abajo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Return to the period before the last click on a bar</source>
        <translation>Volver al periodo anterior al último clic en una barra</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <translation>&amp;Paso:</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Search nicknames</source>
        <translation>Buscar apodos</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Todos los usuarios</translation>
    </message>
    <message>
        <source>Files uploaded</source>
        <translation>Archivos subidos</translation>
    </message>
    <message>
        <source>Search file names</source>
        <translation>Buscar nombres de archivo</translation>
    </message>
    <message>
        <source>Who took this file</source>
        <translation>Quién se llevó este archivo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>A period counted back from the newest transfer, or the dates below</source>
        <translation>Un periodo contado hacia atrás desde la transferencia más reciente, o las fechas de abajo</translation>
    </message>
    <message>
        <source>The period&apos;s first day, as 2010-06-15</source>
        <translation>El primer día del periodo, como 2010-06-15</translation>
    </message>
    <message>
        <source>The period&apos;s last day, as 2010-06-15</source>
        <translation>El último día del periodo, como 2010-06-15</translation>
    </message>
    <message>
        <source>Returns to the period before the last click on a bar</source>
        <translation>Vuelve al periodo anterior al último clic en una barra</translation>
    </message>
    <message>
        <source>Period&apos;s transfers</source>
        <translation>Transferencias del periodo</translation>
    </message>
    <message>
        <source>How many transfers the period holds, and from when to when</source>
        <translation>Cuántas transferencias tiene el periodo, y desde cuándo hasta cuándo</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>What each bar of the chart counts: a day, week, month or year</source>
        <translation>Lo que cuenta cada barra del gráfico: un día, semana, mes o año</translation>
    </message>
    <message>
        <source>Chart&apos;s user</source>
        <translation>Usuario del gráfico</translation>
    </message>
    <message>
        <source>Whose transfers the chart shows</source>
        <translation>De quién son las transferencias del gráfico</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Megabytes uploaded and downloaded per step; a click on a bar narrows the period to it</source>
        <translation>Megabytes subidos y bajados por paso; un clic en una barra reduce el periodo a ella</translation>
    </message>
    <message>
        <source>Shows only the users whose nickname holds the text</source>
        <translation>Muestra solo los usuarios cuyo apodo contiene el texto</translation>
    </message>
    <message>
        <source>Export users</source>
        <translation>Exportar usuarios</translation>
    </message>
    <message>
        <source>Writes the users shown to a CSV or JSON file</source>
        <translation>Escribe los usuarios mostrados en un archivo CSV o JSON</translation>
    </message>
    <message>
        <source>File&apos;s users</source>
        <translation>Usuarios del archivo</translation>
    </message>
    <message>
        <source>The file whose takers are shown</source>
        <translation>El archivo cuyos receptores se muestran</translation>
    </message>
    <message>
        <source>Shows every user of the period again</source>
        <translation>Vuelve a mostrar todos los usuarios del periodo</translation>
    </message>
    <message>
        <source>Users of the period</source>
        <translation>Usuarios del periodo</translation>
    </message>
    <message>
        <source>Each user with their megabytes, ratio, transfers and first and last day in the period; selecting one shows their bars</source>
        <translation>Cada usuario con sus megabytes, ratio, transferencias y primer y último día del periodo; elegir uno muestra sus barras</translation>
    </message>
    <message>
        <source>Shows only the files whose name holds the text</source>
        <translation>Muestra solo los archivos cuyo nombre contiene el texto</translation>
    </message>
    <message>
        <source>Export files</source>
        <translation>Exportar archivos</translation>
    </message>
    <message>
        <source>Writes the files shown to a CSV or JSON file</source>
        <translation>Escribe los archivos mostrados en un archivo CSV o JSON</translation>
    </message>
    <message>
        <source>Files uploaded in the period</source>
        <translation>Archivos subidos en el periodo</translation>
    </message>
    <message>
        <source>Each file with its size, transfers, users, megabytes sent and last day</source>
        <translation>Cada archivo con su tamaño, transferencias, usuarios, megabytes enviados y último día</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>How many users and files are shown</source>
        <translation>Cuántos usuarios y archivos se muestran</translation>
    </message>
    <message>
        <source>%1 transfers from %2 to %3</source>
        <translation>%1 transferencias del %2 al %3</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 transferencias</translation>
    </message>
    <message>
        <source>%1 lines, %2 distinct files</source>
        <translation>%1 líneas, %2 archivos distintos</translation>
    </message>
    <message>
        <source>Megabytes per day, all users</source>
        <translation>Megabytes por día, todos los usuarios</translation>
    </message>
    <message>
        <source>Megabytes per day with %1</source>
        <translation>Megabytes por día con %1</translation>
    </message>
    <message>
        <source>Megabytes per week, all users</source>
        <translation>Megabytes por semana, todos los usuarios</translation>
    </message>
    <message>
        <source>Megabytes per week with %1</source>
        <translation>Megabytes por semana con %1</translation>
    </message>
    <message>
        <source>Megabytes per month, all users</source>
        <translation>Megabytes por mes, todos los usuarios</translation>
    </message>
    <message>
        <source>Megabytes per month with %1</source>
        <translation>Megabytes por mes con %1</translation>
    </message>
    <message>
        <source>Megabytes per year, all users</source>
        <translation>Megabytes por año, todos los usuarios</translation>
    </message>
    <message>
        <source>Megabytes per year with %1</source>
        <translation>Megabytes por año con %1</translation>
    </message>
    <message>
        <source>Showing %1 of %2 users and %3 of %4 files. %5 lines not understood in the whole load.</source>
        <translation>Se muestran %1 de %2 usuarios y %3 de %4 archivos. %5 líneas no entendidas en toda la carga.</translation>
    </message>
    <message>
        <source>Who took %1</source>
        <translation>Quién se llevó %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>brimwold::frmMain</name>
    <message>
        <source>Brimwold v1.01arses</source>
        <translation>Brimwold v1.01arses</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Lista de usuarios</translation>
    </message>
    <message>
        <source>A magnificent frame, if i do say so sir.</source>
        <translation>Un marco magnífico, si me permite decirlo, señor.</translation>
    </message>
    <message>
        <source>A fine list of users indeed. Right click to explore vast treasures!</source>
        <translation>Una buena lista de usuarios. ¡Clic derecho para explorar vastos tesoros!</translation>
    </message>
    <message>
        <source>User Statistics</source>
        <translation>Estadísticas del usuario</translation>
    </message>
    <message>
        <source>A frame that can stand the test of time.</source>
        <translation>Un marco que resiste el paso del tiempo.</translation>
    </message>
    <message>
        <source>Have  at you!</source>
        <translation>¡En guardia!</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>The Hurt Locker resides in here.</source>
        <translation>Aquí vive En tierra hostil.</translation>
    </message>
    <message>
        <source>Total Statistics</source>
        <translation>Estadísticas totales</translation>
    </message>
    <message>
        <source>Another sturdy frame.</source>
        <translation>Otro marco robusto.</translation>
    </message>
    <message>
        <source>Impressive, no?</source>
        <translation>Impresionante, ¿no?</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>Click if you please.</source>
        <translation>Haga clic, por favor.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Welcome to a world of pain!</source>
        <translation>¡Bienvenido a un mundo de dolor!</translation>
    </message>
    <message>
        <source>I can&apos;t find anything to do with this space, maybe...nah, or...nah, oh it looks like I have run out.</source>
        <translation>No sé qué poner en este espacio, quizá... no, o... no, vaya, parece que se acabó.</translation>
    </message>
    <message>
        <source>Show skipped lines...</source>
        <translation>Líneas omitidas...</translation>
    </message>
    <message>
        <source>The lines not understood, each with its reason</source>
        <translation>Las líneas no entendidas, cada una con su motivo</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Lista de usuarios</translation>
    </message>
    <message>
        <source>Every user of the loaded logs</source>
        <translation>Todos los usuarios de los registros cargados</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Each user with the megabytes uploaded to and downloaded from them. Select a user to see their figures; the menu key sorts by the current column.</source>
        <translation>Cada usuario con los megabytes subidos a él y bajados de él. Elija un usuario para ver sus cifras; la tecla de menú ordena por la columna actual.</translation>
    </message>
    <message>
        <source>User statistics</source>
        <translation>Estadísticas del usuario</translation>
    </message>
    <message>
        <source>The selected user&apos;s figures</source>
        <translation>Las cifras del usuario elegido</translation>
    </message>
    <message>
        <source>Selected user&apos;s figures</source>
        <translation>Cifras del usuario elegido</translation>
    </message>
    <message>
        <source>Megabytes, files, file lists, average speed and time of the selected user, uploaded and downloaded</source>
        <translation>Megabytes, archivos, listas de archivos, velocidad media y tiempo del usuario elegido, subidos y bajados</translation>
    </message>
    <message>
        <source>View files</source>
        <translation>Ver archivos</translation>
    </message>
    <message>
        <source>Lists the files of the selected user</source>
        <translation>Lista los archivos del usuario elegido</translation>
    </message>
    <message>
        <source>Total statistics</source>
        <translation>Estadísticas totales</translation>
    </message>
    <message>
        <source>The figures of all users together</source>
        <translation>Las cifras de todos los usuarios juntos</translation>
    </message>
    <message>
        <source>Totals of all users</source>
        <translation>Totales de todos los usuarios</translation>
    </message>
    <message>
        <source>Megabytes, files, ratio, file lists, average speed, time and number of users, uploaded and downloaded</source>
        <translation>Megabytes, archivos, ratio, listas de archivos, velocidad media, tiempo y número de usuarios, subidos y bajados</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Chooses a log folder and loads it</source>
        <translation>Elige una carpeta de registros y la carga</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>Acerca del autor</translation>
    </message>
    <message>
        <source>A note and the author&apos;s mail address</source>
        <translation>Una nota y el correo del autor</translation>
    </message>
    <message>
        <source>Mail the author</source>
        <translation>Escribir al autor</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>Escribe un correo al autor</translation>
    </message>
    <message>
        <source>Load summary</source>
        <translation>Resumen de la carga</translation>
    </message>
    <message>
        <source>What the last load read and passed over</source>
        <translation>Lo que la última carga leyó y pasó por alto</translation>
    </message>
    <message>
        <source>Show skipped lines</source>
        <translation>Mostrar líneas omitidas</translation>
    </message>
    <message>
        <source>Lists the lines that were not understood, each with its reason</source>
        <translation>Lista las líneas no entendidas, cada una con su motivo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>Locate DC++ Log Files</source>
        <translation>Buscar los registros de DC++</translation>
    </message>
    <message>
        <source>This window has read its folder. File &gt; New Window opens another.</source>
        <translation>Esta ventana ya leyó su carpeta. Archivo &gt; Nueva ventana abre otra.</translation>
    </message>
    <message>
        <source>Counting the transfers of every day for History...</source>
        <translation>Contando las transferencias de cada día para el historial...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>History could not be counted: not enough memory.</source>
        <translation>No se pudo contar el historial: memoria insuficiente.</translation>
    </message>
</context>
<context>
    <name>brimwold::frmSkippedLines</name>
    <message>
        <source>Lines Not Understood</source>
        <translation>Líneas no entendidas</translation>
    </message>
    <message>
        <source>Right click to copy or sort.</source>
        <translation>Clic derecho para copiar u ordenar.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>How many lines were not understood</source>
        <translation>Cuántas líneas no se entendieron</translation>
    </message>
    <message>
        <source>Lines not understood</source>
        <translation>Líneas no entendidas</translation>
    </message>
    <message>
        <source>Each line with its log, line number, reason and text</source>
        <translation>Cada línea con su registro, número de línea, motivo y texto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the list</source>
        <translation>Cierra la lista</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>%1 line not understood.</source>
        <translation>%1 línea no entendida.</translation>
    </message>
    <message>
        <source>%1 lines not understood.</source>
        <translation>%1 líneas no entendidas.</translation>
    </message>
    <message>
        <source> The first %1 of each log are listed.</source>
        <translation> Se listan las primeras %1 de cada registro.</translation>
    </message>
</context>
<context>
    <name>brimwold::frmSplash</name>
    <message>
        <source>FOOL! You have opened pandora&apos;s box!</source>
        <translation>¡NECIO! ¡Ha abierto la caja de Pandora!</translation>
    </message>
    <message>
        <source>Brimwold</source>
        <translation>Brimwold</translation>
    </message>
    <message>
        <source>The program is starting; type any key to end it</source>
        <translation>El programa se está iniciando; pulse cualquier tecla para cerrarlo</translation>
    </message>
</context>
<context>
    <name>brimwold::frmUserFiles</name>
    <message>
        <source>File List</source>
        <translation>Lista de archivos</translation>
    </message>
    <message>
        <source>Yes, a good frame.</source>
        <translation>Sí, un buen marco.</translation>
    </message>
    <message>
        <source>Ah, a list of files, good find sir.</source>
        <translation>Ah, una lista de archivos, buen hallazgo, señor.</translation>
    </message>
    <message>
        <source>Uploads</source>
        <translation>Subidas</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Bajadas</translation>
    </message>
    <message>
        <source>Perform a selection.</source>
        <translation>Haga una elección.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>A perfectly normal looking close button... OR IS IT!</source>
        <translation>Un botón de cerrar de aspecto normalísimo... ¡O NO!</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Lista de archivos</translation>
    </message>
    <message>
        <source>The files of the user the window names</source>
        <translation>Los archivos del usuario que nombra la ventana</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Each upload or download with its size, time taken, speed, date and time; the menu key sorts by the current column</source>
        <translation>Cada subida o bajada con su tamaño, duración, velocidad, fecha y hora; la tecla de menú ordena por la columna actual</translation>
    </message>
    <message>
        <source>Uploads or downloads</source>
        <translation>Subidas o bajadas</translation>
    </message>
    <message>
        <source>Which of the user&apos;s transfers are listed</source>
        <translation>Qué transferencias del usuario se listan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the file list</source>
        <translation>Cierra la lista de archivos</translation>
    </message>
    <message>
        <source>%1&apos;s File List</source>
        <translation>Archivos de %1</translation>
    </message>
</context>
<context>
    <name>brimwold::pictures</name>
    <message>
        <source>Direct Connect transfer statistics</source>
        <translation>Estadísticas de transferencias Direct Connect</translation>
    </message>
</context>
<context>
    <name>grid_texts</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Subido</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Bajado</translation>
    </message>
    <message>
        <source>Total MB</source>
        <translation>MB total</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>MyList</source>
        <translation>MyList</translation>
    </message>
    <message>
        <source>Average kB/s</source>
        <translation>Media kB/s</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>No. Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Time Taken</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Speed kB/s</source>
        <translation>kB/s</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Uploaded Mb</source>
        <translation>Sub. MB</translation>
    </message>
    <message>
        <source>Downloaded Mb</source>
        <translation>Baj. MB</translation>
    </message>
</context>
<context>
    <name>import_summary</name>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as chosen</source>
        <translation>líneas que no son UTF-8 leídas en la página de códigos %1, como se eligió</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as the translation&apos;s words show</source>
        <translation>líneas que no son UTF-8 leídas en la página de códigos %1, como muestran las palabras de la traducción</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as nicknames also written in UTF-8 show</source>
        <translation>líneas que no son UTF-8 leídas en la página de códigos %1, como muestran apodos también escritos en UTF-8</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as the letters of the names show</source>
        <translation>líneas que no son UTF-8 leídas en la página de códigos %1, como muestran las letras de los nombres</translation>
    </message>
    <message>
        <source>code page %1 guessed; choose another with --codepage or in the folder chooser</source>
        <translation>página de códigos %1 supuesta; elija otra con --codepage o al elegir la carpeta</translation>
    </message>
    <message>
        <source>upload</source>
        <translation>subida</translation>
    </message>
    <message>
        <source>download</source>
        <translation>bajada</translation>
    </message>
    <message>
        <source>%1 %2 logs</source>
        <translation>%1 registros de %2</translation>
    </message>
    <message>
        <source>%1 is not read: it repeats the downloads as whole files</source>
        <translation>%1 no se lee: repite las bajadas como archivos enteros</translation>
    </message>
    <message>
        <source>%1 and %2 are not read: they repeat the downloads as whole files</source>
        <translation>%1 y %2 no se leen: repiten las bajadas como archivos enteros</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>read %1: %2%3%4</source>
        <translation>leídos %1: %2%3%4</translation>
    </message>
    <message>
        <source>read %1, not %2</source>
        <translation>leído %1, no %2</translation>
    </message>
    <message>
        <source>the custom %1 format has no %2; its lines are read with the built-in layouts</source>
        <translation>el formato propio de %1 no tiene %2; sus líneas se leen con los modelos integrados</translation>
    </message>
    <message>
        <source>lines read in the custom %1 format of %2</source>
        <translation>líneas leídas en el formato propio de %1 de %2</translation>
    </message>
    <message>
        <source>no line matched the custom %1 format of %2</source>
        <translation>ninguna línea siguió el formato propio de %1 de %2</translation>
    </message>
    <message>
        <source>the custom %1 format cannot be read (%2); its lines are read with the built-in layouts</source>
        <translation>el formato propio de %1 no se puede leer (%2); sus líneas se leen con los modelos integrados</translation>
    </message>
    <message>
        <source>%1 changed while it was read; the figures may be incomplete</source>
        <translation>%1 cambió mientras se leía; las cifras pueden estar incompletas</translation>
    </message>
    <message>
        <source>%1 passed over: %2</source>
        <translation>%1 omitido: %2</translation>
    </message>
    <message>
        <source>no log</source>
        <translation>ningún registro</translation>
    </message>
    <message numerus="yes">
        <source>%1 transfers</source>
        <translation>
            <numerusform>%1 transferencia</numerusform>
            <numerusform>%1 transferencias</numerusform>
        </translation>
    </message>
    <message>
        <source> read from </source>
        <translation> leídas de </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines</source>
        <translation>
            <numerusform>%1 línea</numerusform>
            <numerusform>%1 líneas</numerusform>
        </translation>
    </message>
    <message>
        <source> not understood</source>
        <translation> no entendidas</translation>
    </message>
    <message>
        <source>%1 finished-download logs, %2 ... %3, are not read: they repeat the downloads as whole files</source>
        <translation>%1 registros de bajadas terminadas, %2 ... %3, no se leen: repiten las bajadas como archivos enteros</translation>
    </message>
</context>
<context>
    <name>skip_reason</name>
    <message>
        <source>too short for a transfer</source>
        <translation>demasiado corta para una transferencia</translation>
    </message>
    <message>
        <source>no date and time at the start</source>
        <translation>sin fecha ni hora al principio</translation>
    </message>
    <message>
        <source>no duration at the end</source>
        <translation>sin duración al final</translation>
    </message>
    <message>
        <source>no speed, or an unknown speed unit</source>
        <translation>sin velocidad, o unidad desconocida</translation>
    </message>
    <message>
        <source>no size field</source>
        <translation>sin campo de tamaño</translation>
    </message>
    <message>
        <source>size not a number</source>
        <translation>el tamaño no es un número</translation>
    </message>
    <message>
        <source>no marker of this log&apos;s direction</source>
        <translation>sin marca de la dirección de este registro</translation>
    </message>
    <message>
        <source>no nickname</source>
        <translation>sin apodo</translation>
    </message>
    <message>
        <source>implausible number</source>
        <translation>número inverosímil</translation>
    </message>
    <message>
        <source>line too long (over 1 MiB)</source>
        <translation>línea demasiado larga (más de 1 MiB)</translation>
    </message>
</context>
</TS>
