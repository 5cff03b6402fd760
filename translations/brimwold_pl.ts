<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ImportMessage</name>
    <message>
        <source>Uploads.log Not Found</source>
        <translation>Nie znaleziono Uploads.log</translation>
    </message>
    <message>
        <source>Only Downloads.log will be processed

Continue? What say you?</source>
        <translation>Przetworzony zostanie tylko Downloads.log

Kontynuować? Co powiesz?</translation>
    </message>
    <message>
        <source>Downloads.log Not Found</source>
        <translation>Nie znaleziono Downloads.log</translation>
    </message>
    <message>
        <source>Only Uploads.log will be processed.

A decision is required!</source>
        <translation>Przetworzony zostanie tylko Uploads.log.

Potrzebna jest decyzja!</translation>
    </message>
    <message>
        <source>DC++ Logs Not Present</source>
        <translation>Brak dzienników DC++</translation>
    </message>
    <message>
        <source>Impetuous Fool! You have selected
a directory containing no logs!</source>
        <translation>Porywczy głupcze! Wybrałeś
folder bez żadnych dzienników!</translation>
    </message>
    <message>
        <source>Cannot Read Log</source>
        <translation>Nie można odczytać dziennika</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Nie znaleziono folderu</translation>
    </message>
    <message>
        <source>The log %1 could not be read:
%2</source>
        <translation>Nie udało się odczytać dziennika %1:
%2</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: nie ma takiego folderu</translation>
    </message>
</context>
<context>
    <name>brimwold::DateField</name>
    <message>
        <source>Not a date: type it as 2010-06-15</source>
        <translation>To nie data: wpisz jak 2010-06-15</translation>
    </message>
    <message>
        <source>A date, as 2010-06-15</source>
        <translation>Data, np. 2010-06-15</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the date from</source>
        <translation>Otwiera kalendarz do wyboru daty</translation>
    </message>
    <message>
        <source>Pick the date from a calendar (Alt+Down)</source>
        <translation>Wybierz datę z kalendarza (Alt+Dół)</translation>
    </message>
</context>
<context>
    <name>brimwold::FolderBrowser</name>
    <message>
        <source>Type or paste a folder</source>
        <translation>Wpisz lub wklej folder</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>The folders of this computer; choose the one that holds the logs</source>
        <translation>Foldery tego komputera; wybierz ten z dziennikami</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>The chosen folder&apos;s path; type or paste one</source>
        <translation>Ścieżka wybranego folderu; można ją wpisać lub wkleić</translation>
    </message>
    <message>
        <source>Logs found</source>
        <translation>Znalezione dzienniki</translation>
    </message>
    <message>
        <source>The clients&apos; log folders of this user; one click chooses one</source>
        <translation>Foldery dzienników klientów tego użytkownika; kliknięcie wybiera folder</translation>
    </message>
    <message>
        <source>Chosen folder</source>
        <translation>Wybrany folder</translation>
    </message>
    <message>
        <source>The code page of logs written before the clients wrote UTF-8</source>
        <translation>Strona kodowa dzienników zapisanych, zanim klienci przeszli na UTF-8</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>1250 Central European</source>
        <translation>1250 Środkowoeuropejska</translation>
    </message>
    <message>
        <source>1251 Cyrillic</source>
        <translation>1251 Cyrylica</translation>
    </message>
    <message>
        <source>1252 Western</source>
        <translation>1252 Zachodnioeuropejska</translation>
    </message>
    <message>
        <source>1253 Greek</source>
        <translation>1253 Grecka</translation>
    </message>
    <message>
        <source>1254 Turkish</source>
        <translation>1254 Turecka</translation>
    </message>
    <message>
        <source>Old logs&apos; &amp;code page:</source>
        <translation>&amp;Strona kodowa starych dzienników:</translation>
    </message>
    <message>
        <source>No client logs found in the usual folders. The clients write no logs until logging is switched on, under Settings &gt; Logs.</source>
        <translation>W zwykłych folderach nie znaleziono dzienników klientów. Klienci nie zapisują dzienników, dopóki nie włączy się tego w Ustawienia &gt; Dzienniki.</translation>
    </message>
    <message>
        <source>Logs found:</source>
        <translation>Znalezione dzienniki:</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Nie ma takiego folderu</translation>
    </message>
