<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ImportMessage</name>
    <message>
        <source>Uploads.log Not Found</source>
        <translation>Uploads.log não encontrado</translation>
    </message>
    <message>
        <source>Only Downloads.log will be processed

Continue? What say you?</source>
        <translation>Só o Downloads.log será processado

Continuar? O que me diz?</translation>
    </message>
    <message>
        <source>Downloads.log Not Found</source>
        <translation>Downloads.log não encontrado</translation>
    </message>
    <message>
        <source>Only Uploads.log will be processed.

A decision is required!</source>
        <translation>Só o Uploads.log será processado.

É preciso decidir!</translation>
    </message>
    <message>
        <source>DC++ Logs Not Present</source>
        <translation>Nenhum log do DC++</translation>
    </message>
    <message>
        <source>Impetuous Fool! You have selected
a directory containing no logs!</source>
        <translation>Tolo impetuoso! Você escolheu
uma pasta sem nenhum log!</translation>
    </message>
    <message>
        <source>Cannot Read Log</source>
        <translation>Não foi possível ler o log</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Pasta não encontrada</translation>
    </message>
    <message>
        <source>The log %1 could not be read:
%2</source>
        <translation>Não foi possível ler o log %1:
%2</translation>
    </message>
    <message>
        <source>%1: no such folder</source>
        <translation>%1: pasta inexistente</translation>
    </message>
</context>
<context>
    <name>brimwold::DateField</name>
    <message>
        <source>Not a date: type it as 2010-06-15</source>
        <translation>Data inválida: digite como 2010-06-15</translation>
    </message>
    <message>
        <source>A date, as 2010-06-15</source>
        <translation>Uma data, como 2010-06-15</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the date from</source>
        <translation>Abre um calendário para escolher a data</translation>
    </message>
    <message>
        <source>Pick the date from a calendar (Alt+Down)</source>
        <translation>Escolher a data num calendário (Alt+Baixo)</translation>
    </message>
</context>
<context>
    <name>brimwold::FolderBrowser</name>
    <message>
        <source>Type or paste a folder</source>
        <translation>Digite ou cole uma pasta</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>The folders of this computer; choose the one that holds the logs</source>
        <translation>As pastas deste computador; escolha a que contém os logs</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>The chosen folder&apos;s path; type or paste one</source>
        <translation>O caminho da pasta escolhida; digite ou cole um</translation>
    </message>
    <message>
        <source>Logs found</source>
        <translation>Logs encontrados</translation>
    </message>
    <message>
        <source>The clients&apos; log folders of this user; one click chooses one</source>
        <translation>As pastas de logs dos clientes deste usuário; um clique escolhe uma</translation>
    </message>
    <message>
        <source>Chosen folder</source>
        <translation>Pasta escolhida</translation>
    </message>
    <message>
        <source>The code page of logs written before the clients wrote UTF-8</source>
        <translation>A página de código dos logs gravados antes de os clientes usarem UTF-8</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>1250 Central European</source>
        <translation>1250 Europa Central</translation>
    </message>
    <message>
        <source>1251 Cyrillic</source>
        <translation>1251 Cirílico</translation>
    </message>
    <message>
        <source>1252 Western</source>
        <translation>1252 Ocidental</translation>
    </message>
    <message>
        <source>1253 Greek</source>
        <translation>1253 Grego</translation>
    </message>
    <message>
        <source>1254 Turkish</source>
        <translation>1254 Turco</translation>
    </message>
    <message>
        <source>Old logs&apos; &amp;code page:</source>
        <translation>Página de &amp;código dos logs antigos:</translation>
    </message>
    <message>
        <source>No client logs found in the usual folders. The clients write no logs until logging is switched on, under Settings &gt; Logs.</source>
        <translation>Nenhum log de cliente nas pastas habituais. Os clientes só gravam logs depois que o registro é ativado em Configurações &gt; Logs.</translation>
    </message>
    <message>
        <source>Logs found:</source>
        <translation>Logs encontrados:</translation>
    </message>
    <message>
        <source>No such folder</source>
        <translation>Pasta inexistente</translation>
    </message>
</context>
<context>
    <name>brimwold::FolderLoad</name>
    <message>
        <source>Reading the logs in %1</source>
        <translation>Lendo os logs em %1</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Parando...</translation>
    </message>
