<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ImportMessage</name>
    <message>
        <source>Uploads.log Not Found</source>
        <translation>Uploads.log nicht gefunden</translation>
    </message>
    <message>
        <source>Only Downloads.log will be processed

Continue? What say you?</source>
        <translation>Nur Downloads.log wird verarbeitet

Weiter? Was meinen Sie?</translation>
    </message>
    <message>
        <source>Downloads.log Not Found</source>
        <translation>Downloads.log nicht gefunden</translation>
    </message>
    <message>
        <source>Only Uploads.log will be processed.

A decision is required!</source>
        <translation>Nur Uploads.log wird verarbeitet.

Eine Entscheidung ist gefragt!</translation>
    </message>
    <message>
        <source>DC++ Logs Not Present</source>
        <translation>Keine DC++-Protokolle</translation>
    </message>
    <message>
        <source>Impetuous Fool! You have selected
a directory containing no logs!</source>
        <translation>Ungestümer Narr! Sie haben einen Ordner
ohne Protokolle gewählt!</translation>
    </message>
    <message>
        <source>Cannot Read Log</source>
        <translation>Protokoll nicht lesbar</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>The log %1 could not be read:
%2</source>
        <translation>Das Protokoll %1 konnte nicht gelesen werden:
%2</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: Ordner existiert nicht</translation>
    </message>
</context>
<context>
    <name>brimwold::DateField</name>
    <message>
        <source>Not a date: type it as 2010-06-15</source>
        <translation>Kein Datum: als 2010-06-15 eingeben</translation>
    </message>
    <message>
        <source>A date, as 2010-06-15</source>
        <translation>Ein Datum, etwa 2010-06-15</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the date from</source>
        <translation>Öffnet einen Kalender zur Wahl des Datums</translation>
    </message>
    <message>
        <source>Pick the date from a calendar (Alt+Down)</source>
        <translation>Datum im Kalender wählen (Alt+Unten)</translation>
    </message>
</context>
<context>
    <name>brimwold::FolderBrowser</name>
    <message>
        <source>Type or paste a folder</source>
        <translation>Ordner eingeben oder einfügen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The folders of this computer; choose the one that holds the logs</source>
        <translation>Die Ordner dieses Computers; wählen Sie den mit den Protokollen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The chosen folder&apos;s path; type or paste one</source>
        <translation>Pfad des gewählten Ordners; eingeben oder einfügen</translation>
    </message>
    <message>
        <source>Logs found</source>
        <translation>Gefundene Protokolle</translation>
    </message>
    <message>
        <source>The clients&apos; log folders of this user; one click chooses one</source>
        <translation>Die Protokollordner der Clients dieses Benutzers; ein Klick wählt einen</translation>
    </message>
    <message>
        <source>Chosen folder</source>
        <translation>Gewählter Ordner</translation>
    </message>
    <message>
        <source>The code page of logs written before the clients wrote UTF-8</source>
        <translation>Die Codepage der Protokolle aus der Zeit vor UTF-8</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>1250 Central European</source>
        <translation>1250 Mitteleuropäisch</translation>
    </message>
    <message>
        <source>1251 Cyrillic</source>
        <translation>1251 Kyrillisch</translation>
    </message>
    <message>
        <source>1252 Western</source>
        <translation>1252 Westeuropäisch</translation>
    </message>
    <message>
        <source>1253 Greek</source>
        <translation>1253 Griechisch</translation>
    </message>
    <message>
        <source>1254 Turkish</source>
        <translation>1254 Türkisch</translation>
    </message>
    <message>
        <source>Old logs&apos; &amp;code page:</source>
        <translation>&amp;Codepage alter Protokolle:</translation>
    </message>
    <message>
        <source>No client logs found in the usual folders. The clients write no logs until logging is switched on, under Settings &gt; Logs.</source>
        <translation>In den üblichen Ordnern wurden keine Client-Protokolle gefunden. Die Clients schreiben erst Protokolle, wenn dies unter Einstellungen &gt; Protokolle eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Logs found:</source>
        <translation>Gefundene Protokolle:</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Ordner existiert nicht</translation>
    </message>