</context>
<context>
    <name>brimwold::FolderLoad</name>
    <message>
        <source>Reading the logs in %1</source>
        <translation>Czytanie dzienników w %1</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Zatrzymywanie...</translation>
    </message>
</context>
<context>
    <name>brimwold::HistoryChart</name>
    <message>
        <source>MB uploaded</source>
        <translation>MB wysłane</translation>
    </message>
    <message>
        <source>MB downloaded</source>
        <translation>MB pobrane</translation>
    </message>
    <message>
        <source>%1
%2 MB up in %3 transfers
%4 MB down in %5 transfers</source>
        <translation>%1
Wysłano %2 MB, transfery: %3
Pobrano %4 MB, transfery: %5</translation>
    </message>
    <message>
        <source>No transfers in this period</source>
        <translation>Brak transferów w tym okresie</translation>
    </message>
</context>
<context>
    <name>brimwold::HistoryRows</name>
    <message>
        <source>Nickname</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>MB up</source>
        <translation>MB wys.</translation>
    </message>
    <message>
        <source>MB down</source>
        <translation>MB pob.</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Stosunek</translation>
    </message>
    <message>
        <source>Files up</source>
        <translation>Pliki wys.</translation>
    </message>
    <message>
        <source>Files down</source>
        <translation>Pliki pob.</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Pierwszy</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ostatni</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Size MB</source>
        <translation>Rozmiar MB</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transfery</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>MB sent</source>
        <translation>MB wysłane</translation>
    </message>
</context>
<context>
    <name>brimwold::frmAbout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mr Quenby sir!</source>
        <translation>Panie Quenby!</translation>
    </message>
    <message>
        <source>Buffoon!</source>
        <translation>Błazen!</translation>
    </message>
    <message>
        <source>BAM!</source>
        <translation>BUM!</translation>
    </message>
    <message>
        <source>About Brimwold</source>
        <translation>O programie Brimwold</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation>Obrazek programu</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Zamyka to okno</translation>
    </message>