</context>
<context>
    <name>brimwold::HistoryChart</name>
    <message>
        <source>MB uploaded</source>
        <translation>MB enviados</translation>
    </message>
    <message>
        <source>MB downloaded</source>
        <translation>MB baixados</translation>
    </message>
    <message>
        <source>%1
%2 MB up in %3 transfers
%4 MB down in %5 transfers</source>
        <translation>%1
%2 MB enviados em %3 transferências
%4 MB baixados em %5 transferências</translation>
    </message>
    <message>
        <source>No transfers in this period</source>
        <translation>Nenhuma transferência neste período</translation>
    </message>
</context>
<context>
    <name>brimwold::HistoryRows</name>
    <message>
        <source>Nickname</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <source>MB up</source>
        <translation>MB env.</translation>
    </message>
    <message>
        <source>MB down</source>
        <translation>MB baix.</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Razão</translation>
    </message>
    <message>
        <source>Files up</source>
        <translation>Arq. env.</translation>
    </message>
    <message>
        <source>Files down</source>
        <translation>Arq. baix.</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primeira</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Size MB</source>
        <translation>Tamanho MB</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Transferências</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Mr Quenby sir!</source>
        <translation>Senhor Quenby!</translation>
    </message>
    <message>
        <source>Buffoon!</source>
        <translation>Palhaço!</translation>
    </message>
    <message>
        <source>BAM!</source>
        <translation>BAM!</translation>
    </message>
    <message>
        <source>About Brimwold</source>
        <translation>Sobre o Brimwold</translation>
    </message>
    <message>
        <source>The program&apos;s picture</source>
        <translation>A imagem do programa</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Fecha esta caixa</translation>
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
        <translation>Arquivos CSV (*.csv);;Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Dates below</source>
        <translation>Datas abaixo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Return to the period before the last click on a bar</source>
        <translation>Voltar ao período anterior ao último clique numa barra</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Período:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>&amp;Step:</source>
        <translation>&amp;Passo:</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>Search nicknames</source>
        <translation>Buscar apelidos</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Todos os usuários</translation>
    </message>
    <message>
        <source>Files uploaded</source>
        <translation>Arquivos enviados</translation>
    </message>
    <message>
        <source>Search file names</source>
        <translation>Buscar nomes de arquivo</translation>
    </message>
    <message>
        <source>Who took this file</source>
        <translation>Quem pegou este arquivo</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>A period counted back from the newest transfer, or the dates below</source>
        <translation>Um período contado para trás a partir da transferência mais recente, ou as datas abaixo</translation>
    </message>
    <message>
        <source>The period&apos;s first day, as 2010-06-15</source>
        <translation>O primeiro dia do período, como 2010-06-15</translation>
    </message>
    <message>
        <source>The period&apos;s last day, as 2010-06-15</source>
        <translation>O último dia do período, como 2010-06-15</translation>
    </message>
    <message>
        <source>Returns to the period before the last click on a bar</source>
        <translation>Volta ao período anterior ao último clique numa barra</translation>
    </message>
    <message>
        <source>Period&apos;s transfers</source>
        <translation>Transferências do período</translation>
    </message>
    <message>
        <source>How many transfers the period holds, and from when to when</source>
        <translation>Quantas transferências o período tem, e de quando a quando</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>What each bar of the chart counts: a day, week, month or year</source>
        <translation>O que cada barra do gráfico conta: um dia, semana, mês ou ano</translation>
    </message>
    <message>
        <source>Chart&apos;s user</source>
        <translation>Usuário do gráfico</translation>
    </message>
    <message>
        <source>Whose transfers the chart shows</source>
        <translation>De quem são as transferências do gráfico</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Megabytes uploaded and downloaded per step; a click on a bar narrows the period to it</source>
        <translation>Megabytes enviados e baixados por passo; um clique numa barra restringe o período a ela</translation>
    </message>
    <message>
        <source>Shows only the users whose nickname holds the text</source>
        <translation>Mostra só os usuários cujo apelido contém o texto</translation>
    </message>
    <message>
        <source>Export users</source>
        <translation>Exportar usuários</translation>
    </message>
    <message>
        <source>Writes the users shown to a CSV or JSON file</source>
        <translation>Grava os usuários mostrados num arquivo CSV ou JSON</translation>
    </message>
    <message>
        <source>File&apos;s users</source>
        <translation>Usuários do arquivo</translation>
    </message>
    <message>
        <source>The file whose takers are shown</source>
        <translation>O arquivo cujos receptores são mostrados</translation>
    </message>
    <message>
        <source>Shows every user of the period again</source>
        <translation>Mostra de novo todos os usuários do período</translation>
    </message>
    <message>
        <source>Users of the period</source>
        <translation>Usuários do período</translation>
    </message>
    <message>
        <source>Each user with their megabytes, ratio, transfers and first and last day in the period; selecting one shows their bars</source>
        <translation>Cada usuário com seus megabytes, razão, transferências e primeiro e último dia no período; selecionar um mostra suas barras</translation>
    </message>
    <message>
        <source>Shows only the files whose name holds the text</source>
        <translation>Mostra só os arquivos cujo nome contém o texto</translation>
    </message>
    <message>
        <source>Export files</source>
        <translation>Exportar arquivos</translation>
    </message>
    <message>
        <source>Writes the files shown to a CSV or JSON file</source>
        <translation>Grava os arquivos mostrados num arquivo CSV ou JSON</translation>
    </message>
    <message>
        <source>Files uploaded in the period</source>
        <translation>Arquivos enviados no período</translation>
    </message>
    <message>
        <source>Each file with its size, transfers, users, megabytes sent and last day</source>
        <translation>Cada arquivo com tamanho, transferências, usuários, megabytes enviados e último dia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>How many users and files are shown</source>
        <translation>Quantos usuários e arquivos são mostrados</translation>
    </message>
    <message>
        <source>%1 transfers from %2 to %3</source>
        <translation>%1 transferências de %2 a %3</translation>
    </message>
    <message>
        <source>%1 transfers</source>
        <translation>%1 transferências</translation>
    </message>
    <message>
        <source>%1 lines, %2 distinct files</source>
        <translation>%1 linhas, %2 arquivos distintos</translation>
    </message>
    <message>
        <source>Megabytes per day, all users</source>
        <translation>Megabytes por dia, todos os usuários</translation>
    </message>
    <message>
        <source>Megabytes per day with %1</source>
        <translation>Megabytes por dia com %1</translation>
    </message>
    <message>
        <source>Megabytes per week, all users</source>
        <translation>Megabytes por semana, todos os usuários</translation>
    </message>
    <message>
        <source>Megabytes per week with %1</source>
        <translation>Megabytes por semana com %1</translation>
    </message>
    <message>
        <source>Megabytes per month, all users</source>
        <translation>Megabytes por mês, todos os usuários</translation>
    </message>
    <message>
        <source>Megabytes per month with %1</source>
        <translation>Megabytes por mês com %1</translation>
    </message>
    <message>
        <source>Megabytes per year, all users</source>
        <translation>Megabytes por ano, todos os usuários</translation>
    </message>
    <message>
        <source>Megabytes per year with %1</source>
        <translation>Megabytes por ano com %1</translation>
    </message>
    <message>
        <source>Showing %1 of %2 users and %3 of %4 files. %5 lines not understood in the whole load.</source>
        <translation>Mostrando %1 de %2 usuários e %3 de %4 arquivos. %5 linhas não entendidas em toda a carga.</translation>
    </message>
    <message>
        <source>Who took %1</source>
        <translation>Quem pegou %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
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
        <translation>Lista de usuários</translation>
    </message>
    <message>
        <source>A magnificent frame, if i do say so sir.</source>
        <translation>Uma moldura magnífica, se me permite, senhor.</translation>
    </message>
    <message>
        <source>A fine list of users indeed. Right click to explore vast treasures!</source>
        <translation>Uma bela lista de usuários. Clique com o botão direito e explore vastos tesouros!</translation>
    </message>
    <message>
        <source>User Statistics</source>
        <translation>Estatísticas do usuário</translation>
    </message>
    <message>
        <source>A frame that can stand the test of time.</source>
        <translation>Uma moldura à prova do tempo.</translation>
    </message>
    <message>
        <source>Have  at you!</source>
        <translation>Em guarda!</translation>
    </message>
    <message>
        <source>View Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>The Hurt Locker resides in here.</source>
        <translation>Aqui mora o Guerra ao Terror.</translation>
    </message>
    <message>
        <source>Total Statistics</source>
        <translation>Estatísticas totais</translation>
    </message>
    <message>
        <source>Another sturdy frame.</source>
        <translation>Outra moldura robusta.</translation>
    </message>
    <message>
        <source>Impressive, no?</source>
        <translation>Impressionante, não?</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Gerar</translation>
    </message>
    <message>
        <source>Click if you please.</source>
        <translation>Clique, por favor.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Welcome to a world of pain!</source>
        <translation>Bem-vindo a um mundo de dor!</translation>
    </message>
    <message>
        <source>I can&apos;t find anything to do with this space, maybe...nah, or...nah, oh it looks like I have run out.</source>
        <translation>Não sei o que pôr neste espaço, talvez... não, ou... não, ih, parece que acabou.</translation>
    </message>
    <message>
        <source>Show skipped lines...</source>
        <translation>Linhas ignoradas...</translation>
    </message>
    <message>
        <source>The lines not understood, each with its reason</source>
        <translation>As linhas não entendidas, cada uma com o motivo</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>Lista de usuários</translation>
    </message>
    <message>
        <source>Every user of the loaded logs</source>
        <translation>Todos os usuários dos logs carregados</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>Each user with the megabytes uploaded to and downloaded from them. Select a user to see their figures; the menu key sorts by the current column.</source>
        <translation>Cada usuário com os megabytes enviados a ele e baixados dele. Selecione um usuário para ver seus números; a tecla de menu ordena pela coluna atual.</translation>
    </message>
    <message>
        <source>User statistics</source>
        <translation>Estatísticas do usuário</translation>
    </message>
    <message>
        <source>The selected user&apos;s figures</source>
        <translation>Os números do usuário selecionado</translation>
    </message>
    <message>
        <source>Selected user&apos;s figures</source>
        <translation>Números do usuário selecionado</translation>
    </message>
    <message>
        <source>Megabytes, files, file lists, average speed and time of the selected user, uploaded and downloaded</source>
        <translation>Megabytes, arquivos, listas de arquivos, velocidade média e tempo do usuário selecionado, enviados e baixados</translation>
    </message>
    <message>
        <source>View files</source>
        <translation>Ver arquivos</translation>
    </message>
    <message>
        <source>Lists the files of the selected user</source>
        <translation>Lista os arquivos do usuário selecionado</translation>
    </message>
    <message>
        <source>Total statistics</source>
        <translation>Estatísticas totais</translation>
    </message>
    <message>
        <source>The figures of all users together</source>
        <translation>Os números de todos os usuários juntos</translation>
    </message>
    <message>
        <source>Totals of all users</source>
        <translation>Totais de todos os usuários</translation>
    </message>
    <message>
        <source>Megabytes, files, ratio, file lists, average speed, time and number of users, uploaded and downloaded</source>
        <translation>Megabytes, arquivos, razão, listas de arquivos, velocidade média, tempo e número de usuários, enviados e baixados</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Chooses a log folder and loads it</source>
        <translation>Escolhe uma pasta de logs e a carrega</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Encerra o programa</translation>
    </message>
    <message>
        <source>About the author</source>
        <translation>Sobre o autor</translation>
    </message>
    <message>
        <source>A note and the author&apos;s mail address</source>
        <translation>Um recado e o e-mail do autor</translation>
    </message>
    <message>
        <source>Mail the author</source>
        <translation>Escrever ao autor</translation>
    </message>
    <message>
        <source>Writes a mail to the author</source>
        <translation>Escreve um e-mail ao autor</translation>
    </message>
    <message>
        <source>Load summary</source>
        <translation>Resumo da carga</translation>
    </message>
    <message>
        <source>What the last load read and passed over</source>
        <translation>O que a última carga leu e deixou de lado</translation>
    </message>
    <message>
        <source>Show skipped lines</source>
        <translation>Mostrar linhas ignoradas</translation>
    </message>
    <message>
        <source>Lists the lines that were not understood, each with its reason</source>
        <translation>Lista as linhas não entendidas, cada uma com o motivo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nova janela</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Histórico...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Ordem crescente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Ordem decrescente</translation>
    </message>
    <message>
        <source>Locate DC++ Log Files</source>
        <translation>Localizar os logs do DC++</translation>
    </message>
    <message>
        <source>This window has read its folder. File &gt; New Window opens another.</source>
        <translation>Esta janela já leu a sua pasta. Arquivo &gt; Nova janela abre outra.</translation>
    </message>
    <message>
        <source>Counting the transfers of every day for History...</source>
        <translation>Contando as transferências de cada dia para o histórico...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>History could not be counted: not enough memory.</source>
        <translation>Não foi possível contar o histórico: memória insuficiente.</translation>
    </message>