</context>
<context>
    <name>brimwold::FolderLoad</name>
    <message>
        <source>Reading the logs in %1</source>
        <translation>Protokolle in %1 werden gelesen</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
</context>
<context>
    <name>brimwold::HistoryChart</name>
    <message>
        <source>MB uploaded</source>
        <translation>MB hochgeladen</translation>
    </message>
    <message>
        <source>MB downloaded</source>
        <translation>MB heruntergeladen</translation>
    </message>
    <message>
        <source>%1
%2 MB up in %3 transfers
%4 MB down in %5 transfers</source>
        <translation>%1
%2 MB hoch in %3 Übertragungen
%4 MB herunter in %5 Übertragungen</translation>
    </message>
    <message>
        <source>No transfers in this period</source>
        <translation>Keine Übertragungen in diesem Zeitraum</translation>
    </message>
</context>
<context>
    <name>brimwold::HistoryRows</name>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>MB up</source>
        <translation>MB hoch</translation>
    </message>
    <message>
        <source>MB down</source>
        <translation>MB runter</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Files up</source>
        <translation>Dateien hoch</translation>
    </message>
    <message>
        <source>Files down</source>
        <translation>Dateien runter</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Size MB</source>
        <translation>Größe MB</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Übertragungen</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>MB sent</source>
        <translation>MB gesendet</translation>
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
        <translation>Mr Quenby, Sir!</translation>
    </message>
    <message>
        <source>Buffoon!</source>
        <translation>Hanswurst!</translation>
    </message>
    <message>
        <source>BAM!</source>
        <translation>BAM!</translation>
    </message>
    <message>
        <source>About Brimwold</source>
        <translation>Über Brimwold</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation>Das Bild des Programms</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