</context>
<context>
    <name>brimwold::frmHistory</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Pliki CSV (*.csv);;Pliki JSON (*.json)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ten rok</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Ostatnie 12 miesięcy</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ostatnie 30 dni</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ostatnie 7 dni</translation>
    </message>
    <message>
        <source>Dates below</source>
        <translation>Daty poniżej</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Return to the period before the last click on a bar</source>
        <translation>Wróć do okresu sprzed ostatniego kliknięcia słupka</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Okres:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <translation>&amp;Krok:</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Search nicknames</source>
        <translation>Szukaj nicków</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Wszyscy użytkownicy</translation>
    </message>
    <message>
        <source>Files uploaded</source>
        <translation>Wysłane pliki</translation>
    </message>
    <message>
        <source>Search file names</source>
        <translation>Szukaj nazw plików</translation>
    </message>
    <message>
        <source>Who took this file</source>
        <translation>Kto pobrał ten plik</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>A period counted back from the newest transfer, or the dates below</source>
        <translation>Okres liczony wstecz od najnowszego transferu albo daty poniżej</translation>
    </message>
    <message>
        <source>The period&apos;s first day, as 2010-06-15</source>
        <translation>Pierwszy dzień okresu, np. 2010-06-15</translation>
    </message>
    <message>
        <source>The period&apos;s last day, as 2010-06-15</source>
        <translation>Ostatni dzień okresu, np. 2010-06-15</translation>
    </message>
    <message>
        <source>Returns to the period before the last click on a bar</source>
        <translation>Wraca do okresu sprzed ostatniego kliknięcia słupka</translation>
    </message>
    <message>
        <source>Period&apos;s transfers</source>
        <translation>Transfery okresu</translation>
    </message>
    <message>
        <source>How many transfers the period holds, and from when to when</source>
        <translation>Ile transferów obejmuje okres i od kiedy do kiedy</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>What each bar of the chart counts: a day, week, month or year</source>
        <translation>Co liczy każdy słupek wykresu: dzień, tydzień, miesiąc lub rok</translation>
    </message>
    <message>
        <source>Chart&apos;s user</source>
        <translation>Użytkownik wykresu</translation>
    </message>
    <message>
        <source>Whose transfers the chart shows</source>
        <translation>Czyje transfery pokazuje wykres</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Megabytes uploaded and downloaded per step; a click on a bar narrows the period to it</source>
        <translation>Megabajty wysłane i pobrane na krok; kliknięcie słupka zawęża do niego okres</translation>
    </message>
    <message>
        <source>Shows only the users whose nickname holds the text</source>
        <translation>Pokazuje tylko użytkowników, których nick zawiera tekst</translation>
    </message>
    <message>
        <source>Export users</source>
        <translation>Eksportuj użytkowników</translation>
    </message>
    <message>
        <source>Writes the users shown to a CSV or JSON file</source>
        <translation>Zapisuje pokazanych użytkowników do pliku CSV lub JSON</translation>
    </message>
    <message>
        <source>File&apos;s users</source>
        <translation>Użytkownicy pliku</translation>
    </message>
    <message>
        <source>The file whose takers are shown</source>
        <translation>Plik, którego odbiorcy są pokazani</translation>
    </message>
    <message>
        <source>Shows every user of the period again</source>
        <translation>Znów pokazuje wszystkich użytkowników okresu</translation>
    </message>
    <message>
        <source>Users of the period</source>
        <translation>Użytkownicy okresu</translation>
    </message>
    <message>
        <source>Each user with their megabytes, ratio, transfers and first and last day in the period; selecting one shows their bars</source>
        <translation>Każdy użytkownik z megabajtami, stosunkiem, transferami oraz pierwszym i ostatnim dniem w okresie; wybranie go pokazuje jego słupki</translation>
    </message>
    <message>
        <source>Shows only the files whose name holds the text</source>
        <translation>Pokazuje tylko pliki, których nazwa zawiera tekst</translation>
    </message>
    <message>
        <source>Export files</source>
        <translation>Eksportuj pliki</translation>
    </message>
    <message>
        <source>Writes the files shown to a CSV or JSON file</source>
        <translation>Zapisuje pokazane pliki do pliku CSV lub JSON</translation>
    </message>
    <message>
        <source>Files uploaded in the period</source>
        <translation>Pliki wysłane w okresie</translation>
    </message>
    <message>
        <source>Each file with its size, transfers, users, megabytes sent and last day</source>
        <translation>Każdy plik z rozmiarem, transferami, użytkownikami, wysłanymi megabajtami i ostatnim dniem</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>How many users and files are shown</source>
        <translation>Ilu użytkowników i ile plików pokazano</translation>
    </message>
    <message>
        <source>%1 transfers from %2 to %3</source>
        <translation>Transfery: %1, od %2 do %3</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>Transfery: %1</translation>
    </message>
    <message>
        <source>%1 lines, %2 distinct files</source>
        <translation>Wiersze: %1, różne pliki: %2</translation>
    </message>
    <message>
        <source>Megabytes per day, all users</source>
        <translation>Megabajty na dzień, wszyscy użytkownicy</translation>
    </message>
    <message>
        <source>Megabytes per day with %1</source>
        <translation>Megabajty na dzień z %1</translation>
    </message>
    <message>
        <source>Megabytes per week, all users</source>
        <translation>Megabajty na tydzień, wszyscy użytkownicy</translation>
    </message>
    <message>
        <source>Megabytes per week with %1</source>
        <translation>Megabajty na tydzień z %1</translation>
    </message>
    <message>
        <source>Megabytes per month, all users</source>
        <translation>Megabajty na miesiąc, wszyscy użytkownicy</translation>
    </message>
    <message>
        <source>Megabytes per month with %1</source>
        <translation>Megabajty na miesiąc z %1</translation>
    </message>
    <message>
        <source>Megabytes per year, all users</source>
        <translation>Megabajty na rok, wszyscy użytkownicy</translation>
    </message>
    <message>
        <source>Megabytes per year with %1</source>
        <translation>Megabajty na rok z %1</translation>
    </message>
    <message>
        <source>Showing %1 of %2 users and %3 of %4 files. %5 lines not understood in the whole load.</source>
        <translation>Pokazano użytkowników: %1 z %2, plików: %3 z %4. Niezrozumiane wiersze w całym wczytaniu: %5.</translation>
    </message>
    <message>
        <source>Who took %1</source>
        <translation>Kto pobrał %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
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
        <translation>Lista użytkowników</translation>
    </message>
    <message>
        <source>A magnificent frame, if i do say so sir.</source>
        <translation>Wspaniała ramka, jeśli wolno mi tak rzec.</translation>
    </message>
    <message>
        <source>A fine list of users indeed. Right click to explore vast treasures!</source>
        <translation>Zacna lista użytkowników. Prawy klik odkrywa nieprzebrane skarby!</translation>
    </message>
    <message>
        <source>User Statistics</source>
        <translation>Statystyki użytkownika</translation>
    </message>
    <message>
        <source>A frame that can stand the test of time.</source>
        <translation>Ramka, która przetrwa próbę czasu.</translation>
    </message>
    <message>
        <source>Have  at you!</source>
        <translation>Brońcie się!</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>The Hurt Locker resides in here.</source>
        <translation>Tu mieszka „The Hurt Locker”.</translation>
    </message>
    <message>
        <source>Total Statistics</source>
        <translation>Statystyki ogółem</translation>
    </message>
    <message>
        <source>Another sturdy frame.</source>
        <translation>Kolejna solidna ramka.</translation>
    </message>
    <message>
        <source>Impressive, no?</source>
        <translation>Imponujące, prawda?</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Generuj</translation>
    </message>
    <message>
        <source>Click if you please.</source>
        <translation>Proszę kliknąć, łaskawie.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Welcome to a world of pain!</source>
        <translation>Witaj w świecie bólu!</translation>
    </message>
    <message>
        <source>I can&apos;t find anything to do with this space, maybe...nah, or...nah, oh it looks like I have run out.</source>
        <translation>Nie wiem, co tu wstawić, może... nie, albo... nie, o, chyba skończyło się miejsce.</translation>
    </message>
    <message>
        <source>Show skipped lines...</source>
        <translation>Pominięte wiersze...</translation>
    </message>
    <message>
        <source>The lines not understood, each with its reason</source>
        <translation>Niezrozumiane wiersze, każdy z przyczyną</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Lista użytkowników</translation>
    </message>
    <message>
        <source>Every user of the loaded logs</source>
        <translation>Wszyscy użytkownicy wczytanych dzienników</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Each user with the megabytes uploaded to and downloaded from them. Select a user to see their figures; the menu key sorts by the current column.</source>
        <translation>Każdy użytkownik z megabajtami wysłanymi do niego i pobranymi od niego. Wybierz użytkownika, aby zobaczyć jego liczby; klawisz menu sortuje według bieżącej kolumny.</translation>
    </message>
    <message>
        <source>User statistics</source>
        <translation>Statystyki użytkownika</translation>
    </message>
    <message>
        <source>The selected user&apos;s figures</source>
        <translation>Liczby wybranego użytkownika</translation>
    </message>
    <message>
        <source>Selected user&apos;s figures</source>
        <translation>Liczby wybranego użytkownika</translation>
    </message>
    <message>
        <source>Megabytes, files, file lists, average speed and time of the selected user, uploaded and downloaded</source>
        <translation>Megabajty, pliki, listy plików, średnia prędkość i czas wybranego użytkownika, wysłane i pobrane</translation>
    </message>
    <message>
        <source>View files</source>
        <translation>Pokaż pliki</translation>
    </message>
    <message>
        <source>Lists the files of the selected user</source>
        <translation>Wyświetla pliki wybranego użytkownika</translation>
    </message>
    <message>
        <source>Total statistics</source>
        <translation>Statystyki ogółem</translation>
    </message>
    <message>
        <source>The figures of all users together</source>
        <translation>Liczby wszystkich użytkowników razem</translation>
    </message>
    <message>
        <source>Totals of all users</source>
        <translation>Sumy wszystkich użytkowników</translation>
    </message>
    <message>
        <source>Megabytes, files, ratio, file lists, average speed, time and number of users, uploaded and downloaded</source>
        <translation>Megabajty, pliki, stosunek, listy plików, średnia prędkość, czas i liczba użytkowników, wysłane i pobrane</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Chooses a log folder and loads it</source>
        <translation>Wybiera folder dzienników i wczytuje go</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Kończy program</translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>O autorze</translation>
    </message>
    <message>
        <source>A note and the author&apos;s mail address</source>
        <translation>Notka i adres e-mail autora</translation>
    </message>
    <message>
        <source>Mail the author</source>
        <translation>Napisz do autora</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>Pisze e-mail do autora</translation>
    </message>
    <message>
        <source>Load summary</source>
        <translation>Podsumowanie wczytania</translation>
    </message>
    <message>
        <source>What the last load read and passed over</source>
        <translation>Co ostatnie wczytanie odczytało i pominęło</translation>
    </message>
    <message>
        <source>Show skipped lines</source>
        <translation>Pokaż pominięte wiersze</translation>
    </message>
    <message>
        <source>Lists the lines that were not understood, each with its reason</source>
        <translation>Wyświetla niezrozumiane wiersze, każdy z przyczyną</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nowe okno</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historia...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Sortuj rosnąco</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Sortuj malejąco</translation>
    </message>
    <message>
        <source>Locate DC++ Log Files</source>
        <translation>Znajdź dzienniki DC++</translation>
    </message>
    <message>
        <source>This window has read its folder. File &gt; New Window opens another.</source>
        <translation>To okno odczytało już swój folder. Plik &gt; Nowe okno otwiera kolejny.</translation>
    </message>
    <message>
        <source>Counting the transfers of every day for History...</source>
        <translation>Liczenie transferów z każdego dnia dla historii...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>History could not be counted: not enough memory.</source>
        <translation>Nie udało się policzyć historii: za mało pamięci.</translation>
    </message>
