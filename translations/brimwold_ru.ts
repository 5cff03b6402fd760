<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ImportMessage</name>
    <message>
        <source>Uploads.log Not Found</source>
        <translation>Uploads.log не найден</translation>
    </message>
    <message>
        <source>Only Downloads.log will be processed

Continue? What say you?</source>
        <translation>Будет обработан только Downloads.log

Продолжить? Что скажете?</translation>
    </message>
    <message>
        <source>Downloads.log Not Found</source>
        <translation>Downloads.log не найден</translation>
    </message>
    <message>
        <source>Only Uploads.log will be processed.

A decision is required!</source>
        <translation>Будет обработан только Uploads.log.

Требуется решение!</translation>
    </message>
    <message>
        <source>DC++ Logs Not Present</source>
        <translation>Журналы DC++ отсутствуют</translation>
    </message>
    <message>
        <source>Impetuous Fool! You have selected
a directory containing no logs!</source>
        <translation>Безрассудный глупец! Вы выбрали
папку, в которой нет журналов!</translation>
    </message>
    <message>
        <source>Cannot Read Log</source>
        <translation>Не удаётся прочитать журнал</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Папка не найдена</translation>
    </message>
    <message>
        <source>The log %1 could not be read:
%2</source>
        <translation>Не удалось прочитать журнал %1:
%2</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: такой папки нет</translation>
    </message>
</context>
<context>
    <name>brimwold::DateField</name>
    <message>
        <source>Not a date: type it as 2010-06-15</source>
        <translation>Это не дата: введите как 2010-06-15</translation>
    </message>
    <message>
        <source>A date, as 2010-06-15</source>
        <translation>Дата, например 2010-06-15</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the date from</source>
        <translation>Открывает календарь для выбора даты</translation>
    </message>
    <message>
        <source>Pick the date from a calendar (Alt+Down)</source>
        <translation>Выбрать дату в календаре (Alt+Вниз)</translation>
    </message>
</context>
<context>
    <name>brimwold::FolderBrowser</name>
    <message>
        <source>Type or paste a folder</source>
        <translation>Введите или вставьте папку</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>The folders of this computer; choose the one that holds the logs</source>
        <translation>Папки этого компьютера; выберите ту, где лежат журналы</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>The chosen folder&apos;s path; type or paste one</source>
        <translation>Путь к выбранной папке; его можно ввести или вставить</translation>
    </message>
    <message>
        <source>Logs found</source>
        <translation>Найденные журналы</translation>
    </message>
    <message>
        <source>The clients&apos; log folders of this user; one click chooses one</source>
        <translation>Папки журналов клиентов этого пользователя; щелчок выбирает папку</translation>
    </message>
    <message>
        <source>Chosen folder</source>
        <translation>Выбранная папка</translation>
    </message>
    <message>
        <source>The code page of logs written before the clients wrote UTF-8</source>
        <translation>Кодовая страница журналов, записанных до того, как клиенты перешли на UTF-8</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>1250 Central European</source>
        <translation>1250 Центральная Европа</translation>
    </message>
    <message>
        <source>1251 Cyrillic</source>
        <translation>1251 Кириллица</translation>
    </message>
    <message>
        <source>1252 Western</source>
        <translation>1252 Западная Европа</translation>
    </message>
    <message>
        <source>1253 Greek</source>
        <translation>1253 Греческая</translation>
    </message>
    <message>
        <source>1254 Turkish</source>
        <translation>1254 Турецкая</translation>
    </message>
    <message>
        <source>Old logs&apos; &amp;code page:</source>
        <translation>&amp;Кодовая страница старых журналов:</translation>
    </message>
    <message>
        <source>No client logs found in the usual folders. The clients write no logs until logging is switched on, under Settings &gt; Logs.</source>
        <translation>В обычных папках журналов клиентов не найдено. Клиенты не ведут журналы, пока запись не включена в Настройки &gt; Журналы.</translation>
    </message>
    <message>
        <source>Logs found:</source>
        <translation>Найденные журналы:</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Такой папки нет</translation>
    </message>
</context>
<context>
    <name>brimwold::FolderLoad</name>
    <message>
        <source>Reading the logs in %1</source>
        <translation>Чтение журналов в %1</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Остановка...</translation>
    </message>