</context>
<context>
    <name>brimwold::frmHistory</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;JSON files (*.json)</source>
        <translation>CSV-Dateien (*.csv);;JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Dates below</source>
        <translation>Daten unten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Return to the period before the last click on a bar</source>
        <translation>Zurück zum Zeitraum vor dem letzten Klick auf einen Balken</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <translation>&amp;Schritt:</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Search nicknames</source>
        <translation>Nicknames suchen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Alle Benutzer</translation>
    </message>
    <message>
        <source>Files uploaded</source>
        <translation>Hochgeladene Dateien</translation>
    </message>
    <message>
        <source>Search file names</source>
        <translation>Dateinamen suchen</translation>
    </message>
    <message>
        <source>Who took this file</source>
        <translation>Wer hat diese Datei geholt</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>A period counted back from the newest transfer, or the dates below</source>
        <translation>Ein Zeitraum, rückwärts ab der neuesten Übertragung, oder die Daten unten</translation>
    </message>
    <message>
        <source>The period&apos;s first day, as 2010-06-15</source>
        <translation>Der erste Tag des Zeitraums, etwa 2010-06-15</translation>
    </message>
    <message>
        <source>The period&apos;s last day, as 2010-06-15</source>
        <translation>Der letzte Tag des Zeitraums, etwa 2010-06-15</translation>
    </message>
    <message>
        <source>Returns to the period before the last click on a bar</source>
        <translation>Kehrt zum Zeitraum vor dem letzten Klick auf einen Balken zurück</translation>
    </message>
    <message>
        <source>Period&apos;s transfers</source>
        <translation>Übertragungen des Zeitraums</translation>
    </message>
    <message>
        <source>How many transfers the period holds, and from when to when</source>
        <translation>Wie viele Übertragungen der Zeitraum enthält, und von wann bis wann</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>What each bar of the chart counts: a day, week, month or year</source>
        <translation>Was jeder Balken zählt: einen Tag, eine Woche, einen Monat oder ein Jahr</translation>
    </message>
    <message>
        <source>Chart&apos;s user</source>
        <translation>Benutzer der Grafik</translation>
    </message>
    <message>
        <source>Whose transfers the chart shows</source>
        <translation>Wessen Übertragungen die Grafik zeigt</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Megabytes uploaded and downloaded per step; a click on a bar narrows the period to it</source>
        <translation>Hoch- und heruntergeladene Megabytes je Schritt; ein Klick auf einen Balken grenzt den Zeitraum darauf ein</translation>
    </message>
    <message>
        <source>Shows only the users whose nickname holds the text</source>
        <translation>Zeigt nur die Benutzer, deren Nickname den Text enthält</translation>
    </message>
    <message>
        <source>Export users</source>
        <translation>Benutzer exportieren</translation>
    </message>
    <message>
        <source>Writes the users shown to a CSV or JSON file</source>
        <translation>Schreibt die gezeigten Benutzer in eine CSV- oder JSON-Datei</translation>
    </message>
    <message>
        <source>File&apos;s users</source>
        <translation>Benutzer der Datei</translation>
    </message>
    <message>
        <source>The file whose takers are shown</source>
        <translation>Die Datei, deren Abnehmer gezeigt werden</translation>
    </message>
    <message>
        <source>Shows every user of the period again</source>
        <translation>Zeigt wieder alle Benutzer des Zeitraums</translation>
    </message>
    <message>
        <source>Users of the period</source>
        <translation>Benutzer des Zeitraums</translation>
    </message>
    <message>
        <source>Each user with their megabytes, ratio, transfers and first and last day in the period; selecting one shows their bars</source>
        <translation>Jeder Benutzer mit Megabytes, Verhältnis, Übertragungen und erstem und letztem Tag im Zeitraum; die Auswahl eines Benutzers zeigt seine Balken</translation>
    </message>
    <message>
        <source>Shows only the files whose name holds the text</source>
        <translation>Zeigt nur die Dateien, deren Name den Text enthält</translation>
    </message>
    <message>
        <source>Export files</source>
        <translation>Dateien exportieren</translation>
    </message>
    <message>
        <source>Writes the files shown to a CSV or JSON file</source>
        <translation>Schreibt die gezeigten Dateien in eine CSV- oder JSON-Datei</translation>
    </message>
    <message>
        <source>Files uploaded in the period</source>
        <translation>Im Zeitraum hochgeladene Dateien</translation>
    </message>
    <message>
        <source>Each file with its size, transfers, users, megabytes sent and last day</source>
        <translation>Jede Datei mit Größe, Übertragungen, Benutzern, gesendeten Megabytes und letztem Tag</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>How many users and files are shown</source>
        <translation>Wie viele Benutzer und Dateien gezeigt werden</translation>
    </message>
    <message>
        <source>%1 transfers from %2 to %3</source>
        <translation>%1 Übertragungen vom %2 bis %3</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 Übertragungen</translation>
    </message>
    <message>
        <source>%1 lines, %2 distinct files</source>
        <translation>%1 Zeilen, %2 verschiedene Dateien</translation>
    </message>
    <message>
        <source>Megabytes per day, all users</source>
        <translation>Megabytes pro Tag, alle Benutzer</translation>
    </message>
    <message>
        <source>Megabytes per day with %1</source>
        <translation>Megabytes pro Tag mit %1</translation>
    </message>
    <message>
        <source>Megabytes per week, all users</source>
        <translation>Megabytes pro Woche, alle Benutzer</translation>
    </message>
    <message>
        <source>Megabytes per week with %1</source>
        <translation>Megabytes pro Woche mit %1</translation>
    </message>
    <message>
        <source>Megabytes per month, all users</source>
        <translation>Megabytes pro Monat, alle Benutzer</translation>
    </message>
    <message>
        <source>Megabytes per month with %1</source>
        <translation>Megabytes pro Monat mit %1</translation>
    </message>
    <message>
        <source>Megabytes per year, all users</source>
        <translation>Megabytes pro Jahr, alle Benutzer</translation>
    </message>
    <message>
        <source>Megabytes per year with %1</source>
        <translation>Megabytes pro Jahr mit %1</translation>
    </message>
    <message>
        <source>Showing %1 of %2 users and %3 of %4 files. %5 lines not understood in the whole load.</source>
        <translation>%1 von %2 Benutzern und %3 von %4 Dateien gezeigt. %5 Zeilen der ganzen Ladung nicht verstanden.</translation>
    </message>
    <message>
        <source>Who took %1</source>
        <translation>Wer hat %1 geholt</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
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
        <translation>Benutzerliste</translation>
    </message>
    <message>
        <source>A magnificent frame, if i do say so sir.</source>
        <translation>Ein prächtiger Rahmen, wenn ich das sagen darf, Sir.</translation>
    </message>
    <message>
        <source>A fine list of users indeed. Right click to explore vast treasures!</source>
        <translation>Wahrlich eine feine Benutzerliste. Rechtsklick für unermessliche Schätze!</translation>
    </message>
    <message>
        <source>User Statistics</source>
        <translation>Benutzerstatistik</translation>
    </message>
    <message>
        <source>A frame that can stand the test of time.</source>
        <translation>Ein Rahmen, der jeder Zeit trotzt.</translation>
    </message>
    <message>
        <source>Have  at you!</source>
        <translation>Nehmt das!</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>The Hurt Locker resides in here.</source>
        <translation>Hier wohnt „Tödliches Kommando“.</translation>
    </message>
    <message>
        <source>Total Statistics</source>
        <translation>Gesamtstatistik</translation>
    </message>
    <message>
        <source>Another sturdy frame.</source>
        <translation>Noch ein stabiler Rahmen.</translation>
    </message>
    <message>
        <source>Impressive, no?</source>
        <translation>Beeindruckend, nicht wahr?</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Erstellen</translation>
    </message>
    <message>
        <source>Click if you please.</source>
        <translation>Klicken Sie, wenn&apos;s beliebt.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Welcome to a world of pain!</source>
        <translation>Willkommen in einer Welt voller Schmerz!</translation>
    </message>
    <message>
        <source>I can&apos;t find anything to do with this space, maybe...nah, or...nah, oh it looks like I have run out.</source>
        <translation>Mir fällt für diesen Platz nichts ein, vielleicht... nee, oder... nee, oh, er ist wohl voll.</translation>
    </message>
    <message>
        <source>Show skipped lines...</source>
        <translation>Übersprungene Zeilen...</translation>
    </message>
    <message>
        <source>The lines not understood, each with its reason</source>
        <translation>Die nicht verstandenen Zeilen, jede mit ihrem Grund</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Benutzerliste</translation>
    </message>
    <message>
        <source>Every user of the loaded logs</source>
        <translation>Alle Benutzer der geladenen Protokolle</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Each user with the megabytes uploaded to and downloaded from them. Select a user to see their figures; the menu key sorts by the current column.</source>
        <translation>Jeder Benutzer mit den zu ihm hoch- und von ihm heruntergeladenen Megabytes. Wählen Sie einen Benutzer für seine Zahlen; die Menütaste sortiert nach der aktuellen Spalte.</translation>
    </message>
    <message>
        <source>User statistics</source>
        <translation>Benutzerstatistik</translation>
    </message>
    <message>
        <source>The selected user&apos;s figures</source>
        <translation>Die Zahlen des gewählten Benutzers</translation>
    </message>
    <message>
        <source>Selected user&apos;s figures</source>
        <translation>Zahlen des gewählten Benutzers</translation>
    </message>
    <message>
        <source>Megabytes, files, file lists, average speed and time of the selected user, uploaded and downloaded</source>
        <translation>Megabytes, Dateien, Dateilisten, mittlere Geschwindigkeit und Zeit des gewählten Benutzers, hoch- und heruntergeladen</translation>
    </message>
    <message>
        <source>View files</source>
        <translation>Dateien zeigen</translation>
    </message>
    <message>
        <source>Lists the files of the selected user</source>
        <translation>Listet die Dateien des gewählten Benutzers</translation>
    </message>
    <message>
        <source>Total statistics</source>
        <translation>Gesamtstatistik</translation>
    </message>
    <message>
        <source>The figures of all users together</source>
        <translation>Die Zahlen aller Benutzer zusammen</translation>
    </message>
    <message>
        <source>Totals of all users</source>
        <translation>Summen aller Benutzer</translation>
    </message>
    <message>
        <source>Megabytes, files, ratio, file lists, average speed, time and number of users, uploaded and downloaded</source>
        <translation>Megabytes, Dateien, Verhältnis, Dateilisten, mittlere Geschwindigkeit, Zeit und Zahl der Benutzer, hoch- und heruntergeladen</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Chooses a log folder and loads it</source>
        <translation>Wählt einen Protokollordner und lädt ihn</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>Über den Autor</translation>
    </message>
    <message>
        <source>A note and the author&apos;s mail address</source>
        <translation>Eine Notiz und die Mailadresse des Autors</translation>
    </message>
    <message>
        <source>Mail the author</source>
        <translation>Dem Autor mailen</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>Schreibt dem Autor eine Mail</translation>
    </message>
    <message>
        <source>Load summary</source>
        <translation>Zusammenfassung der Ladung</translation>
    </message>
    <message>
        <source>What the last load read and passed over</source>
        <translation>Was die letzte Ladung gelesen und übergangen hat</translation>
    </message>
    <message>
        <source>Show skipped lines</source>
        <translation>Übersprungene Zeilen zeigen</translation>
    </message>
    <message>
        <source>Lists the lines that were not understood, each with its reason</source>
        <translation>Listet die nicht verstandenen Zeilen, jede mit ihrem Grund</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>Locate DC++ Log Files</source>
        <translation>DC++-Protokolle suchen</translation>
    </message>
    <message>
        <source>This window has read its folder. File &gt; New Window opens another.</source>
        <translation>Dieses Fenster hat seinen Ordner gelesen. Datei &gt; Neues Fenster öffnet einen weiteren.</translation>
    </message>
    <message>
        <source>Counting the transfers of every day for History...</source>
        <translation>Übertragungen je Tag für den Verlauf werden gezählt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>History could not be counted: not enough memory.</source>
        <translation>Der Verlauf konnte nicht gezählt werden: zu wenig Speicher.</translation>
    </message>