</context>
<context>
    <name>brimwold::frmSkippedLines</name>
    <message>
        <source>Lines Not Understood</source>
        <translation>Niezrozumiane wiersze</translation>
    </message>
    <message>
        <source>Right click to copy or sort.</source>
        <translation>Prawy klik, by kopiować lub sortować.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Przyczyna</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>How many lines were not understood</source>
        <translation>Ile wierszy nie zrozumiano</translation>
    </message>
    <message>
        <source>Lines not understood</source>
        <translation>Niezrozumiane wiersze</translation>
    </message>
    <message>
        <source>Each line with its log, line number, reason and text</source>
        <translation>Każdy wiersz z dziennikiem, numerem, przyczyną i tekstem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Closes the list</source>
        <translation>Zamyka listę</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Sortuj rosnąco</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Sortuj malejąco</translation>
    </message>
    <message>
        <source>%1 line not understood.</source>
        <translation>Niezrozumiane wiersze: %1.</translation>
    </message>
    <message>
        <source>%1 lines not understood.</source>
        <translation>Niezrozumiane wiersze: %1.</translation>
    </message>
    <message>
        <source> The first %1 of each log are listed.</source>
        <translation> Wymieniono pierwsze %1 z każdego dziennika.</translation>
    </message>
</context>
<context>
    <name>brimwold::frmSplash</name>
    <message>
        <source>FOOL! You have opened pandora&apos;s box!</source>
        <translation>GŁUPCZE! Otworzyłeś puszkę Pandory!</translation>
    </message>
    <message>
        <source>Brimwold</source>
        <translation>Brimwold</translation>
    </message>
    <message>
        <source>The program is starting; type any key to end it</source>
        <translation>Program się uruchamia; dowolny klawisz go kończy</translation>
    </message>