</context>
<context>
    <name>brimwold::HistoryChart</name>
    <message>
        <source>MB uploaded</source>
        <translation>МБ отдано</translation>
    </message>
    <message>
        <source>MB downloaded</source>
        <translation>МБ получено</translation>
    </message>
    <message>
        <source>%1
%2 MB up in %3 transfers
%4 MB down in %5 transfers</source>
        <translation>%1
Отдано %2 МБ, передач: %3
Получено %4 МБ, передач: %5</translation>
    </message>
    <message>
        <source>No transfers in this period</source>
        <translation>За этот период передач нет</translation>
    </message>
</context>
<context>
    <name>brimwold::HistoryRows</name>
    <message>
        <source>Nickname</source>
        <translation>Ник</translation>
    </message>
    <message>
        <source>MB up</source>
        <translation>МБ отд.</translation>
    </message>
    <message>
        <source>MB down</source>
        <translation>МБ пол.</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Отношение</translation>
    </message>
    <message>
        <source>Files up</source>
        <translation>Файлов отд.</translation>
    </message>
    <message>
        <source>Files down</source>
        <translation>Файлов пол.</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Первая</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последняя</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Size MB</source>
        <translation>Размер МБ</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Передачи</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>MB sent</source>
        <translation>МБ отдано</translation>
    </message>
</context>
<context>
    <name>brimwold::frmAbout</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Mr Quenby sir!</source>
        <translation>Мистер Куэнби, сэр!</translation>
    </message>
    <message>
        <source>Buffoon!</source>
        <translation>Шут!</translation>
    </message>
    <message>
        <source>BAM!</source>
        <translation>БАЦ!</translation>
    </message>
    <message>
        <source>About Brimwold</source>
        <translation>О программе Brimwold</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation>Картинка программы</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Закрывает это окно</translation>
    </message>
