<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ImportMessage</name>
    <message>
        <source>Uploads.log Not Found</source>
        <translation>Uploads.log introuvable</translation>
    </message>
    <message>
        <source>Only Downloads.log will be processed

Continue? What say you?</source>
        <translation>Seul Downloads.log sera traité

Continuer ? Qu&apos;en dites-vous ?</translation>
    </message>
    <message>
        <source>Downloads.log Not Found</source>
        <translation>Downloads.log introuvable</translation>
    </message>
    <message>
        <source>Only Uploads.log will be processed.

A decision is required!</source>
        <translation>Seul Uploads.log sera traité.

Une décision s&apos;impose !</translation>
    </message>
    <message>
        <source>DC++ Logs Not Present</source>
        <translation>Aucun journal DC++</translation>
    </message>
    <message>
        <source>Impetuous Fool! You have selected
a directory containing no logs!</source>
        <translation>Fou impétueux ! Vous avez choisi
un dossier sans aucun journal !</translation>
    </message>
    <message>
        <source>Cannot Read Log</source>
        <translation>Journal illisible</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>The log %1 could not be read:
%2</source>
        <translation>Le journal %1 n&apos;a pas pu être lu :
%2</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1 : dossier inexistant</translation>
    </message>
</context>
<context>
    <name>brimwold::DateField</name>
    <message>
        <source>Not a date: type it as 2010-06-15</source>
        <translation>Date invalide : tapez-la comme 2010-06-15</translation>
    </message>
    <message>
        <source>A date, as 2010-06-15</source>
        <translation>Une date, comme 2010-06-15</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the date from</source>
        <translation>Ouvre un calendrier pour choisir la date</translation>
    </message>
    <message>
        <source>Pick the date from a calendar (Alt+Down)</source>
        <translation>Choisir la date dans un calendrier (Alt+Bas)</translation>
    </message>
</context>
<context>
    <name>brimwold::FolderBrowser</name>
    <message>
        <source>Type or paste a folder</source>
        <translation>Tapez ou collez un dossier</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>The folders of this computer; choose the one that holds the logs</source>
        <translation>Les dossiers de cet ordinateur ; choisissez celui qui contient les journaux</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>The chosen folder&apos;s path; type or paste one</source>
        <translation>Le chemin du dossier choisi ; tapez-en ou collez-en un</translation>
    </message>
    <message>
        <source>Logs found</source>
        <translation>Journaux trouvés</translation>
    </message>
    <message>
        <source>The clients&apos; log folders of this user; one click chooses one</source>
        <translation>Les dossiers de journaux des clients de cet utilisateur ; un clic en choisit un</translation>
    </message>
    <message>
        <source>Chosen folder</source>
        <translation>Dossier choisi</translation>
    </message>
    <message>
        <source>The code page of logs written before the clients wrote UTF-8</source>
        <translation>La page de code des journaux écrits avant que les clients n&apos;utilisent UTF-8</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>1250 Central European</source>
        <translation>1250 Europe centrale</translation>
    </message>
    <message>
        <source>1251 Cyrillic</source>
        <translation>1251 Cyrillique</translation>
    </message>
    <message>
        <source>1252 Western</source>
        <translation>1252 Europe occidentale</translation>
    </message>
    <message>
        <source>1253 Greek</source>
        <translation>1253 Grec</translation>
    </message>
    <message>
        <source>1254 Turkish</source>
        <translation>1254 Turc</translation>
    </message>
    <message>
        <source>Old logs&apos; &amp;code page:</source>
        <translation>Page de &amp;code des anciens journaux :</translation>
    </message>
    <message>
        <source>No client logs found in the usual folders. The clients write no logs until logging is switched on, under Settings &gt; Logs.</source>
        <translation>Aucun journal de client dans les dossiers habituels. Les clients n&apos;écrivent de journaux qu&apos;une fois la journalisation activée, sous Paramètres &gt; Journaux.</translation>
    </message>
    <message>
        <source>Logs found:</source>
        <translation>Journaux trouvés :</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Dossier inexistant</translation>
    </message>
</context>
<context>
    <name>brimwold::FolderLoad</name>
    <message>
        <source>Reading the logs in %1</source>
        <translation>Lecture des journaux de %1</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt...</translation>
    </message>
</context>
<context>
    <name>brimwold::HistoryChart</name>
    <message>
        <source>MB uploaded</source>
        <translation>Mo envoyés</translation>
    </message>
    <message>
        <source>MB downloaded</source>
        <translation>Mo reçus</translation>
    </message>
    <message>
        <source>%1