</context>
<context>
    <name>brimwold::frmSkippedLines</name>
    <message>
        <source>Lines Not Understood</source>
        <translation>Nicht verstandene Zeilen</translation>
    </message>
    <message>
        <source>Right click to copy or sort.</source>
        <translation>Rechtsklick zum Kopieren oder Sortieren.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>How many lines were not understood</source>
        <translation>Wie viele Zeilen nicht verstanden wurden</translation>
    </message>
    <message>
        <source>Lines not understood</source>
        <translation>Nicht verstandene Zeilen</translation>
    </message>
    <message>
        <source>Each line with its log, line number, reason and text</source>
        <translation>Jede Zeile mit Protokoll, Zeilennummer, Grund und Text</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the list</source>
        <translation>Schließt die Liste</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>%1 line not understood.</source>
        <translation>%1 Zeile nicht verstanden.</translation>
    </message>
    <message>
        <source>%1 lines not understood.</source>
        <translation>%1 Zeilen nicht verstanden.</translation>
    </message>
    <message>
        <source> The first %1 of each log are listed.</source>
        <translation> Die ersten %1 jedes Protokolls sind aufgeführt.</translation>
    </message>
</context>
<context>
    <name>brimwold::frmSplash</name>
    <message>
        <source>FOOL! You have opened pandora&apos;s box!</source>
        <translation>NARR! Sie haben die Büchse der Pandora geöffnet!</translation>
    </message>
    <message>
        <source>Brimwold</source>
        <translation>Brimwold</translation>
    </message>
    <message>
        <source>The program is starting; type any key to end it</source>
        <translation>Das Programm startet; eine beliebige Taste beendet es</translation>
    </message>