</context>
<context>
    <name>brimwold::frmUserFiles</name>
    <message>
        <source>File List</source>
        <translation>Lista plików</translation>
    </message>
    <message>
        <source>Yes, a good frame.</source>
        <translation>Tak, dobra ramka.</translation>
    </message>
    <message>
        <source>Ah, a list of files, good find sir.</source>
        <translation>Ach, lista plików, dobre znalezisko.</translation>
    </message>
    <message>
        <source>Uploads</source>
        <translation>Wysłane</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Perform a selection.</source>
        <translation>Dokonaj wyboru.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>A perfectly normal looking close button... OR IS IT!</source>
        <translation>Zupełnie zwyczajny z wyglądu przycisk zamykania... A MOŻE NIE!</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Sortuj rosnąco</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Sortuj malejąco</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Lista plików</translation>
    </message>
    <message>
        <source>The files of the user the window names</source>
        <translation>Pliki użytkownika wymienionego w tytule okna</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Each upload or download with its size, time taken, speed, date and time; the menu key sorts by the current column</source>
        <translation>Każde wysłanie lub pobranie z rozmiarem, czasem trwania, prędkością, datą i godziną; klawisz menu sortuje według bieżącej kolumny</translation>
    </message>
    <message>
        <source>Uploads or downloads</source>
        <translation>Wysłane lub pobrane</translation>
    </message>
    <message>
        <source>Which of the user&apos;s transfers are listed</source>
        <translation>Które transfery użytkownika są wymienione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Closes the file list</source>
        <translation>Zamyka listę plików</translation>
    </message>
    <message>
        <source>%1&apos;s File List</source>
        <translation>Pliki użytkownika %1</translation>
    </message>