%2 MB up in %3 transfers
%4 MB down in %5 transfers</source>
        <translation>%1
%2 Mo envoyés en %3 transferts
%4 Mo reçus en %5 transferts</translation>
    </message>
    <message>
        <source>No transfers in this period</source>
        <translation>Aucun transfert sur cette période</translation>
    </message>
</context>
<context>
    <name>brimwold::HistoryRows</name>
    <message>
        <source>Nickname</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>MB up</source>
        <translation>Mo env.</translation>
    </message>
    <message>
        <source>MB down</source>
        <translation>Mo reç.</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Files up</source>
        <translation>Fich. env.</translation>
    </message>
    <message>
        <source>Files down</source>
        <translation>Fich. reç.</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Size MB</source>
        <translation>Taille Mo</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferts</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>MB sent</source>
        <translation>Mo envoyés</translation>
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
        <translation>Monsieur Quenby !</translation>
    </message>
    <message>
        <source>Buffoon!</source>
        <translation>Bouffon !</translation>
    </message>
    <message>
        <source>BAM!</source>
        <translation>BAM !</translation>
    </message>
    <message>
        <source>About Brimwold</source>
        <translation>À propos de Brimwold</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation>L&apos;image du programme</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Ferme cette boîte</translation>
    </message>
</context>
<context>
    <name>brimwold::frmHistory</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;JSON files (*.json)</source>
        <translation>Fichiers CSV (*.csv);;Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>12 derniers mois</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Dates below</source>
        <translation>Dates ci-dessous</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Return to the period before the last click on a bar</source>
        <translation>Revenir à la période d&apos;avant le dernier clic sur une barre</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <translation>&amp;Pas :</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Search nicknames</source>
        <translation>Chercher un pseudo</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tous les utilisateurs</translation>
    </message>
    <message>
        <source>Files uploaded</source>
        <translation>Fichiers envoyés</translation>
    </message>
    <message>
        <source>Search file names</source>
        <translation>Chercher un nom de fichier</translation>
    </message>
    <message>
        <source>Who took this file</source>
        <translation>Qui a pris ce fichier</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>A period counted back from the newest transfer, or the dates below</source>
        <translation>Une période comptée depuis le transfert le plus récent, ou les dates ci-dessous</translation>
    </message>
    <message>
        <source>The period&apos;s first day, as 2010-06-15</source>
        <translation>Le premier jour de la période, comme 2010-06-15</translation>
    </message>
    <message>
        <source>The period&apos;s last day, as 2010-06-15</source>
        <translation>Le dernier jour de la période, comme 2010-06-15</translation>
    </message>
    <message>
        <source>Returns to the period before the last click on a bar</source>
        <translation>Revient à la période d&apos;avant le dernier clic sur une barre</translation>
    </message>
    <message>
        <source>Period&apos;s transfers</source>
        <translation>Transferts de la période</translation>
    </message>
    <message>
        <source>How many transfers the period holds, and from when to when</source>
        <translation>Combien de transferts compte la période, et de quand à quand</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>What each bar of the chart counts: a day, week, month or year</source>
        <translation>Ce que compte chaque barre : un jour, une semaine, un mois ou une année</translation>
    </message>
    <message>
        <source>Chart&apos;s user</source>
        <translation>Utilisateur du graphique</translation>
    </message>
    <message>
        <source>Whose transfers the chart shows</source>
        <translation>Les transferts de qui montre le graphique</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Megabytes uploaded and downloaded per step; a click on a bar narrows the period to it</source>
        <translation>Mégaoctets envoyés et reçus par pas ; un clic sur une barre y restreint la période</translation>
    </message>
    <message>
        <source>Shows only the users whose nickname holds the text</source>
        <translation>N&apos;affiche que les utilisateurs dont le pseudo contient le texte</translation>
    </message>
    <message>
        <source>Export users</source>
        <translation>Exporter les utilisateurs</translation>
    </message>
    <message>
        <source>Writes the users shown to a CSV or JSON file</source>
        <translation>Écrit les utilisateurs affichés dans un fichier CSV ou JSON</translation>
    </message>
    <message>
        <source>File&apos;s users</source>
        <translation>Utilisateurs du fichier</translation>
    </message>
    <message>
        <source>The file whose takers are shown</source>
        <translation>Le fichier dont les preneurs sont affichés</translation>
    </message>
    <message>
        <source>Shows every user of the period again</source>
        <translation>Réaffiche tous les utilisateurs de la période</translation>
    </message>
    <message>
        <source>Users of the period</source>
        <translation>Utilisateurs de la période</translation>
    </message>
    <message>
        <source>Each user with their megabytes, ratio, transfers and first and last day in the period; selecting one shows their bars</source>
        <translation>Chaque utilisateur avec ses mégaoctets, son ratio, ses transferts et ses premier et dernier jours de la période ; en choisir un montre ses barres</translation>
    </message>
    <message>
        <source>Shows only the files whose name holds the text</source>
        <translation>N&apos;affiche que les fichiers dont le nom contient le texte</translation>
    </message>
    <message>
        <source>Export files</source>
        <translation>Exporter les fichiers</translation>
    </message>
    <message>
        <source>Writes the files shown to a CSV or JSON file</source>
        <translation>Écrit les fichiers affichés dans un fichier CSV ou JSON</translation>
    </message>
    <message>
        <source>Files uploaded in the period</source>
        <translation>Fichiers envoyés sur la période</translation>
    </message>
    <message>
        <source>Each file with its size, transfers, users, megabytes sent and last day</source>
        <translation>Chaque fichier avec sa taille, ses transferts, ses utilisateurs, les mégaoctets envoyés et le dernier jour</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>How many users and files are shown</source>
        <translation>Combien d&apos;utilisateurs et de fichiers sont affichés</translation>
    </message>
    <message>
        <source>%1 transfers from %2 to %3</source>
        <translation>%1 transferts du %2 au %3</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 transferts</translation>
    </message>
    <message>
        <source>%1 lines, %2 distinct files</source>
        <translation>%1 lignes, %2 fichiers distincts</translation>
    </message>
    <message>
        <source>Megabytes per day, all users</source>
        <translation>Mégaoctets par jour, tous les utilisateurs</translation>
    </message>
    <message>
        <source>Megabytes per day with %1</source>
        <translation>Mégaoctets par jour avec %1</translation>
    </message>
    <message>
        <source>Megabytes per week, all users</source>
        <translation>Mégaoctets par semaine, tous les utilisateurs</translation>
    </message>
    <message>
        <source>Megabytes per week with %1</source>
        <translation>Mégaoctets par semaine avec %1</translation>
    </message>
    <message>
        <source>Megabytes per month, all users</source>
        <translation>Mégaoctets par mois, tous les utilisateurs</translation>
    </message>
    <message>
        <source>Megabytes per month with %1</source>
        <translation>Mégaoctets par mois avec %1</translation>
    </message>
    <message>
        <source>Megabytes per year, all users</source>
        <translation>Mégaoctets par an, tous les utilisateurs</translation>
    </message>
    <message>
        <source>Megabytes per year with %1</source>
        <translation>Mégaoctets par an avec %1</translation>
    </message>
    <message>
        <source>Showing %1 of %2 users and %3 of %4 files. %5 lines not understood in the whole load.</source>
        <translation>%1 utilisateurs sur %2 et %3 fichiers sur %4 affichés. %5 lignes non comprises dans tout le chargement.</translation>
    </message>
    <message>
        <source>Who took %1</source>
        <translation>Qui a pris %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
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
        <translation>Liste des utilisateurs</translation>
    </message>
    <message>
        <source>A magnificent frame, if i do say so sir.</source>
        <translation>Un cadre magnifique, si je puis me permettre, monsieur.</translation>
    </message>
    <message>
        <source>A fine list of users indeed. Right click to explore vast treasures!</source>
        <translation>Une belle liste d&apos;utilisateurs. Clic droit pour explorer de vastes trésors !</translation>
    </message>
    <message>
        <source>User Statistics</source>
        <translation>Statistiques de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>A frame that can stand the test of time.</source>
        <translation>Un cadre qui résiste à l&apos;épreuve du temps.</translation>
    </message>
    <message>
        <source>Have  at you!</source>
        <translation>En garde !</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>The Hurt Locker resides in here.</source>
        <translation>Démineurs loge ici.</translation>
    </message>
    <message>
        <source>Total Statistics</source>
        <translation>Statistiques totales</translation>
    </message>
    <message>
        <source>Another sturdy frame.</source>
        <translation>Un autre cadre solide.</translation>
    </message>
    <message>
        <source>Impressive, no?</source>
        <translation>Impressionnant, non ?</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>Click if you please.</source>
        <translation>Cliquez, je vous prie.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Welcome to a world of pain!</source>
        <translation>Bienvenue dans un monde de douleur !</translation>
    </message>
    <message>
        <source>I can&apos;t find anything to do with this space, maybe...nah, or...nah, oh it looks like I have run out.</source>
        <translation>Je ne sais pas quoi mettre ici, peut-être... non, ou... non, oh, on dirait qu&apos;il n&apos;y a plus de place.</translation>
    </message>
    <message>
        <source>Show skipped lines...</source>
        <translation>Lignes ignorées...</translation>
    </message>
    <message>
        <source>The lines not understood, each with its reason</source>
        <translation>Les lignes non comprises, chacune avec sa raison</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Liste des utilisateurs</translation>
    </message>
    <message>
        <source>Every user of the loaded logs</source>
        <translation>Tous les utilisateurs des journaux chargés</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Each user with the megabytes uploaded to and downloaded from them. Select a user to see their figures; the menu key sorts by the current column.</source>
        <translation>Chaque utilisateur avec les mégaoctets qui lui ont été envoyés et reçus de lui. Choisissez-en un pour voir ses chiffres ; la touche menu trie par la colonne courante.</translation>
    </message>
    <message>
        <source>User statistics</source>
        <translation>Statistiques de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>The selected user&apos;s figures</source>
        <translation>Les chiffres de l&apos;utilisateur choisi</translation>
    </message>
    <message>
        <source>Selected user&apos;s figures</source>
        <translation>Chiffres de l&apos;utilisateur choisi</translation>
    </message>
    <message>
        <source>Megabytes, files, file lists, average speed and time of the selected user, uploaded and downloaded</source>
        <translation>Mégaoctets, fichiers, listes de fichiers, vitesse moyenne et temps de l&apos;utilisateur choisi, envoyés et reçus</translation>
    </message>
    <message>
        <source>View files</source>
        <translation>Voir les fichiers</translation>
    </message>
    <message>
        <source>Lists the files of the selected user</source>
        <translation>Liste les fichiers de l&apos;utilisateur choisi</translation>
    </message>
    <message>
        <source>Total statistics</source>
        <translation>Statistiques totales</translation>
    </message>
    <message>
        <source>The figures of all users together</source>
        <translation>Les chiffres de tous les utilisateurs ensemble</translation>
    </message>
    <message>
        <source>Totals of all users</source>
        <translation>Totaux de tous les utilisateurs</translation>
    </message>
    <message>
        <source>Megabytes, files, ratio, file lists, average speed, time and number of users, uploaded and downloaded</source>
        <translation>Mégaoctets, fichiers, ratio, listes de fichiers, vitesse moyenne, temps et nombre d&apos;utilisateurs, envoyés et reçus</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Chooses a log folder and loads it</source>
        <translation>Choisit un dossier de journaux et le charge</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>À propos de l&apos;auteur</translation>
    </message>
    <message>
        <source>A note and the author&apos;s mail address</source>
        <translation>Un mot et l&apos;adresse électronique de l&apos;auteur</translation>
    </message>
    <message>
        <source>Mail the author</source>
        <translation>Écrire à l&apos;auteur</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>Écrit un courriel à l&apos;auteur</translation>
    </message>
    <message>
        <source>Load summary</source>
        <translation>Résumé du chargement</translation>
    </message>
    <message>
        <source>What the last load read and passed over</source>
        <translation>Ce que le dernier chargement a lu et laissé de côté</translation>
    </message>
    <message>
        <source>Show skipped lines</source>
        <translation>Afficher les lignes ignorées</translation>
    </message>
    <message>
        <source>Lists the lines that were not understood, each with its reason</source>
        <translation>Liste les lignes non comprises, chacune avec sa raison</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>Locate DC++ Log Files</source>
        <translation>Trouver les journaux de DC++</translation>
    </message>
    <message>
        <source>This window has read its folder. File &gt; New Window opens another.</source>
        <translation>Cette fenêtre a lu son dossier. Fichier &gt; Nouvelle fenêtre en ouvre un autre.</translation>
    </message>
    <message>
        <source>Counting the transfers of every day for History...</source>
        <translation>Décompte des transferts de chaque jour pour l&apos;historique...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>History could not be counted: not enough memory.</source>
        <translation>L&apos;historique n&apos;a pas pu être compté : mémoire insuffisante.</translation>
    </message>