</context>
<context>
    <name>brimwold::frmUserFiles</name>
    <message>
        <source>File List</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>Yes, a good frame.</source>
        <translation>Ja, ein guter Rahmen.</translation>
    </message>
    <message>
        <source>Ah, a list of files, good find sir.</source>
        <translation>Ah, eine Dateiliste, guter Fund, Sir.</translation>
    </message>
    <message>
        <source>Uploads</source>
        <translation>Uploads</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Perform a selection.</source>
        <translation>Treffen Sie eine Wahl.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>A perfectly normal looking close button... OR IS IT!</source>
        <translation>Ein ganz normal aussehender Schließen-Knopf... ODER?!</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <source>The files of the user the window names</source>
        <translation>Die Dateien des Benutzers, den das Fenster nennt</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Each upload or download with its size, time taken, speed, date and time; the menu key sorts by the current column</source>
        <translation>Jeder Up- oder Download mit Größe, Dauer, Geschwindigkeit, Datum und Uhrzeit; die Menütaste sortiert nach der aktuellen Spalte</translation>
    </message>
    <message>
        <source>Uploads or downloads</source>
        <translation>Uploads oder Downloads</translation>
    </message>
    <message>
        <source>Which of the user&apos;s transfers are listed</source>
        <translation>Welche Übertragungen des Benutzers aufgeführt sind</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the file list</source>
        <translation>Schließt die Dateiliste</translation>
    </message>
    <message>
        <source>%1&apos;s File List</source>
        <translation>Dateiliste von %1</translation>
    </message>