</context>
<context>
    <name>brimwold::frmHistory</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Файлы CSV (*.csv);;Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всё</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Этот год</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Последние 12 месяцев</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message>
        <source>Dates below</source>
        <translation>Даты ниже</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Return to the period before the last click on a bar</source>
        <translation>Вернуться к периоду до последнего щелчка по столбцу</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Период:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <translation>&amp;Шаг:</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Search nicknames</source>
        <translation>Поиск по никам</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Экспорт...</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Все пользователи</translation>
    </message>
    <message>
        <source>Files uploaded</source>
        <translation>Отданные файлы</translation>
    </message>
    <message>
        <source>Search file names</source>
        <translation>Поиск по именам файлов</translation>
    </message>
    <message>
        <source>Who took this file</source>
        <translation>Кто взял этот файл</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>A period counted back from the newest transfer, or the dates below</source>
        <translation>Период, отсчитанный назад от последней передачи, или даты ниже</translation>
    </message>
    <message>
        <source>The period&apos;s first day, as 2010-06-15</source>
        <translation>Первый день периода, например 2010-06-15</translation>
    </message>
    <message>
        <source>The period&apos;s last day, as 2010-06-15</source>
        <translation>Последний день периода, например 2010-06-15</translation>
    </message>
    <message>
        <source>Returns to the period before the last click on a bar</source>
        <translation>Возвращает к периоду до последнего щелчка по столбцу</translation>
    </message>
    <message>
        <source>Period&apos;s transfers</source>
        <translation>Передачи периода</translation>
    </message>
    <message>
        <source>How many transfers the period holds, and from when to when</source>
        <translation>Сколько передач в периоде и с какого по какое число</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>What each bar of the chart counts: a day, week, month or year</source>
        <translation>Что считает каждый столбец диаграммы: день, неделю, месяц или год</translation>
    </message>
    <message>
        <source>Chart&apos;s user</source>
        <translation>Пользователь диаграммы</translation>
    </message>
    <message>
        <source>Whose transfers the chart shows</source>
        <translation>Чьи передачи показывает диаграмма</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>Megabytes uploaded and downloaded per step; a click on a bar narrows the period to it</source>
        <translation>Мегабайты отданные и полученные за шаг; щелчок по столбцу сужает период до него</translation>
    </message>
    <message>
        <source>Shows only the users whose nickname holds the text</source>
        <translation>Показывает только пользователей, чей ник содержит текст</translation>
    </message>
    <message>
        <source>Export users</source>
        <translation>Экспорт пользователей</translation>
    </message>
    <message>
        <source>Writes the users shown to a CSV or JSON file</source>
        <translation>Записывает показанных пользователей в файл CSV или JSON</translation>
    </message>
    <message>
        <source>File&apos;s users</source>
        <translation>Пользователи файла</translation>
    </message>
    <message>
        <source>The file whose takers are shown</source>
        <translation>Файл, чьи получатели показаны</translation>
    </message>
    <message>
        <source>Shows every user of the period again</source>
        <translation>Снова показывает всех пользователей периода</translation>
    </message>
    <message>
        <source>Users of the period</source>
        <translation>Пользователи периода</translation>
    </message>
    <message>
        <source>Each user with their megabytes, ratio, transfers and first and last day in the period; selecting one shows their bars</source>
        <translation>Каждый пользователь с мегабайтами, отношением, передачами, первым и последним днём в периоде; выбор пользователя показывает его столбцы</translation>
    </message>
    <message>
        <source>Shows only the files whose name holds the text</source>
        <translation>Показывает только файлы, чьё имя содержит текст</translation>
    </message>
    <message>
        <source>Export files</source>
        <translation>Экспорт файлов</translation>
    </message>
    <message>
        <source>Writes the files shown to a CSV or JSON file</source>
        <translation>Записывает показанные файлы в файл CSV или JSON</translation>
    </message>
    <message>
        <source>Files uploaded in the period</source>
        <translation>Файлы, отданные за период</translation>
    </message>
    <message>
        <source>Each file with its size, transfers, users, megabytes sent and last day</source>
        <translation>Каждый файл с размером, передачами, пользователями, отданными мегабайтами и последним днём</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>How many users and files are shown</source>
        <translation>Сколько пользователей и файлов показано</translation>
    </message>
    <message>
        <source>%1 transfers from %2 to %3</source>
        <translation>Передач: %1, с %2 по %3</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>Передач: %1</translation>
    </message>
    <message>
        <source>%1 lines, %2 distinct files</source>
        <translation>Строк: %1, разных файлов: %2</translation>
    </message>
    <message>
        <source>Megabytes per day, all users</source>
        <translation>Мегабайты за день, все пользователи</translation>
    </message>
    <message>
        <source>Megabytes per day with %1</source>
        <translation>Мегабайты за день с %1</translation>
    </message>
    <message>
        <source>Megabytes per week, all users</source>
        <translation>Мегабайты за неделю, все пользователи</translation>
    </message>
    <message>
        <source>Megabytes per week with %1</source>
        <translation>Мегабайты за неделю с %1</translation>
    </message>
    <message>
        <source>Megabytes per month, all users</source>
        <translation>Мегабайты за месяц, все пользователи</translation>
    </message>
    <message>
        <source>Megabytes per month with %1</source>
        <translation>Мегабайты за месяц с %1</translation>
    </message>
    <message>
        <source>Megabytes per year, all users</source>
        <translation>Мегабайты за год, все пользователи</translation>
    </message>
    <message>
        <source>Megabytes per year with %1</source>
        <translation>Мегабайты за год с %1</translation>
    </message>
    <message>
        <source>Showing %1 of %2 users and %3 of %4 files. %5 lines not understood in the whole load.</source>
        <translation>Показано пользователей: %1 из %2, файлов: %3 из %4. Непонятых строк во всей загрузке: %5.</translation>
    </message>
    <message>
        <source>Who took %1</source>
        <translation>Кто взял %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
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
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>A magnificent frame, if i do say so sir.</source>
        <translation>Великолепная рамка, смею заметить, сэр.</translation>
    </message>
    <message>
        <source>A fine list of users indeed. Right click to explore vast treasures!</source>
        <translation>Славный список пользователей. Правый щелчок откроет несметные сокровища!</translation>
    </message>
    <message>
        <source>User Statistics</source>
        <translation>Статистика пользователя</translation>
    </message>
    <message>
        <source>A frame that can stand the test of time.</source>
        <translation>Рамка, что выдержит испытание временем.</translation>
    </message>
    <message>
        <source>Have  at you!</source>
        <translation>Защищайтесь!</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>The Hurt Locker resides in here.</source>
        <translation>Здесь обитает «Повелитель бури».</translation>
    </message>
    <message>
        <source>Total Statistics</source>
        <translation>Общая статистика</translation>
    </message>
    <message>
        <source>Another sturdy frame.</source>
        <translation>Ещё одна крепкая рамка.</translation>
    </message>
    <message>
        <source>Impressive, no?</source>
        <translation>Впечатляет, не так ли?</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Click if you please.</source>
        <translation>Щёлкните, будьте любезны.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Welcome to a world of pain!</source>
        <translation>Добро пожаловать в мир боли!</translation>
    </message>
    <message>
        <source>I can&apos;t find anything to do with this space, maybe...nah, or...nah, oh it looks like I have run out.</source>
        <translation>Не знаю, чем занять это место, может... не, или... не, ой, похоже, место кончилось.</translation>
    </message>
    <message>
        <source>Show skipped lines...</source>
        <translation>Пропущенные строки...</translation>
    </message>
    <message>
        <source>The lines not understood, each with its reason</source>
        <translation>Непонятые строки, каждая с причиной</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Список пользователей</translation>
    </message>
    <message>
        <source>Every user of the loaded logs</source>
        <translation>Все пользователи загруженных журналов</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Each user with the megabytes uploaded to and downloaded from them. Select a user to see their figures; the menu key sorts by the current column.</source>
        <translation>Каждый пользователь с мегабайтами, отданными ему и полученными от него. Выберите пользователя, чтобы увидеть его цифры; клавиша меню сортирует по текущему столбцу.</translation>
    </message>
    <message>
        <source>User statistics</source>
        <translation>Статистика пользователя</translation>
    </message>
    <message>
        <source>The selected user&apos;s figures</source>
        <translation>Цифры выбранного пользователя</translation>
    </message>
    <message>
        <source>Selected user&apos;s figures</source>
        <translation>Цифры выбранного пользователя</translation>
    </message>
    <message>
        <source>Megabytes, files, file lists, average speed and time of the selected user, uploaded and downloaded</source>
        <translation>Мегабайты, файлы, списки файлов, средняя скорость и время выбранного пользователя, отдано и получено</translation>
    </message>
    <message>
        <source>View files</source>
        <translation>Показать файлы</translation>
    </message>
    <message>
        <source>Lists the files of the selected user</source>
        <translation>Показывает файлы выбранного пользователя</translation>
    </message>
    <message>
        <source>Total statistics</source>
        <translation>Общая статистика</translation>
    </message>
    <message>
        <source>The figures of all users together</source>
        <translation>Цифры всех пользователей вместе</translation>
    </message>
    <message>
        <source>Totals of all users</source>
        <translation>Итоги всех пользователей</translation>
    </message>
    <message>
        <source>Megabytes, files, ratio, file lists, average speed, time and number of users, uploaded and downloaded</source>
        <translation>Мегабайты, файлы, отношение, списки файлов, средняя скорость, время и число пользователей, отдано и получено</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Chooses a log folder and loads it</source>
        <translation>Выбирает папку журналов и загружает её</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Завершает программу</translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>Об авторе</translation>
    </message>
    <message>
        <source>A note and the author&apos;s mail address</source>
        <translation>Заметка и почтовый адрес автора</translation>
    </message>
    <message>
        <source>Mail the author</source>
        <translation>Написать автору</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>Пишет письмо автору</translation>
    </message>
    <message>
        <source>Load summary</source>
        <translation>Итог загрузки</translation>
    </message>
    <message>
        <source>What the last load read and passed over</source>
        <translation>Что последняя загрузка прочитала и пропустила</translation>
    </message>
    <message>
        <source>Show skipped lines</source>
        <translation>Показать пропущенные строки</translation>
    </message>
    <message>
        <source>Lists the lines that were not understood, each with its reason</source>
        <translation>Показывает непонятые строки, каждую с причиной</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Новое окно</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;История...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>Locate DC++ Log Files</source>
        <translation>Найти журналы DC++</translation>
    </message>
    <message>
        <source>This window has read its folder. File &gt; New Window opens another.</source>
        <translation>Это окно уже прочитало свою папку. Файл &gt; Новое окно откроет другую.</translation>
    </message>
    <message>
        <source>Counting the transfers of every day for History...</source>
        <translation>Подсчёт передач по дням для истории...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>History could not be counted: not enough memory.</source>
        <translation>Не удалось подсчитать историю: не хватает памяти.</translation>
    </message>