</context>
<context>
    <name>brimwold::frmSkippedLines</name>
    <message>
        <source>Lines Not Understood</source>
        <translation>Lignes non comprises</translation>
    </message>
    <message>
        <source>Right click to copy or sort.</source>
        <translation>Clic droit pour copier ou trier.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>How many lines were not understood</source>
        <translation>Combien de lignes n&apos;ont pas été comprises</translation>
    </message>
    <message>
        <source>Lines not understood</source>
        <translation>Lignes non comprises</translation>
    </message>
    <message>
        <source>Each line with its log, line number, reason and text</source>
        <translation>Chaque ligne avec son journal, son numéro, sa raison et son texte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the list</source>
        <translation>Ferme la liste</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>%1 line not understood.</source>
        <translation>%1 ligne non comprise.</translation>
    </message>
    <message>
        <source>%1 lines not understood.</source>
        <translation>%1 lignes non comprises.</translation>
    </message>
    <message>
        <source> The first %1 of each log are listed.</source>
        <translation> Les %1 premières de chaque journal sont listées.</translation>
    </message>
</context>
<context>
    <name>brimwold::frmSplash</name>
    <message>
        <source>FOOL! You have opened pandora&apos;s box!</source>
        <translation>FOU ! Vous avez ouvert la boîte de Pandore !</translation>
    </message>
    <message>
        <source>Brimwold</source>
        <translation>Brimwold</translation>
    </message>
    <message>
        <source>The program is starting; type any key to end it</source>
        <translation>Le programme démarre ; tapez une touche pour le quitter</translation>
    </message>