</context>
<context>
    <name>brimwold::pictures</name>
    <message>
        <source>Direct Connect transfer statistics</source>
        <translation>Direct-Connect-Übertragungsstatistik</translation>
    </message>
</context>
<context>
    <name>grid_texts</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Total MB</source>
        <translation>MB gesamt</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>MyList</source>
        <translation>MyList</translation>
    </message>
    <message>
        <source>Average kB/s</source>
        <translation>Mittel kB/s</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>No. Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Time Taken</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Speed kB/s</source>
        <translation>kB/s</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Uploaded Mb</source>
        <translation>Hoch MB</translation>
    </message>
    <message>
        <source>Downloaded Mb</source>
        <translation>Runter MB</translation>
    </message>
</context>
<context>
    <name>import_summary</name>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as chosen</source>
        <translation>Zeilen, die kein UTF-8 sind, in Codepage %1 gelesen, wie gewählt</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as the translation&apos;s words show</source>
        <translation>Zeilen, die kein UTF-8 sind, in Codepage %1 gelesen, wie die Wörter der Übersetzung zeigen</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as nicknames also written in UTF-8 show</source>
        <translation>Zeilen, die kein UTF-8 sind, in Codepage %1 gelesen, wie auch in UTF-8 geschriebene Nicknames zeigen</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as the letters of the names show</source>
        <translation>Zeilen, die kein UTF-8 sind, in Codepage %1 gelesen, wie die Buchstaben der Namen zeigen</translation>
    </message>
    <message>
        <source>code page %1 guessed; choose another with --codepage or in the folder chooser</source>
        <translation>Codepage %1 geraten; eine andere mit --codepage oder bei der Ordnerwahl wählen</translation>
    </message>
    <message>
        <source>upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>%1 %2 logs</source>
        <translation>%1 %2-Protokolle</translation>
    </message>
    <message>
        <source>%1 is not read: it repeats the downloads as whole files</source>
        <translation>%1 wird nicht gelesen: es wiederholt die Downloads als ganze Dateien</translation>
    </message>
    <message>
        <source>%1 and %2 are not read: they repeat the downloads as whole files</source>
        <translation>%1 und %2 werden nicht gelesen: sie wiederholen die Downloads als ganze Dateien</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>read %1: %2%3%4</source>
        <translation>gelesen %1: %2%3%4</translation>
    </message>
    <message>
        <source>read %1, not %2</source>
        <translation>gelesen %1, nicht %2</translation>
    </message>
    <message>
        <source>the custom %1 format has no %2; its lines are read with the built-in layouts</source>
        <translation>das eigene %1-Format hat kein %2; seine Zeilen werden mit den eingebauten Mustern gelesen</translation>
    </message>
    <message>
        <source>lines read in the custom %1 format of %2</source>
        <translation>Zeilen im eigenen %1-Format aus %2 gelesen</translation>
    </message>
    <message>
        <source>no line matched the custom %1 format of %2</source>
        <translation>keine Zeile passte zum eigenen %1-Format aus %2</translation>
    </message>
    <message>
        <source>the custom %1 format cannot be read (%2); its lines are read with the built-in layouts</source>
        <translation>das eigene %1-Format ist nicht lesbar (%2); seine Zeilen werden mit den eingebauten Mustern gelesen</translation>
    </message>
    <message>
        <source>%1 changed while it was read; the figures may be incomplete</source>
        <translation>%1 hat sich beim Lesen geändert; die Zahlen sind vielleicht unvollständig</translation>
    </message>
    <message>
        <source>%1 passed over: %2</source>
        <translation>%1 übergangen: %2</translation>
    </message>
    <message>
        <source>no log</source>
        <translation>kein Protokoll</translation>
    </message>
    <message numerus="yes">
        <source>%1 transfers</source>
        <translation>
            <numerusform>%1 Übertragung</numerusform>
            <numerusform>%1 Übertragungen</numerusform>
        </translation>
    </message>
    <message>
        <source> read from </source>
        <translation> gelesen aus </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines</source>
        <translation>
            <numerusform>%1 Zeile</numerusform>
            <numerusform>%1 Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source> not understood</source>
        <translation> nicht verstanden</translation>
    </message>
    <message>
        <source>%1 finished-download logs, %2 ... %3, are not read: they repeat the downloads as whole files</source>
        <translation>%1 Protokolle fertiger Downloads, %2 ... %3, werden nicht gelesen: sie wiederholen die Downloads als ganze Dateien</translation>
    </message>