</context>
<context>
    <name>brimwold::frmSkippedLines</name>
    <message>
        <source>Lines Not Understood</source>
        <translation>Непонятые строки</translation>
    </message>
    <message>
        <source>Right click to copy or sort.</source>
        <translation>Правый щелчок — копировать или сортировать.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>How many lines were not understood</source>
        <translation>Сколько строк осталось непонятыми</translation>
    </message>
    <message>
        <source>Lines not understood</source>
        <translation>Непонятые строки</translation>
    </message>
    <message>
        <source>Each line with its log, line number, reason and text</source>
        <translation>Каждая строка с журналом, номером, причиной и текстом</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Closes the list</source>
        <translation>Закрывает список</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>%1 line not understood.</source>
        <translation>Непонятых строк: %1.</translation>
    </message>
    <message>
        <source>%1 lines not understood.</source>
        <translation>Непонятых строк: %1.</translation>
    </message>
    <message>
        <source> The first %1 of each log are listed.</source>
        <translation> Показаны первые %1 из каждого журнала.</translation>
    </message>
</context>
<context>
    <name>brimwold::frmSplash</name>
    <message>
        <source>FOOL! You have opened pandora&apos;s box!</source>
        <translation>ГЛУПЕЦ! Вы открыли ящик Пандоры!</translation>
    </message>
    <message>
        <source>Brimwold</source>
        <translation>Brimwold</translation>
    </message>
    <message>
        <source>The program is starting; type any key to end it</source>
        <translation>Программа запускается; нажмите любую клавишу, чтобы её завершить</translation>
    </message>