</context>
<context>
    <name>brimwold::frmUserFiles</name>
    <message>
        <source>File List</source>
        <translation>Liste des fichiers</translation>
    </message>
    <message>
        <source>Yes, a good frame.</source>
        <translation>Oui, un bon cadre.</translation>
    </message>
    <message>
        <source>Ah, a list of files, good find sir.</source>
        <translation>Ah, une liste de fichiers, belle trouvaille, monsieur.</translation>
    </message>
    <message>
        <source>Uploads</source>
        <translation>Envois</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Réceptions</translation>
    </message>
    <message>
        <source>Perform a selection.</source>
        <translation>Faites un choix.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>A perfectly normal looking close button... OR IS IT!</source>
        <translation>Un bouton de fermeture d&apos;apparence parfaitement normale... OU PAS !</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Liste des fichiers</translation>
    </message>
    <message>
        <source>The files of the user the window names</source>
        <translation>Les fichiers de l&apos;utilisateur que nomme la fenêtre</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Each upload or download with its size, time taken, speed, date and time; the menu key sorts by the current column</source>
        <translation>Chaque envoi ou réception avec sa taille, sa durée, sa vitesse, sa date et son heure ; la touche menu trie par la colonne courante</translation>
    </message>
    <message>
        <source>Uploads or downloads</source>
        <translation>Envois ou réceptions</translation>
    </message>
    <message>
        <source>Which of the user&apos;s transfers are listed</source>
        <translation>Quels transferts de l&apos;utilisateur sont listés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the file list</source>
        <translation>Ferme la liste des fichiers</translation>
    </message>
    <message>
        <source>%1&apos;s File List</source>
        <translation>Fichiers de %1</translation>
    </message>