</context>
<context>
    <name>brimwold::frmSkippedLines</name>
    <message>
        <source>Lines Not Understood</source>
        <translation>Linhas não entendidas</translation>
    </message>
    <message>
        <source>Right click to copy or sort.</source>
        <translation>Clique com o botão direito para copiar ou ordenar.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>How many lines were not understood</source>
        <translation>Quantas linhas não foram entendidas</translation>
    </message>
    <message>
        <source>Lines not understood</source>
        <translation>Linhas não entendidas</translation>
    </message>
    <message>
        <source>Each line with its log, line number, reason and text</source>
        <translation>Cada linha com log, número da linha, motivo e texto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Closes the list</source>
        <translation>Fecha a lista</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Ordem crescente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Ordem decrescente</translation>
    </message>
    <message>
        <source>%1 line not understood.</source>
        <translation>%1 linha não entendida.</translation>
    </message>
    <message>
        <source>%1 lines not understood.</source>
        <translation>%1 linhas não entendidas.</translation>
    </message>
    <message>
        <source> The first %1 of each log are listed.</source>
        <translation> As primeiras %1 de cada log estão listadas.</translation>
    </message>
</context>
<context>
    <name>brimwold::frmSplash</name>
    <message>
        <source>FOOL! You have opened pandora&apos;s box!</source>
        <translation>TOLO! Você abriu a caixa de Pandora!</translation>
    </message>
    <message>
        <source>Brimwold</source>
        <translation>Brimwold</translation>
    </message>
    <message>
        <source>The program is starting; type any key to end it</source>
        <translation>O programa está iniciando; digite qualquer tecla para encerrá-lo</translation>
    </message>