</context>
<context>
    <name>brimwold::frmUserFiles</name>
    <message>
        <source>File List</source>
        <translation>Список файлов</translation>
    </message>
    <message>
        <source>Yes, a good frame.</source>
        <translation>Да, хорошая рамка.</translation>
    </message>
    <message>
        <source>Ah, a list of files, good find sir.</source>
        <translation>А, список файлов, отличная находка, сэр.</translation>
    </message>
    <message>
        <source>Uploads</source>
        <translation>Отдано</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Perform a selection.</source>
        <translation>Сделайте выбор.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>A perfectly normal looking close button... OR IS IT!</source>
        <translation>Совершенно обычная с виду кнопка закрытия... ИЛИ НЕТ!</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Список файлов</translation>
    </message>
    <message>
        <source>The files of the user the window names</source>
        <translation>Файлы пользователя, названного в заголовке окна</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Each upload or download with its size, time taken, speed, date and time; the menu key sorts by the current column</source>
        <translation>Каждая отдача или загрузка с размером, длительностью, скоростью, датой и временем; клавиша меню сортирует по текущему столбцу</translation>
    </message>
    <message>
        <source>Uploads or downloads</source>
        <translation>Отдачи или загрузки</translation>
    </message>
    <message>
        <source>Which of the user&apos;s transfers are listed</source>
        <translation>Какие передачи пользователя показаны</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Closes the file list</source>
        <translation>Закрывает список файлов</translation>
    </message>
    <message>
        <source>%1&apos;s File List</source>
        <translation>Файлы пользователя %1</translation>
    </message>
</context>
<context>
    <name>brimwold::pictures</name>
    <message>
        <source>Direct Connect transfer statistics</source>
        <translation>Статистика передач Direct Connect</translation>
    </message>
</context>
<context>
    <name>grid_texts</name>
    <message>
        <source>N/A</source>
        <translation>н/д</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Отдано</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Total MB</source>
        <translation>Всего МБ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>MyList</source>
        <translation>MyList</translation>
    </message>
    <message>
        <source>Average kB/s</source>
        <translation>Сред. кБ/с</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Отношение</translation>
    </message>
    <message>
        <source>No. Users</source>
        <translation>Польз.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Time Taken</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Speed kB/s</source>
        <translation>кБ/с</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Uploaded Mb</source>
        <translation>Отдано МБ</translation>
    </message>
    <message>
        <source>Downloaded Mb</source>
        <translation>Получено МБ</translation>
    </message>