</context>
<context>
    <name>brimwold::pictures</name>
    <message>
        <source>Direct Connect transfer statistics</source>
        <translation>Statystyki transferów Direct Connect</translation>
    </message>
</context>
<context>
    <name>grid_texts</name>
    <message>
        <source>N/A</source>
        <translation>b/d</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Wysłane</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Total MB</source>
        <translation>MB razem</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>MyList</source>
        <translation>MyList</translation>
    </message>
    <message>
        <source>Average kB/s</source>
        <translation>Śr. kB/s</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Stosunek</translation>
    </message>
    <message>
        <source>No. Users</source>
        <translation>Użytk.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Time Taken</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Speed kB/s</source>
        <translation>kB/s</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godz.</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Uploaded Mb</source>
        <translation>Wysł. MB</translation>
    </message>
    <message>
        <source>Downloaded Mb</source>
        <translation>Pobr. MB</translation>
    </message>
</context>
<context>
    <name>import_summary</name>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as chosen</source>
        <translation>wiersze spoza UTF-8 odczytane w stronie kodowej %1, zgodnie z wyborem</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as the translation&apos;s words show</source>
        <translation>wiersze spoza UTF-8 odczytane w stronie kodowej %1, jak wskazują słowa tłumaczenia</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as nicknames also written in UTF-8 show</source>
        <translation>wiersze spoza UTF-8 odczytane w stronie kodowej %1, jak wskazują nicki zapisane także w UTF-8</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as the letters of the names show</source>
        <translation>wiersze spoza UTF-8 odczytane w stronie kodowej %1, jak wskazują litery nazw</translation>
    </message>
    <message>
        <source>code page %1 guessed; choose another with --codepage or in the folder chooser</source>
        <translation>strona kodowa %1 zgadnięta; inną wybierz przez --codepage lub przy wyborze folderu</translation>
    </message>
    <message>
        <source>upload</source>
        <translation>wysyłania</translation>
    </message>
    <message>
        <source>download</source>
        <translation>pobierania</translation>
    </message>
    <message>
        <source>%1 %2 logs</source>
        <translation>dzienniki %2: %1</translation>
    </message>
    <message>
        <source>%1 is not read: it repeats the downloads as whole files</source>
        <translation>%1 nie jest czytany: powtarza pobrania jako całe pliki</translation>
    </message>
    <message>
        <source>%1 and %2 are not read: they repeat the downloads as whole files</source>
        <translation>%1 i %2 nie są czytane: powtarzają pobrania jako całe pliki</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>read %1: %2%3%4</source>
        <translation>odczytano %1: %2%3%4</translation>
    </message>
    <message>
        <source>read %1, not %2</source>
        <translation>odczytano %1, nie %2</translation>
    </message>
    <message>
        <source>the custom %1 format has no %2; its lines are read with the built-in layouts</source>
        <translation>własny format %1 nie ma %2; jego wiersze są czytane wbudowanymi wzorami</translation>
    </message>
    <message>
        <source>lines read in the custom %1 format of %2</source>
        <translation>wiersze odczytane we własnym formacie %1 z %2</translation>
    </message>
    <message>
        <source>no line matched the custom %1 format of %2</source>
        <translation>żaden wiersz nie pasował do własnego formatu %1 z %2</translation>
    </message>
    <message>
        <source>the custom %1 format cannot be read (%2); its lines are read with the built-in layouts</source>
        <translation>własnego formatu %1 nie da się odczytać (%2); jego wiersze są czytane wbudowanymi wzorami</translation>
    </message>
    <message>
        <source>%1 changed while it was read; the figures may be incomplete</source>
        <translation>%1 zmienił się podczas czytania; liczby mogą być niepełne</translation>
    </message>
    <message>
        <source>%1 passed over: %2</source>
        <translation>%1 pominięty: %2</translation>
    </message>
    <message>
        <source>no log</source>
        <translation>brak dziennika</translation>
    </message>
    <message numerus="yes">
        <source>%1 transfers</source>
        <translation>
            <numerusform>%1 transfer</numerusform>
            <numerusform>%1 transfery</numerusform>
            <numerusform>%1 transferów</numerusform>
        </translation>
    </message>
    <message>
        <source> read from </source>
        <translation> odczytane z </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines</source>
        <translation>
            <numerusform>%1 wiersz</numerusform>
            <numerusform>%1 wiersze</numerusform>
            <numerusform>%1 wierszy</numerusform>
        </translation>
    </message>
    <message>
        <source> not understood</source>
        <translation> niezrozumiane</translation>
    </message>
    <message>
        <source>%1 finished-download logs, %2 ... %3, are not read: they repeat the downloads as whole files</source>
        <translation>dzienniki ukończonych pobrań (%1), %2 ... %3, nie są czytane: powtarzają pobrania jako całe pliki</translation>
    </message>
</context>
<context>
    <name>skip_reason</name>
    <message>
        <source>too short for a transfer</source>
        <translation>za krótki na transfer</translation>
    </message>
    <message>
        <source>no date and time at the start</source>
        <translation>brak daty i godziny na początku</translation>
    </message>
    <message>
        <source>no duration at the end</source>
        <translation>brak czasu trwania na końcu</translation>
    </message>
    <message>
        <source>no speed, or an unknown speed unit</source>
        <translation>brak prędkości lub nieznana jednostka</translation>
    </message>
    <message>
        <source>no size field</source>
        <translation>brak pola rozmiaru</translation>
    </message>
    <message>
        <source>size not a number</source>
        <translation>rozmiar nie jest liczbą</translation>
    </message>
    <message>
        <source>no marker of this log&apos;s direction</source>
        <translation>brak znacznika kierunku tego dziennika</translation>
    </message>
    <message>
        <source>no nickname</source>
        <translation>brak nicka</translation>
    </message>
    <message>
        <source>implausible number</source>
        <translation>nieprawdopodobna liczba</translation>
    </message>
    <message>
        <source>line too long (over 1 MiB)</source>
        <translation>wiersz za długi (ponad 1 MiB)</translation>
    </message>
</context>
</TS>