</context>
<context>
    <name>brimwold::frmUserFiles</name>
    <message>
        <source>File List</source>
        <translation>Lista de arquivos</translation>
    </message>
    <message>
        <source>Yes, a good frame.</source>
        <translation>Sim, uma boa moldura.</translation>
    </message>
    <message>
        <source>Ah, a list of files, good find sir.</source>
        <translation>Ah, uma lista de arquivos, belo achado, senhor.</translation>
    </message>
    <message>
        <source>Uploads</source>
        <translation>Envios</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Perform a selection.</source>
        <translation>Faça uma escolha.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>A perfectly normal looking close button... OR IS IT!</source>
        <translation>Um botão de fechar de aparência normalíssima... OU SERÁ?!</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Ordem crescente</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Ordem decrescente</translation>
    </message>
    <message>
        <source>File list</source>
        <translation>Lista de arquivos</translation>
    </message>
    <message>
        <source>The files of the user the window names</source>
        <translation>Os arquivos do usuário que a janela nomeia</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Each upload or download with its size, time taken, speed, date and time; the menu key sorts by the current column</source>
        <translation>Cada envio ou download com tamanho, duração, velocidade, data e hora; a tecla de menu ordena pela coluna atual</translation>
    </message>
    <message>
        <source>Uploads or downloads</source>
        <translation>Envios ou downloads</translation>
    </message>
    <message>
        <source>Which of the user&apos;s transfers are listed</source>
        <translation>Quais transferências do usuário são listadas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Closes the file list</source>
        <translation>Fecha a lista de arquivos</translation>
    </message>
    <message>
        <source>%1&apos;s File List</source>
        <translation>Arquivos de %1</translation>
    </message>