</context>
<context>
    <name>skip_reason</name>
    <message>
        <source>too short for a transfer</source>
        <translation>zu kurz für eine Übertragung</translation>
    </message>
    <message>
        <source>no date and time at the start</source>
        <translation>kein Datum und keine Uhrzeit am Anfang</translation>
    </message>
    <message>
        <source>no duration at the end</source>
        <translation>keine Dauer am Ende</translation>
    </message>
    <message>
        <source>no speed, or an unknown speed unit</source>
        <translation>keine Geschwindigkeit oder unbekannte Einheit</translation>
    </message>
    <message>
        <source>no size field</source>
        <translation>kein Größenfeld</translation>
    </message>
    <message>
        <source>size not a number</source>
        <translation>Größe ist keine Zahl</translation>
    </message>
    <message>
        <source>no marker of this log&apos;s direction</source>
        <translation>keine Kennung der Richtung dieses Protokolls</translation>
    </message>
    <message>
        <source>no nickname</source>
        <translation>kein Nickname</translation>
    </message>
    <message>
        <source>implausible number</source>
        <translation>unplausible Zahl</translation>
    </message>
    <message>
        <source>line too long (over 1 MiB)</source>
        <translation>Zeile zu lang (über 1 MiB)</translation>
    </message>
</context>
</TS>