</context>
<context>
    <name>import_summary</name>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as chosen</source>
        <translation>строки не в UTF-8 прочитаны в кодовой странице %1, как выбрано</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as the translation&apos;s words show</source>
        <translation>строки не в UTF-8 прочитаны в кодовой странице %1, как показывают слова перевода</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as nicknames also written in UTF-8 show</source>
        <translation>строки не в UTF-8 прочитаны в кодовой странице %1, как показывают ники, записанные и в UTF-8</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as the letters of the names show</source>
        <translation>строки не в UTF-8 прочитаны в кодовой странице %1, как показывают буквы имён</translation>
    </message>
    <message>
        <source>code page %1 guessed; choose another with --codepage or in the folder chooser</source>
        <translation>кодовая страница %1 угадана; другую можно выбрать через --codepage или при выборе папки</translation>
    </message>
    <message>
        <source>upload</source>
        <translation>отдачи</translation>
    </message>
    <message>
        <source>download</source>
        <translation>загрузки</translation>
    </message>
    <message>
        <source>%1 %2 logs</source>
        <translation>журналы %2: %1</translation>
    </message>
    <message>
        <source>%1 is not read: it repeats the downloads as whole files</source>
        <translation>%1 не читается: он повторяет загрузки целыми файлами</translation>
    </message>
    <message>
        <source>%1 and %2 are not read: they repeat the downloads as whole files</source>
        <translation>%1 и %2 не читаются: они повторяют загрузки целыми файлами</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>read %1: %2%3%4</source>
        <translation>прочитано %1: %2%3%4</translation>
    </message>
    <message>
        <source>read %1, not %2</source>
        <translation>прочитан %1, а не %2</translation>
    </message>
    <message>
        <source>the custom %1 format has no %2; its lines are read with the built-in layouts</source>
        <translation>в своём формате %1 нет %2; его строки читаются по встроенным образцам</translation>
    </message>
    <message>
        <source>lines read in the custom %1 format of %2</source>
        <translation>строки прочитаны в своём формате %1 из %2</translation>
    </message>
    <message>
        <source>no line matched the custom %1 format of %2</source>
        <translation>ни одна строка не подошла к своему формату %1 из %2</translation>
    </message>
    <message>
        <source>the custom %1 format cannot be read (%2); its lines are read with the built-in layouts</source>
        <translation>свой формат %1 не читается (%2); его строки читаются по встроенным образцам</translation>
    </message>
    <message>
        <source>%1 changed while it was read; the figures may be incomplete</source>
        <translation>%1 изменился во время чтения; цифры могут быть неполными</translation>
    </message>
    <message>
        <source>%1 passed over: %2</source>
        <translation>%1 пропущен: %2</translation>
    </message>
    <message>
        <source>no log</source>
        <translation>нет журнала</translation>
    </message>
    <message numerus="yes">
        <source>%1 transfers</source>
        <translation>
            <numerusform>%1 передача</numerusform>
            <numerusform>%1 передачи</numerusform>
            <numerusform>%1 передач</numerusform>
        </translation>
    </message>
    <message>
        <source> read from </source>
        <translation> прочитано из </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines</source>
        <translation>
            <numerusform>%1 строка</numerusform>
            <numerusform>%1 строки</numerusform>
            <numerusform>%1 строк</numerusform>
        </translation>
    </message>
    <message>
        <source> not understood</source>
        <translation> не понято</translation>
    </message>
    <message>
        <source>%1 finished-download logs, %2 ... %3, are not read: they repeat the downloads as whole files</source>
        <translation>журналы завершённых загрузок (%1), %2 ... %3, не читаются: они повторяют загрузки целыми файлами</translation>
    </message>
</context>
<context>
    <name>skip_reason</name>
    <message>
        <source>too short for a transfer</source>
        <translation>слишком короткая для передачи</translation>
    </message>
    <message>
        <source>no date and time at the start</source>
        <translation>в начале нет даты и времени</translation>
    </message>
    <message>
        <source>no duration at the end</source>
        <translation>в конце нет длительности</translation>
    </message>
    <message>
        <source>no speed, or an unknown speed unit</source>
        <translation>нет скорости или неизвестная единица скорости</translation>
    </message>
    <message>
        <source>no size field</source>
        <translation>нет поля размера</translation>
    </message>
    <message>
        <source>size not a number</source>
        <translation>размер не число</translation>
    </message>
    <message>
        <source>no marker of this log&apos;s direction</source>
        <translation>нет признака направления этого журнала</translation>
    </message>
    <message>
        <source>no nickname</source>
        <translation>нет ника</translation>
    </message>
    <message>
        <source>implausible number</source>
        <translation>неправдоподобное число</translation>
    </message>
    <message>
        <source>line too long (over 1 MiB)</source>
        <translation>строка слишком длинная (больше 1 МиБ)</translation>
    </message>
</context>
</TS>