</context>
<context>
    <name>brimwold::pictures</name>
    <message>
        <source>Direct Connect transfer statistics</source>
        <translation>Statistiques des transferts Direct Connect</translation>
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
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Total MB</source>
        <translation>Mo total</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>MyList</source>
        <translation>MyList</translation>
    </message>
    <message>
        <source>Average kB/s</source>
        <translation>Moy. ko/s</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Durée</translation>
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
        <translation>Utilis.</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Time Taken</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Speed kB/s</source>
        <translation>ko/s</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Uploaded Mb</source>
        <translation>Env. Mo</translation>
    </message>
    <message>
        <source>Downloaded Mb</source>
        <translation>Reç. Mo</translation>
    </message>
</context>
<context>
    <name>import_summary</name>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as chosen</source>
        <translation>lignes non UTF-8 lues dans la page de code %1, comme choisi</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as the translation&apos;s words show</source>
        <translation>lignes non UTF-8 lues dans la page de code %1, comme le montrent les mots de la traduction</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as nicknames also written in UTF-8 show</source>
        <translation>lignes non UTF-8 lues dans la page de code %1, comme le montrent des pseudos aussi écrits en UTF-8</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as the letters of the names show</source>
        <translation>lignes non UTF-8 lues dans la page de code %1, comme le montrent les lettres des noms</translation>
    </message>
    <message>
        <source>code page %1 guessed; choose another with --codepage or in the folder chooser</source>
        <translation>page de code %1 devinée ; choisissez-en une autre avec --codepage ou dans le choix du dossier</translation>
    </message>
    <message>
        <source>upload</source>
        <translation>d&apos;envoi</translation>
    </message>
    <message>
        <source>download</source>
        <translation>de réception</translation>
    </message>
    <message>
        <source>%1 %2 logs</source>
        <translation>%1 journaux %2</translation>
    </message>
    <message>
        <source>%1 is not read: it repeats the downloads as whole files</source>
        <translation>%1 n&apos;est pas lu : il répète les réceptions en fichiers entiers</translation>
    </message>
    <message>
        <source>%1 and %2 are not read: they repeat the downloads as whole files</source>
        <translation>%1 et %2 ne sont pas lus : ils répètent les réceptions en fichiers entiers</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>read %1: %2%3%4</source>
        <translation>lus %1 : %2%3%4</translation>
    </message>
    <message>
        <source>read %1, not %2</source>
        <translation>lu %1, pas %2</translation>
    </message>
    <message>
        <source>the custom %1 format has no %2; its lines are read with the built-in layouts</source>
        <translation>le format personnalisé %1 n&apos;a pas de %2 ; ses lignes sont lues avec les modèles intégrés</translation>
    </message>
    <message>
        <source>lines read in the custom %1 format of %2</source>
        <translation>lignes lues dans le format personnalisé %1 de %2</translation>
    </message>
    <message>
        <source>no line matched the custom %1 format of %2</source>
        <translation>aucune ligne ne suit le format personnalisé %1 de %2</translation>
    </message>
    <message>
        <source>the custom %1 format cannot be read (%2); its lines are read with the built-in layouts</source>
        <translation>le format personnalisé %1 est illisible (%2) ; ses lignes sont lues avec les modèles intégrés</translation>
    </message>
    <message>
        <source>%1 changed while it was read; the figures may be incomplete</source>
        <translation>%1 a changé pendant sa lecture ; les chiffres sont peut-être incomplets</translation>
    </message>
    <message>
        <source>%1 passed over: %2</source>
        <translation>%1 ignoré : %2</translation>
    </message>
    <message>
        <source>no log</source>
        <translation>aucun journal</translation>
    </message>
    <message numerus="yes">
        <source>%1 transfers</source>
        <translation>
            <numerusform>%1 transfert</numerusform>
            <numerusform>%1 transferts</numerusform>
        </translation>
    </message>
    <message>
        <source> read from </source>
        <translation> lus depuis </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines</source>
        <translation>
            <numerusform>%1 ligne</numerusform>
            <numerusform>%1 lignes</numerusform>
        </translation>
    </message>
    <message>
        <source> not understood</source>
        <translation> non comprises</translation>
    </message>
    <message>
        <source>%1 finished-download logs, %2 ... %3, are not read: they repeat the downloads as whole files</source>
        <translation>%1 journaux de réceptions terminées, %2 ... %3, ne sont pas lus : ils répètent les réceptions en fichiers entiers</translation>
    </message>
</context>
<context>
    <name>skip_reason</name>
    <message>
        <source>too short for a transfer</source>
        <translation>trop courte pour un transfert</translation>
    </message>
    <message>
        <source>no date and time at the start</source>
        <translation>pas de date ni d&apos;heure au début</translation>
    </message>
    <message>
        <source>no duration at the end</source>
        <translation>pas de durée à la fin</translation>
    </message>
    <message>
        <source>no speed, or an unknown speed unit</source>
        <translation>pas de vitesse, ou unité inconnue</translation>
    </message>
    <message>
        <source>no size field</source>
        <translation>pas de champ de taille</translation>
    </message>
    <message>
        <source>size not a number</source>
        <translation>taille non numérique</translation>
    </message>
    <message>
        <source>no marker of this log&apos;s direction</source>
        <translation>pas de marque du sens de ce journal</translation>
    </message>
    <message>
        <source>no nickname</source>
        <translation>pas de pseudo</translation>
    </message>
    <message>
        <source>implausible number</source>
        <translation>nombre invraisemblable</translation>
    </message>
    <message>
        <source>line too long (over 1 MiB)</source>
        <translation>ligne trop longue (plus de 1 Mio)</translation>
    </message>
</context>
</TS>