</context>
<context>
    <name>brimwold::pictures</name>
    <message>
        <source>Direct Connect transfer statistics</source>
        <translation>Estatísticas de transferências Direct Connect</translation>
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
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Total MB</source>
        <translation>MB total</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>MyList</source>
        <translation>MyList</translation>
    </message>
    <message>
        <source>Average kB/s</source>
        <translation>Média kB/s</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Razão</translation>
    </message>
    <message>
        <source>No. Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Time Taken</source>
        <translation>Duração</translation>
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
        <translation>Hora</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>Uploaded Mb</source>
        <translation>Env. MB</translation>
    </message>
    <message>
        <source>Downloaded Mb</source>
        <translation>Baix. MB</translation>
    </message>
</context>
<context>
    <name>import_summary</name>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as chosen</source>
        <translation>linhas que não são UTF-8 lidas na página de código %1, como escolhido</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as the translation&apos;s words show</source>
        <translation>linhas que não são UTF-8 lidas na página de código %1, como mostram as palavras da tradução</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as nicknames also written in UTF-8 show</source>
        <translation>linhas que não são UTF-8 lidas na página de código %1, como mostram apelidos também escritos em UTF-8</translation>
    </message>
    <message>
        <source>lines that are not UTF-8 read in code page %1, as the letters of the names show</source>
        <translation>linhas que não são UTF-8 lidas na página de código %1, como mostram as letras dos nomes</translation>
    </message>
    <message>
        <source>code page %1 guessed; choose another with --codepage or in the folder chooser</source>
        <translation>página de código %1 presumida; escolha outra com --codepage ou na escolha da pasta</translation>
    </message>
    <message>
        <source>upload</source>
        <translation>envio</translation>
    </message>
    <message>
        <source>download</source>
        <translation>download</translation>
    </message>
    <message>
        <source>%1 %2 logs</source>
        <translation>%1 logs de %2</translation>
    </message>
    <message>
        <source>%1 is not read: it repeats the downloads as whole files</source>
        <translation>%1 não é lido: repete os downloads como arquivos inteiros</translation>
    </message>
    <message>
        <source>%1 and %2 are not read: they repeat the downloads as whole files</source>
        <translation>%1 e %2 não são lidos: repetem os downloads como arquivos inteiros</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>read %1: %2%3%4</source>
        <translation>lidos %1: %2%3%4</translation>
    </message>
    <message>
        <source>read %1, not %2</source>
        <translation>lido %1, não %2</translation>
    </message>
    <message>
        <source>the custom %1 format has no %2; its lines are read with the built-in layouts</source>
        <translation>o formato personalizado de %1 não tem %2; suas linhas são lidas com os modelos embutidos</translation>
    </message>
    <message>
        <source>lines read in the custom %1 format of %2</source>
        <translation>linhas lidas no formato personalizado de %1 de %2</translation>
    </message>
    <message>
        <source>no line matched the custom %1 format of %2</source>
        <translation>nenhuma linha seguiu o formato personalizado de %1 de %2</translation>
    </message>
    <message>
        <source>the custom %1 format cannot be read (%2); its lines are read with the built-in layouts</source>
        <translation>o formato personalizado de %1 não pode ser lido (%2); suas linhas são lidas com os modelos embutidos</translation>
    </message>
    <message>
        <source>%1 changed while it was read; the figures may be incomplete</source>
        <translation>%1 mudou durante a leitura; os números podem estar incompletos</translation>
    </message>
    <message>
        <source>%1 passed over: %2</source>
        <translation>%1 ignorado: %2</translation>
    </message>
    <message>
        <source>no log</source>
        <translation>nenhum log</translation>
    </message>
    <message numerus="yes">
        <source>%1 transfers</source>
        <translation>
            <numerusform>%1 transferência</numerusform>
            <numerusform>%1 transferências</numerusform>
        </translation>
    </message>
    <message>
        <source> read from </source>
        <translation> lidas de </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines</source>
        <translation>
            <numerusform>%1 linha</numerusform>
            <numerusform>%1 linhas</numerusform>
        </translation>
    </message>
    <message>
        <source> not understood</source>
        <translation> não entendidas</translation>
    </message>
    <message>
        <source>%1 finished-download logs, %2 ... %3, are not read: they repeat the downloads as whole files</source>
        <translation>%1 logs de downloads concluídos, %2 ... %3, não são lidos: repetem os downloads como arquivos inteiros</translation>
    </message>
</context>
<context>
    <name>skip_reason</name>
    <message>
        <source>too short for a transfer</source>
        <translation>curta demais para uma transferência</translation>
    </message>
    <message>
        <source>no date and time at the start</source>
        <translation>sem data e hora no início</translation>
    </message>
    <message>
        <source>no duration at the end</source>
        <translation>sem duração no fim</translation>
    </message>
    <message>
        <source>no speed, or an unknown speed unit</source>
        <translation>sem velocidade, ou unidade desconhecida</translation>
    </message>
    <message>
        <source>no size field</source>
        <translation>sem campo de tamanho</translation>
    </message>
    <message>
        <source>size not a number</source>
        <translation>tamanho não é número</translation>
    </message>
    <message>
        <source>no marker of this log&apos;s direction</source>
        <translation>sem marca da direção deste log</translation>
    </message>
    <message>
        <source>no nickname</source>
        <translation>sem apelido</translation>
    </message>
    <message>
        <source>implausible number</source>
        <translation>número implausível</translation>
    </message>
    <message>
        <source>line too long (over 1 MiB)</source>
        <translation>linha longa demais (mais de 1 MiB)</translation>
    </message>
</context>
</TS>
