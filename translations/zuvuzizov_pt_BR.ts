<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlreadyRunning</name>
    <message>
        <source>Zuvuzizov is already running</source>
        <translation>O Zuvuzizov já está aberto</translation>
    </message>
    <message>
        <source>Zuvuzizov is already running. Use the window that is already open; a second copy would share its participants and data folders.</source>
        <translation>O Zuvuzizov já está aberto. Use a janela que já está aberta; uma segunda cópia compartilharia os mesmos participantes e pastas de dados.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zuvuzizov cannot start</source>
        <translation>O Zuvuzizov não pode iniciar</translation>
    </message>
</context>
<context>
    <name>BoxesDataProcessor</name>
    <message>
        <source>No complete task in file</source>
        <translation>Nenhuma tarefa completa no arquivo</translation>
    </message>
</context>
<context>
    <name>BoxesGame</name>
    <message>
        <source>Let&apos;s play again!</source>
        <translation>Vamos jogar de novo!</translation>
    </message>
    <message>
        <source>Find Jack</source>
        <translation>Encontre o Jack</translation>
    </message>
    <message>
        <source>Now find Jack in a</source>
        <translation>Agora encontre o Jack em uma</translation>
    </message>
    <message>
        <source>&lt;b&gt;DIFFERENT&lt;/b&gt; box!</source>
        <translation>caixa &lt;b&gt;DIFERENTE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message numerus="yes">
        <source>Find Jack %n times!</source>
        <translation>
            <numerusform>Encontre o Jack %n vez!</numerusform>
            <numerusform>Encontre o Jack %n vezes!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times!</source>
        <translation>
            <numerusform>%n vez!</numerusform>
            <numerusform>%n vezes!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPTDataProcessor</name>
    <message>
        <source>No Data in file</source>
        <translation>Nenhum dado no arquivo</translation>
    </message>
</context>
<context>
    <name>DataFileProblemDialog</name>
    <message>
        <source>Nothing of this run will be recorded</source>
        <translation>Nada desta partida será gravado</translation>
    </message>
    <message>
        <source>Choose another data folder in Settings, or free space on the disk, then start again.</source>
        <translation>Escolha outra pasta de dados em Configurações ou libere espaço no disco e comece de novo.</translation>
    </message>
    <message>
        <source>Play anyway</source>
        <translation>Jogar mesmo assim</translation>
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
        <translation>Erro ao abrir o arquivo de saída. A pasta permite gravação?</translation>
    </message>
    <message>
        <source>Error opening input file.  Is the file readable?</source>
        <translation>Erro ao abrir o arquivo de entrada. O arquivo pode ser lido?</translation>
    </message>
    <message>
        <source>Error reading file header.</source>
        <translation>Erro ao ler o cabeçalho do arquivo.</translation>
    </message>
    <message>
        <source>Error reading file data.</source>
        <translation>Erro ao ler os dados do arquivo.</translation>
    </message>
    <message>
        <source>Error reading file header: a value holds a carriage return.</source>
        <translation>Erro ao ler o cabeçalho do arquivo: um valor contém um retorno de carro.</translation>
    </message>
    <message>
        <source>Error reading file header: a value is longer than %1 characters.</source>
        <translation>Erro ao ler o cabeçalho do arquivo: um valor tem mais de %1 caracteres.</translation>
    </message>
    <message>
        <source>Error reading file header: the participant is not a number from 1 to 2147483647.</source>
        <translation>Erro ao ler o cabeçalho do arquivo: o participante não é um número de 1 a 2147483647.</translation>
    </message>
    <message>
        <source>Error reading file data: a task mixes numbers of boxes.</source>
        <translation>Erro ao ler os dados do arquivo: uma tarefa mistura números diferentes de caixas.</translation>
    </message>
</context>
<context>
    <name>FolderModel</name>
    <message>
        <source>The name is not valid UTF-8 text; rename it to process the file.</source>
        <translation>O nome não é um texto UTF-8 válido; renomeie-o para processar o arquivo.</translation>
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
        <translation>Calibrar tempo</translation>
    </message>
    <message>
        <source>Farm Animals Game</source>
        <translation>Jogo dos animais da fazenda</translation>
    </message>
    <message>
        <source>Boys and Girls Game</source>
        <translation>Jogo de meninos e meninas</translation>
    </message>
    <message>
        <source>Go or No Go Game</source>
        <translation>Jogo Go ou No Go</translation>
    </message>
    <message>
        <source>A Go/No Go test using animal pictures and a changing target</source>
        <translation>Um teste Go/No Go com imagens de animais e um alvo que muda</translation>
    </message>
    <message>
        <source>Jack in the Box Game</source>
        <translation>Jogo do Jack na caixa</translation>
    </message>
    <message>
        <source>A self-ordered search task to measure working memory using a Jack in the Box</source>
        <translation>Uma tarefa de busca autoordenada para medir a memória de trabalho com um boneco de mola</translation>
    </message>
    <message>
        <source>Monkey Towers Game</source>
        <translation>Jogo das torres dos macacos</translation>
    </message>
    <message>
        <source>Towers of Hanoi using a family of monkeys trying to get to the banana tree</source>
        <translation>Torres de Hanói com uma família de macacos tentando chegar à bananeira</translation>
    </message>
    <message>
        <source>Sleepy Squirrels Game</source>
        <translation>Jogo dos esquilos sonolentos</translation>
    </message>
    <message>
        <source>Towers of London test of executive function using a family of squirrels jumping through the forest</source>
        <translation>Teste da Torre de Londres sobre as funções executivas com uma família de esquilos pulando pela floresta</translation>
    </message>
    <message>
        <source>Open Session Folder</source>
        <translation>Abrir pasta da sessão</translation>
    </message>
    <message>
        <source>An adapted version of a continuous performance test (CPT) with audiovisual stimuli of farm animals and of shortened duration (200 animals, 30 of them sheep to touch)</source>
        <translation>Uma versão adaptada de um teste de desempenho contínuo (CPT) com estímulos audiovisuais de animais da fazenda e duração reduzida (200 animais, dos quais 30 ovelhas para tocar)</translation>
    </message>
    <message>
        <source>A test of the Stroop effect using pictures of boys and girls: the child answers aloud and the researcher records each answer with a key</source>
        <translation>Um teste do efeito Stroop com imagens de meninos e meninas: a criança responde em voz alta e o pesquisador registra cada resposta com uma tecla</translation>
    </message>
</context>
<context>
    <name>GameLogger</name>
    <message>
        <source>the header value &quot;%1&quot; holds a comma, a line break or a control character</source>
        <translation>o valor de cabeçalho &quot;%1&quot; contém uma vírgula, uma quebra de linha ou um caractere de controle</translation>
    </message>
</context>
<context>
    <name>GameRun</name>
    <message>
        <source>Farm Animals</source>
        <translation>Animais da fazenda</translation>
    </message>
    <message>
        <source>Go or No Go</source>
        <translation>Go ou No Go</translation>
    </message>
    <message>
        <source>Boys and Girls</source>
        <translation>Meninos e meninas</translation>
    </message>
    <message>
        <source>Jack in the Box</source>
        <translation>Jack na caixa</translation>
    </message>
    <message>
        <source>Sleepy Squirrels</source>
        <translation>Esquilos sonolentos</translation>
    </message>
    <message>
        <source>Monkey Towers</source>
        <translation>Torres dos macacos</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>All done!</source>
        <translation>Terminamos!</translation>
    </message>
    <message>
        <source>Researcher: double-tap the bottom-right corner to stop the game</source>
        <translation>Pesquisador: toque duas vezes no canto inferior direito para parar o jogo</translation>
    </message>
    <message>
        <source>Connect speakers or headphones and open the game again, or choose a condition without sound.</source>
        <translation>Conecte alto-falantes ou fones de ouvido e abra o jogo de novo, ou escolha uma condição sem som.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Treino</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>GoNoGoDataProcessor</name>
    <message>
        <source>No baseline data in file</source>
        <translation>Nenhum dado de linha de base no arquivo</translation>
    </message>
</context>
<context>
    <name>InterruptArea</name>
    <message>
        <source>Double-tap to stop the game</source>
        <translation>Toque duas vezes para parar o jogo</translation>
    </message>
    <message>
        <source>Tap again to stop the game</source>
        <translation>Toque de novo para parar o jogo</translation>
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
        <translation>Português (Brasil)</translation>
    </message>
</context>
<context>
    <name>MTDataProcessor</name>
    <message>
        <source>No data in file</source>
        <translation>Nenhum dado no arquivo</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>Not yet available</source>
        <translation>Ainda não disponível</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>This part of Zuvuzizov is not yet available.</source>
        <translation>Esta parte do Zuvuzizov ainda não está disponível.</translation>
    </message>
    <message>
        <source>It will appear here in a later build. Nothing was recorded.</source>
        <translation>Ela aparecerá aqui em uma versão futura. Nada foi gravado.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>No free temporary name</source>
        <translation>Nenhum nome temporário livre</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>O arquivo não está aberto</translation>
    </message>
</context>
<context>
    <name>ParticipantEditor</name>
    <message>
        <source>User ID must be numeric.  Enter additional information into the Flags field.</source>
        <translation>O ID do usuário deve ser um número. Escreva outras informações no campo Marcadores.</translation>
    </message>
    <message>
        <source>Enter text to differentiate this user further.  For example to indicate a control group you could use &apos;CG&apos;</source>
        <translation>Escreva um texto para distinguir melhor este participante. Por exemplo, para indicar um grupo controle, use &apos;CG&apos;</translation>
    </message>
    <message>
        <source>Invalid date</source>
        <translation>Data inválida</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <translation>Idade: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID do usuário</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Lateralidade</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculino</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Canhoto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Enter the participant&apos;s birth date in the format %1.  For example January 8, 2003 is 2003-01-08.</source>
        <translation>Escreva a data de nascimento do participante no formato %1. Por exemplo, 8 de janeiro de 2003 é 2003-01-08.</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add a participant</source>
        <translation>Adicionar um participante</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Birth Date: </source>
        <translation>Nascimento: </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ParticipantNotice</name>
    <message>
        <source>No game can be started for this participant</source>
        <translation>Nenhum jogo pode ser iniciado para este participante</translation>
    </message>
</context>
<context>
    <name>ProcessCommand</name>
    <message>
        <source>Turns game data files into one summary file per game, as the Process Data screen does. Each PATH is a game data file or a folder, searched with its subfolders for game data files.</source>
        <translation>Transforma arquivos de dados de jogo em um arquivo de resumo por jogo, como a tela Processar dados. Cada PATH é um arquivo de dados de jogo ou uma pasta, pesquisada com suas subpastas em busca de arquivos de dados de jogo.</translation>
    </message>
    <message>
        <source>Write the &quot;Processed ...&quot; folder into DIR (default: the current folder).</source>
        <translation>Grava a pasta &quot;Processed ...&quot; em DIR (padrão: a pasta atual).</translation>
    </message>
    <message>
        <source>Also write a PDF report for every participant among the files.</source>
        <translation>Grava também um relatório PDF para cada participante dos arquivos.</translation>
    </message>
    <message>
        <source>Also write a per-trial table (one row per record) for every game.</source>
        <translation>Grava também uma tabela de tentativas (uma linha por registro) para cada jogo.</translation>
    </message>
    <message>
        <source>Game data files or folders.</source>
        <translation>Arquivos de dados de jogo ou pastas.</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Arquivo ou pasta inexistente</translation>
    </message>
    <message>
        <source>No game data files found.</source>
        <translation>Nenhum arquivo de dados de jogo encontrado.</translation>
    </message>
    <message>
        <source>Cannot find game processor</source>
        <translation>Processador do jogo não encontrado</translation>
    </message>
    <message>
        <source>No summary file written.</source>
        <translation>Nenhum arquivo de resumo gravado.</translation>
    </message>
    <message>
        <source>a duplicate of %1 (the same content), processed once</source>
        <translation>uma duplicata de %1 (o mesmo conteúdo), processada uma vez</translation>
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
        <translation>%1: processador do jogo não encontrado&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Stopped before the end: no summary file, table or report of this run was written.&lt;br/&gt;</source>
        <translation>Interrompido antes do fim: nenhum arquivo de resumo, tabela ou relatório deste processamento foi gravado.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Error writing summary file: %1</source>
        <translation>Erro ao gravar o arquivo de resumo: %1</translation>
    </message>
    <message>
        <source>Another processing run is writing into %1: waiting until it has finished.</source>
        <translation>Outro processamento está gravando em %1: aguardando até que termine.</translation>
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
        <translation>Condição</translation>
    </message>
    <message>
        <source>Animals shown</source>
        <translation>Animais mostrados</translation>
    </message>
    <message>
        <source>Sheep shown (targets)</source>
        <translation>Ovelhas mostradas (alvos)</translation>
    </message>
    <message>
        <source>Sheep touched (hits)</source>
        <translation>Ovelhas tocadas (acertos)</translation>
    </message>
    <message>
        <source>Sheep not touched (omissions)</source>
        <translation>Ovelhas não tocadas (omissões)</translation>
    </message>
    <message>
        <source>Other animals touched (commissions)</source>
        <translation>Outros animais tocados (erros de comissão)</translation>
    </message>
    <message>
        <source>Mean response time of hits</source>
        <translation>Tempo médio de resposta dos acertos</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Spread of hit response times (SD)</source>
        <translation>Dispersão dos tempos de resposta dos acertos (DP)</translation>
    </message>
    <message>
        <source>Sensitivity (d&apos;)</source>
        <translation>Sensibilidade (d&apos;)</translation>
    </message>
    <message>
        <source>Response bias (ln beta)</source>
        <translation>Viés de resposta (ln beta)</translation>
    </message>
    <message>
        <source>Hits, omissions and commissions per quarter of the run</source>
        <translation>Acertos, omissões e erros de comissão por quarto da partida</translation>
    </message>
    <message>
        <source>Quarter of the run (stimulus numbers)</source>
        <translation>Quarto da partida (números dos estímulos)</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Omissions</source>
        <translation>Omissões</translation>
    </message>
    <message>
        <source>Commissions</source>
        <translation>Erros de comissão</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Response time over the run</source>
        <translation>Tempo de resposta ao longo da partida</translation>
    </message>
    <message>
        <source>Stimulus number</source>
        <translation>Número do estímulo</translation>
    </message>
    <message>
        <source>Response time (ms)</source>
        <translation>Tempo de resposta (ms)</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Linha de base</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Bloco %1</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloco</translation>
    </message>
    <message>
        <source>Stimuli</source>
        <translation>Estímulos</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Alvos</translation>
    </message>
    <message>
        <source>Mean RT (ms)</source>
        <translation>TR médio (ms)</translation>
    </message>
    <message>
        <source>RT SD (ms)</source>
        <translation>DP do TR (ms)</translation>
    </message>
    <message>
        <source>Response time per block</source>
        <translation>Tempo de resposta por bloco</translation>
    </message>
    <message>
        <source>Mean response time of hits (ms)</source>
        <translation>Tempo médio de resposta dos acertos (ms)</translation>
    </message>
    <message>
        <source>Mean response time</source>
        <translation>Tempo médio de resposta</translation>
    </message>
    <message>
        <source>Accuracy per block</source>
        <translation>Precisão por bloco</translation>
    </message>
    <message>
        <source>Correct (%)</source>
        <translation>Corretas (%)</translation>
    </message>
    <message>
        <source>Targets touched</source>
        <translation>Alvos tocados</translation>
    </message>
    <message>
        <source>Non-targets left alone</source>
        <translation>Não alvos não tocados</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corretas</translation>
    </message>
    <message>
        <source>Mean RT of correct (ms)</source>
        <translation>TR médio das corretas (ms)</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <translation>Duração (s)</translation>
    </message>
    <message>
        <source>Accuracy per section</source>
        <translation>Precisão por seção</translation>
    </message>
    <message>
        <source>Correct answers (%)</source>
        <translation>Respostas corretas (%)</translation>
    </message>
    <message>
        <source>Response time per section</source>
        <translation>Tempo de resposta por seção</translation>
    </message>
    <message>
        <source>Mean response time of correct answers (ms)</source>
        <translation>Tempo médio de resposta das respostas corretas (ms)</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Caixas</translation>
    </message>
    <message>
        <source>Mean time to find (ms)</source>
        <translation>Tempo médio para encontrar (ms)</translation>
    </message>
    <message>
        <source>SD (ms)</source>
        <translation>DP (ms)</translation>
    </message>
    <message>
        <source>Errors per task</source>
        <translation>Erros por tarefa</translation>
    </message>
    <message>
        <source>Task (number of boxes)</source>
        <translation>Tarefa (número de caixas)</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Target moves</source>
        <translation>Movimentos-alvo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Movimentos</translation>
    </message>
    <message>
        <source>First move (s)</source>
        <translation>Primeiro movimento (s)</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tempo (s)</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resolvido</translation>
    </message>
    <message>
        <source>Moves against target moves per puzzle</source>
        <translation>Movimentos em relação aos movimentos-alvo por problema</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>This run did not end normally: it was interrupted. The measures cover only the part that was played.</source>
        <translation>Esta partida não terminou normalmente: foi interrompida. As medidas cobrem apenas a parte jogada.</translation>
    </message>
    <message>
        <source>This run did not end normally: the file ends without its closing line. The measures cover only the records in the file.</source>
        <translation>Esta partida não terminou normalmente: o arquivo termina sem a linha de encerramento. As medidas cobrem apenas os registros do arquivo.</translation>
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
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Age at testing</source>
        <translation>Idade na avaliação</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Lateralidade</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Tested</source>
        <translation>Data da avaliação</translation>
    </message>
    <message>
        <source>Game runs</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>date of birth</source>
        <translation>data de nascimento</translation>
    </message>
    <message>
        <source>gender</source>
        <translation>sexo</translation>
    </message>
    <message>
        <source>handedness</source>
        <translation>lateralidade</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>marcadores</translation>
    </message>
    <message>
        <source>The files of this participant do not agree on the %1; the values of the latest file are shown.</source>
        <translation>Os arquivos deste participante não coincidem em: %1; são mostrados os valores do arquivo mais recente.</translation>
    </message>
    <message>
        <source>no hits</source>
        <translation>sem acertos</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Taxa (%)</translation>
    </message>
    <message>
        <source>Hits (% of sheep)</source>
        <translation>Acertos (% das ovelhas)</translation>
    </message>
    <message>
        <source>Omissions (% of sheep)</source>
        <translation>Omissões (% das ovelhas)</translation>
    </message>
    <message>
        <source>Commissions (% of other animals)</source>
        <translation>Erros de comissão (% dos outros animais)</translation>
    </message>
    <message>
        <source>No animals were shown.</source>
        <translation>Nenhum animal foi mostrado.</translation>
    </message>
    <message>
        <source>No animal was touched: there is no response time to plot.</source>
        <translation>Nenhum animal foi tocado: não há tempo de resposta para representar.</translation>
    </message>
    <message>
        <source>No hits in any block: there is no response time to plot.</source>
        <translation>Nenhum acerto em nenhum bloco: não há tempo de resposta para representar.</translation>
    </message>
    <message>
        <source>none correct</source>
        <translation>nenhuma correta</translation>
    </message>
    <message>
        <source>No correct answer in any section: there is no response time to plot.</source>
        <translation>Nenhuma resposta correta em nenhuma seção: não há tempo de resposta para representar.</translation>
    </message>
    <message>
        <source>Within-trial errors</source>
        <translation>Erros dentro da tentativa</translation>
    </message>
    <message>
        <source>Between-trial errors</source>
        <translation>Erros entre tentativas</translation>
    </message>
    <message>
        <source>trial %1, %2 ms</source>
        <translation>tentativa %1, %2 ms</translation>
    </message>
    <message>
        <source>Task %1: outlier %2.</source>
        <translation>Tarefa %1: valor atípico %2.</translation>
    </message>
    <message>
        <source>The mean of its other trials is %1 ms.</source>
        <translation>A média das outras tentativas é %1 ms.</translation>
    </message>
    <message>
        <source>A within-trial error is opening again a box already opened in the same trial; a between-trial error is opening a box in which Jack was found in an earlier trial of the task.</source>
        <translation>Um erro dentro da tentativa é abrir de novo uma caixa já aberta na mesma tentativa; um erro entre tentativas é abrir uma caixa em que Jack foi encontrado em uma tentativa anterior da tarefa.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>No puzzle was played.</source>
        <translation>Nenhum problema foi jogado.</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>não alcançado</translation>
    </message>
    <message>
        <source>%1 of %2 played</source>
        <translation>%1 de %2 jogados</translation>
    </message>
    <message>
        <source>Puzzles not reached: %1. The game ended before them; they are left out of the totals and the plot.</source>
        <translation>Problemas não alcançados: %1. O jogo terminou antes deles; ficam fora dos totais e do gráfico.</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>não registrado</translation>
    </message>
    <message>
        <source>Participant %1 - page %2 of %3</source>
        <translation>Participante %1 - página %2 de %3</translation>
    </message>
    <message>
        <source>no summary row; processing gave no reason</source>
        <translation>sem linha de resumo; o processamento não informou motivo</translation>
    </message>
    <message>
        <source>Files that failed processing</source>
        <translation>Arquivos com falha no processamento</translation>
    </message>
    <message>
        <source>Report created</source>
        <translation>Relatório criado</translation>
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
        <translation>Configurações da sessão</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>off</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Played with</source>
        <translation>Jogado com</translation>
    </message>
    <message>
        <source>Compatibility mode</source>
        <translation>Modo de compatibilidade</translation>
    </message>
    <message>
        <source>Presentation time</source>
        <translation>Tempo de apresentação</translation>
    </message>
    <message>
        <source>Interstimulus interval</source>
        <translation>Intervalo entre estímulos</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Refresh rate</source>
        <translation>Taxa de atualização</translation>
    </message>
    <message>
        <source>Timing: %1</source>
        <translation>Temporização: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n imagem</numerusform>
            <numerusform>%n imagens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n imagem</numerusform>
            <numerusform>%n imagens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n late frame</source>
        <translation>
            <numerusform>%n quadro atrasado</numerusform>
            <numerusform>%n quadros atrasados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n late frames</source>
        <translation>
            <numerusform>%n quadro atrasado</numerusform>
            <numerusform>%n quadros atrasados</numerusform>
        </translation>
    </message>
    <message>
        <source>largest delay %1 ms</source>
        <translation>maior atraso %1 ms</translation>
    </message>
    <message>
        <source>no vsync</source>
        <translation>sem vsync</translation>
    </message>
    <message>
        <source>vsync unknown</source>
        <translation>vsync desconhecido</translation>
    </message>
    <message numerus="yes">
        <source>%n touch or key before its picture</source>
        <translation>
            <numerusform>%n toque ou tecla antes da sua imagem</numerusform>
            <numerusform>%n toques ou teclas antes das suas imagens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n touches or keys before their pictures</source>
        <translation>
            <numerusform>%n toque ou tecla antes da sua imagem</numerusform>
            <numerusform>%n toques ou teclas antes das suas imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n sheep</source>
        <translation>
            <numerusform>%n ovelha</numerusform>
            <numerusform>%n ovelhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other</source>
        <translation>
            <numerusform>%n outro animal</numerusform>
            <numerusform>%n outros animais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <translation>
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>the record cannot be read (%1)</source>
        <translation>o registro não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>Anticipatory responses (less than %1 ms after the picture&apos;s onset): %2 of %3 responses. The measures above count them as any other response.</source>
        <translation>Respostas antecipatórias (menos de %1 ms após o surgimento da imagem): %2 de %3 respostas. As medidas acima as contam como qualquer outra resposta.</translation>
    </message>
    <message>
        <source>not computable: no sheep shown</source>
        <translation>não calculável: nenhuma ovelha mostrada</translation>
    </message>
    <message>
        <source>not computable: no other animals shown</source>
        <translation>não calculável: nenhum outro animal mostrado</translation>
    </message>
    <message>
        <source>not computable: no animal touched</source>
        <translation>não calculável: nenhum animal tocado</translation>
    </message>
    <message>
        <source>a rate of 0 or 1 clamped to 0.001 or 0.999</source>
        <translation>uma taxa de 0 ou 1 limitada a 0,001 ou 0,999</translation>
    </message>
    <message>
        <source>only %1 sheep and %2 other animals: too few for a stable value</source>
        <translation>apenas %1 ovelhas e %2 outros animais: poucos demais para um valor estável</translation>
    </message>
    <message>
        <source>Outliers are not looked for: the run&apos;s completed tasks have fewer than 4 found times.</source>
        <translation>Valores atípicos não são procurados: as tarefas concluídas da sessão têm menos de 4 tempos de descoberta.</translation>
    </message>
    <message>
        <source>Outlier rule: a found time above Q3 + 3 x IQR of the found times of this run&apos;s completed tasks (Q3 the upper quartile, IQR the interquartile range; here above %1 ms) is an outlier, marked * beside its task&apos;s mean. The means and SDs include it.</source>
        <translation>Regra de valores atípicos: um tempo de descoberta acima de Q3 + 3 x IQR dos tempos de descoberta das tarefas concluídas desta sessão (Q3 o quartil superior, IQR o intervalo interquartil; aqui acima de %1 ms) é um valor atípico, marcado com * ao lado da média da sua tarefa. As médias e DPs o incluem.</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>não medido</translation>
    </message>
    <message>
        <source>pictures and sounds</source>
        <translation>imagens e sons</translation>
    </message>
    <message>
        <source>pictures only</source>
        <translation>somente imagens</translation>
    </message>
    <message>
        <source>sounds only</source>
        <translation>somente sons</translation>
    </message>
    <message>
        <source>female</source>
        <translation>feminino</translation>
    </message>
    <message>
        <source>male</source>
        <translation>masculino</translation>
    </message>
    <message>
        <source>right-handed</source>
        <translation>destro</translation>
    </message>
    <message>
        <source>left-handed</source>
        <translation>canhoto</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>cachorro</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>coala</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Target animal per block</source>
        <translation>Animal-alvo por bloco</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Configurações: %1</translation>
    </message>
    <message>
        <source>the settings changed during the session: see each game</source>
        <translation>as configurações mudaram durante a sessão: veja cada jogo</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Sessão %1</translation>
    </message>
    <message>
        <source>Session not recorded</source>
        <translation>Sessão não registrada</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>No values to show</source>
        <translation>Nenhum valor para mostrar</translation>
    </message>
    <message>
        <source>The report could not be drawn.</source>
        <translation>Não foi possível desenhar o relatório.</translation>
    </message>
    <message>
        <source>Participant %1</source>
        <translation>Participante %1</translation>
    </message>
    <message>
        <source>Files that failed processing</source>
        <translation>Arquivos com falha no processamento</translation>
    </message>
    <message>
        <source>These files of the participant gave no summary row; they are in no section below.</source>
        <translation>Estes arquivos do participante não geraram linha de resumo; não constam em nenhuma seção abaixo.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>age %1</source>
        <translation>idade: %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuação)</translation>
    </message>
</context>
<context>
    <name>RunExtras</name>
    <message>
        <source>Error writing participant report: %1</source>
        <translation>Erro ao gravar o relatório do participante: %1</translation>
    </message>
    <message>
        <source>Error writing per-trial table: %1</source>
        <translation>Erro ao gravar a tabela de tentativas: %1</translation>
    </message>
    <message>
        <source>The session settings record cannot be read (%1); the settings and timings of its files are left empty.</source>
        <translation>O registro das configurações da sessão não pode ser lido (%1); as configurações e os tempos de seus arquivos ficam vazios.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Pasta de dados</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>A new data folder applies from the next participant selected: the games of the participant selected now still go to the folder that was set when they were selected.</source>
        <translation>Uma nova pasta de dados vale a partir do próximo participante selecionado: os jogos do participante selecionado agora continuam indo para a pasta definida quando ele foi selecionado.</translation>
    </message>
    <message>
        <source>Run games in full screen</source>
        <translation>Executar os jogos em tela cheia</translation>
    </message>
    <message>
        <source>Maintain compatibility with original games</source>
        <translation>Manter compatibilidade com os jogos originais</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Escolha uma pasta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Go or No Go: targets dog, koala, dog, koala (instead of dog, dog, koala, dog) and smaller pictures. Tower games: tap a tree, then another, instead of dragging.</source>
        <translation>Go ou No Go: alvos cachorro, coala, cachorro, coala (em vez de cachorro, cachorro, coala, cachorro) e imagens menores. Jogos de torres: tocar em uma árvore e depois em outra, em vez de arrastar.</translation>
    </message>
    <message>
        <source>These stored settings could not be used and were set back to their defaults: %1</source>
        <translation>Estas configurações salvas não podiam ser usadas e voltaram aos valores padrão: %1</translation>
    </message>
    <message>
        <source>Let my group read the data</source>
        <translation>Meu grupo pode ler os dados</translation>
    </message>
    <message>
        <source>Boys and Girls keys</source>
        <translation>Teclas do jogo de meninos e meninas</translation>
    </message>
    <message>
        <source>As the language</source>
        <translation>Conforme o idioma</translation>
    </message>
</context>
<context>
    <name>ShellInterface</name>
    <message>
        <source>The manual Zuvuzizov.pdf was not found. It was looked for in: %1.</source>
        <translation>O manual Zuvuzizov.pdf não foi encontrado. Ele foi procurado em: %1.</translation>
    </message>
    <message>
        <source>The manual is %1, but no program to show PDF files could be started. Open it from there with a PDF viewer.</source>
        <translation>O manual é %1, mas nenhum programa para mostrar arquivos PDF pôde ser iniciado. Abra-o de lá com um leitor de PDF.</translation>
    </message>
    <message>
        <source>No participant is selected, so no data file can be written.</source>
        <translation>Nenhum participante está selecionado, então nenhum arquivo de dados pode ser gravado.</translation>
    </message>
    <message>
        <source>The data file cannot be written in %1: </source>
        <translation>O arquivo de dados não pode ser gravado em %1: </translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 é um arquivo, não uma pasta.</translation>
    </message>
    <message>
        <source>the folder cannot be created (is the data folder on a drive that is missing, read-only or full?).</source>
        <translation>a pasta não pode ser criada (a pasta de dados está em uma unidade ausente, somente leitura ou cheia?).</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>o disco está cheio.</translation>
    </message>
    <message>
        <source>No data file was written for this run.</source>
        <translation>Nenhum arquivo de dados foi gravado para esta partida.</translation>
    </message>
    <message>
        <source>The data file %1 is incomplete: writing to the disk failed during the game.</source>
        <translation>O arquivo de dados %1 está incompleto: a gravação no disco falhou durante o jogo.</translation>
    </message>
    <message>
        <source>No data file was written for this run (%1).</source>
        <translation>Nenhum arquivo de dados foi gravado para esta partida (%1).</translation>
    </message>
    <message>
        <source>The session settings cannot be written to %1: %2.</source>
        <translation>As configurações da sessão não podem ser gravadas em %1: %2.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Zuvuzizov cannot start: its data folder %1 cannot be written (%2). The folder holds the participant list. Make it writable or free space on its drive, then start Zuvuzizov again.</source>
        <translation>O Zuvuzizov não pode iniciar: não é possível gravar na pasta de dados %1 (%2). A pasta contém a lista de participantes. Permita a gravação nela ou libere espaço na unidade dela e inicie o Zuvuzizov de novo.</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>o arquivo de bloqueio não pode ser criado</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>ela não existe e não pode ser criada</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>é um arquivo, não uma pasta</translation>
    </message>
</context>
<context>
    <name>SoundWarning</name>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the game&apos;s sounds.</source>
        <translation>&lt;b&gt;Sem saída de som.&lt;/b&gt; A criança não ouvirá os sons do jogo.</translation>
    </message>
</context>
<context>
    <name>StroopDataProcessor</name>
    <message>
        <source>No data in file</source>
        <translation>Nenhum dado no arquivo</translation>
    </message>
</context>
<context>
    <name>TowerGame</name>
    <message>
        <source>Finish Practice</source>
        <translation>Terminar treino</translation>
    </message>
    <message>
        <source>Good Job!</source>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <source>Let&apos;s try another</source>
        <translation>Vamos tentar outro</translation>
    </message>
    <message numerus="yes">
        <source>Do this in
%n moves!</source>
        <translation>
            <numerusform>Faça em
%n movimento!</numerusform>
            <numerusform>Faça em
%n movimentos!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do this in
%n move!</source>
        <translation>
            <numerusform>Faça em
%n movimento!</numerusform>
            <numerusform>Faça em
%n movimentos!</numerusform>
        </translation>
    </message>
    <message>
        <source>STOP</source>
        <comment>The word on a stop sign, in capitals as on the road</comment>
        <translation>PARE</translation>
    </message>
</context>
<context>
    <name>UserDatabase</name>
    <message>
        <source>Enter a User ID: a participant needs one before a game can be played.</source>
        <translation>Escreva um ID do usuário: o participante precisa de um antes de jogar.</translation>
    </message>
    <message>
        <source>%1 is not a date on the calendar: check the month and the day.</source>
        <translation>%1 não é uma data do calendário: confira o mês e o dia.</translation>
    </message>
    <message>
        <source>%1 lies in the future: enter the day the participant was born.</source>
        <translation>%1 está no futuro: escreva o dia em que o participante nasceu.</translation>
    </message>
    <message>
        <source>%1 is not a stored code for %2.</source>
        <translation>%1 não é um código armazenado para o campo %2.</translation>
    </message>
    <message>
        <source>Commas, line breaks and control characters cannot be used in Flags: they would make this participant&apos;s game data files unreadable when they are processed.</source>
        <translation>Vírgulas, quebras de linha e caracteres de controle não podem ser usados em Marcadores: tornariam ilegíveis os arquivos de dados deste participante ao processá-los.</translation>
    </message>
    <message>
        <source>The row number of a participant cannot be changed.</source>
        <translation>O número da linha de um participante não pode ser alterado.</translation>
    </message>
    <message>
        <source>The participant list has no column &quot;%1&quot;.</source>
        <translation>A lista de participantes não tem a coluna &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID do usuário</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Data de nascimento</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Lateralidade</translation>
    </message>
    <message>
        <source>The User ID must be a whole number from 1 to %1.</source>
        <translation>O ID do usuário deve ser um número inteiro de 1 a %1.</translation>
    </message>
    <message>
        <source>Flags cannot begin with =, + or @: a spreadsheet opening the summary files would run the value as a formula.</source>
        <translation>O campo Marcadores não pode começar com =, + ou @: uma planilha que abrir os arquivos de resumo executaria o valor como fórmula.</translation>
    </message>
    <message>
        <source>The new participant could not be added: the next User ID would be larger than %1. Give a participant a smaller User ID first.</source>
        <translation>Não foi possível adicionar o novo participante: o próximo ID do usuário seria maior que %1. Primeiro dê a um participante um ID do usuário menor.</translation>
    </message>
    <message>
        <source> Choose Edit, select the participant and correct it before a game is played.</source>
        <translation> Escolha Editar, selecione o participante e corrija o valor antes de jogar.</translation>
    </message>
    <message>
        <source>This participant has no User ID.</source>
        <translation>Este participante não tem ID do usuário.</translation>
    </message>
    <message>
        <source>This participant&apos;s %1 &quot;%2&quot; cannot be used: %3</source>
        <translation>O campo %1 &quot;%2&quot; deste participante não pode ser usado: %3</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>The letters for year, month and day in a typed date; also the editor&apos;s field hint.</extracomment>
        <translation>aaaa-mm-dd</translation>
    </message>
    <message>
        <source>the database is locked by another program</source>
        <translation>o banco de dados está bloqueado por outro programa</translation>
    </message>
    <message>
        <source>the database is read-only</source>
        <translation>o banco de dados é somente leitura</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>o arquivo não é um banco de dados</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>o arquivo do banco de dados está danificado</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>o arquivo do banco de dados não pode ser aberto</translation>
    </message>
    <message>
        <source>the database file could not be read or written</source>
        <translation>o arquivo do banco de dados não pôde ser lido nem gravado</translation>
    </message>
    <message>
        <source>the database reported &quot;%1&quot;</source>
        <translation>o banco de dados informou &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The participant list could not be saved: %1</source>
        <translation>Não foi possível salvar a lista de participantes: %1</translation>
    </message>
    <message>
        <source>The participant list cannot be opened: %1 (%2).</source>
        <translation>Não é possível abrir a lista de participantes: %1 (%2).</translation>
    </message>
    <message>
        <source>The participant list cannot be read from %1: %2.</source>
        <translation>Não é possível ler a lista de participantes de %1: %2.</translation>
    </message>
    <message>
        <source>The participant list cannot be used: %1 holds the tables of another program (%2), not a participant list.</source>
        <translation>Não é possível usar a lista de participantes: %1 contém as tabelas de outro programa (%2), não uma lista de participantes.</translation>
    </message>
    <message>
        <source>The participant list cannot be created in %1: %2.</source>
        <translation>Não é possível criar a lista de participantes em %1: %2.</translation>
    </message>
    <message>
        <source>The participant list cannot be used: %1 holds a table &quot;users&quot; with the columns %2, not a participant list.</source>
        <translation>Não é possível usar a lista de participantes: %1 contém uma tabela &quot;users&quot; com as colunas %2, não uma lista de participantes.</translation>
    </message>
    <message>
        <source>The participant list could not be read again: %1</source>
        <translation>Não foi possível ler de novo a lista de participantes: %1</translation>
    </message>
    <message>
        <source>Enter the birth date as %1, for example 2003-01-08.</source>
        <translation>Escreva a data de nascimento como %1, por exemplo 2003-01-08.</translation>
    </message>
    <message>
        <source>The new participant could not be added: %1</source>
        <translation>Não foi possível adicionar o novo participante: %1</translation>
    </message>
    <message>
        <source>The participant could not be deleted: there is no row %1 in the list</source>
        <translation>Não foi possível excluir o participante: não há linha %1 na lista</translation>
    </message>
    <message>
        <source>The participant could not be deleted: %1</source>
        <translation>Não foi possível excluir o participante: %1</translation>
    </message>
    <message>
        <source>The participant could not be read: %1</source>
        <translation>Não foi possível ler o participante: %1</translation>
    </message>
    <message>
        <source>This participant is no longer in the participant list (it may have been deleted in another copy of the program).</source>
        <translation>Este participante não está mais na lista de participantes (pode ter sido excluído em outra cópia do programa).</translation>
    </message>
</context>
<context>
    <name>WelcomeInstruction</name>
    <message>
        <source>Select or add a participant</source>
        <translation>Escolha ou adicione um participante</translation>
    </message>
</context>
<context>
    <name>animalsounds</name>
    <message>
        <source>What sound does each animal make?</source>
        <translation>Que som cada animal faz?</translation>
    </message>
    <message>
        <source>Show Pictures</source>
        <translation>Mostrar imagens</translation>
    </message>
    <message>
        <source>Hide Pictures</source>
        <translation>Ocultar imagens</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the animals.</source>
        <translation>&lt;b&gt;Sem saída de som.&lt;/b&gt; A criança não ouvirá os animais.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>Jack in the Box</source>
        <translation>Jack na caixa</translation>
    </message>
</context>
<context>
    <name>calibrate</name>
    <message>
        <source>No response to a sheep was measured, so the presentation time stays at %1 ms.</source>
        <translation>Nenhuma resposta a uma ovelha foi medida, então o tempo de apresentação continua em %1 ms.</translation>
    </message>
    <message>
        <source>Calibrate Response Time</source>
        <translation>Calibrar tempo de resposta</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current presentation time:&lt;/b&gt; %1 ms</source>
        <translation>&lt;b&gt;Tempo de apresentação atual:&lt;/b&gt; %1 ms</translation>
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
        <translation>ou defina manualmente</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Usar padrão</translation>
    </message>
    <message>
        <source>Touch the sheep as fast as you can!</source>
        <translation>Toque na ovelha o mais rápido que puder!</translation>
    </message>
    <message>
        <source>Do not touch the other animals!</source>
        <translation>Não toque nos outros animais!</translation>
    </message>
    <message>
        <source>By default, the Farm Animals and Go or No Go games present each animal for 1400 ms.&lt;br/&gt;By calibrating the response time, you can change this time to accommodate slower reaction times.&lt;br/&gt;&lt;b&gt;NOTE:&lt;/b&gt;  Presentation time is reset every time you start a new session.</source>
        <translation>Por padrão, os jogos Animais da fazenda e Go ou No Go apresentam cada animal por 1400 ms.&lt;br/&gt;Ao calibrar o tempo de resposta, você pode mudar esse tempo para se adequar a tempos de reação mais lentos.&lt;br/&gt;&lt;b&gt;OBSERVAÇÃO:&lt;/b&gt;  O tempo de apresentação é redefinido sempre que você inicia uma nova sessão.</translation>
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
        <translation>Visual e auditivo juntos</translation>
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
        <translation>&lt;b&gt;Sem saída de som.&lt;/b&gt; A criança não ouvirá os animais.</translation>
    </message>
    <message>
        <source>Animal Sounds</source>
        <translation>Sons dos animais</translation>
    </message>
    <message>
        <source>Touch the sheep as fast as you can!</source>
        <translation>Toque na ovelha o mais rápido que puder!</translation>
    </message>
    <message>
        <source>Do not touch the other animals!</source>
        <translation>Não toque nos outros animais!</translation>
    </message>
    <message>
        <source>No sound output: the child will not hear the animals.</source>
        <translation>Sem saída de som: a criança não ouvirá os animais.</translation>
    </message>
    <message>
        <source>When you hear the sheep, touch the screen as fast as you can!</source>
        <translation>Quando ouvir a ovelha, toque na tela o mais rápido que puder!</translation>
    </message>
    <message>
        <source>Do not touch it when you hear the other animals!</source>
        <translation>Não toque nela quando ouvir os outros animais!</translation>
    </message>
    <message>
        <source>Farm Animals</source>
        <translation>Animais da fazenda</translation>
    </message>
    <message>
        <source>Touch the sheep!</source>
        <translation>Toque na ovelha!</translation>
    </message>
</context>
<context>
    <name>gonogo</name>
    <message>
        <source>Touch the DOG as fast&lt;br/&gt;as you can!</source>
        <translation>Toque no CACHORRO&lt;br/&gt;o mais rápido que puder!</translation>
    </message>
    <message>
        <source>Touch the KOALA as fast&lt;br/&gt;as you can!</source>
        <translation>Toque no COALA&lt;br/&gt;o mais rápido que puder!</translation>
    </message>
    <message>
        <source>Thank you&lt;br/&gt;for playing!</source>
        <translation>Obrigado&lt;br/&gt;por jogar!</translation>
    </message>
    <message>
        <source>Get Ready!</source>
        <translation>Prepare-se!</translation>
    </message>
    <message>
        <source>Do NOT touch the dog</source>
        <translation>NÃO toque no cachorro</translation>
    </message>
    <message>
        <source>Do NOT touch the koala</source>
        <translation>NÃO toque no coala</translation>
    </message>
    <message>
        <source>Go or No Go</source>
        <translation>Go ou No Go</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>VAI!</translation>
    </message>
    <message>
        <source>NO GO</source>
        <translation>NÃO</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>londontowers</name>
    <message>
        <source>Sleepy Squirrels</source>
        <translation>Esquilos sonolentos</translation>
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
        <translation>Selecione um participante ou adicione um novo</translation>
    </message>
    <message>
        <source>Process Data</source>
        <translation>Processar dados</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Select game to start</source>
        <translation>Selecione um jogo para começar</translation>
    </message>
    <message>
        <source>Select participant to edit</source>
        <translation>Selecione o participante para editar</translation>
    </message>
</context>
<context>
    <name>monkeytowers</name>
    <message>
        <source>Monkey Towers</source>
        <translation>Torres dos macacos</translation>
    </message>
</context>
<context>
    <name>process</name>
    <message>
        <source>Process Data</source>
        <translation>Processar dados</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>&lt;b&gt;1.&lt;/b&gt;  Select Data Folder</source>
        <translation>&lt;b&gt;1.&lt;/b&gt;  Selecione a pasta de dados</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>&lt;b&gt;2.&lt;/b&gt;  Select Output Folder</source>
        <translation>&lt;b&gt;2.&lt;/b&gt;  Selecione a pasta de saída</translation>
    </message>
    <message>
        <source>&lt;b&gt;3.&lt;/b&gt;  Select Files to Process</source>
        <translation>&lt;b&gt;3.&lt;/b&gt;  Selecione os arquivos a processar</translation>
    </message>
    <message>
        <source>Show Games</source>
        <translation>Mostrar jogos</translation>
    </message>
    <message>
        <source>Log files in data folder</source>
        <translation>Arquivos de dados na pasta</translation>
    </message>
    <message>
        <source>Add all files</source>
        <translation>Adicionar todos os arquivos</translation>
    </message>
    <message>
        <source>Remove all files</source>
        <translation>Remover todos os arquivos</translation>
    </message>
    <message>
        <source>Files to process</source>
        <translation>Arquivos a processar</translation>
    </message>
    <message>
        <source>Write participant reports</source>
        <translation>Gravar relatórios dos participantes</translation>
    </message>
    <message>
        <source>Write per-trial tables</source>
        <translation>Gravar tabelas de tentativas</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Processing Results&lt;/b&gt;</source>
        <translation>&lt;b&gt;Resultados do processamento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Files that gave summary rows: %1</source>
        <translation>Arquivos que geraram linhas de resumo: %1</translation>
    </message>
    <message>
        <source>Files that failed: %1</source>
        <translation>Arquivos com falha: %1</translation>
    </message>
    <message>
        <source>Files listed again under another name, processed once: %1</source>
        <translation>Arquivos listados de novo com outro nome, processados uma vez: %1</translation>
    </message>
    <message>
        <source>No summary file was written. Output folder:</source>
        <translation>Nenhum arquivo de resumo foi gravado. Pasta de saída:</translation>
    </message>
    <message>
        <source>Summary files, reports and tables in the folder:</source>
        <translation>Arquivos de resumo, relatórios e tabelas na pasta:</translation>
    </message>
    <message>
        <source>Summary files in the folder:</source>
        <translation>Arquivos de resumo na pasta:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;Processing&lt;/b&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;Processando&lt;/b&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>%1 percent complete</source>
        <translation>%1% concluído</translation>
    </message>
    <message>
        <source>Log files in data folder (searching...)</source>
        <translation>Arquivos de dados na pasta (procurando...)</translation>
    </message>
    <message>
        <source>Processing is still running. Stop it and close the window?
A stopped run writes no summary files, tables or reports.</source>
        <translation>O processamento ainda está em andamento. Parar e fechar a janela?
Um processamento interrompido não grava arquivos de resumo, tabelas nem relatórios.</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Parar e fechar</translation>
    </message>
    <message>
        <source>Keep Processing</source>
        <translation>Continuar processando</translation>
    </message>
    <message numerus="yes">
        <source>%n file not listed: its name is not valid UTF-8 text. Rename it to process it:
%1</source>
        <translation>
            <numerusform>%n arquivo não listado: o nome dele não é texto UTF-8 válido. Renomeie-o para processá-lo:
%1</numerusform>
            <numerusform>%n arquivos não listados: os nomes deles não são texto UTF-8 válido. Renomeie-os para processá-los:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not listed: their names are not valid UTF-8 text. Rename them to process them:
%1</source>
        <translation>
            <numerusform>%n arquivo não listado: o nome dele não é texto UTF-8 válido. Renomeie-o para processá-lo:
%1</numerusform>
            <numerusform>%n arquivos não listados: os nomes deles não são texto UTF-8 válido. Renomeie-os para processá-los:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Escolha uma pasta</translation>
    </message>
</context>
<context>
    <name>stroop</name>
    <message>
        <source>Include Baseline Condition</source>
        <translation>Incluir linha de base</translation>
    </message>
    <message>
        <source>Get Ready!</source>
        <translation>Prepare-se!</translation>
    </message>
    <message>
        <source>Say &lt;b&gt;BOY&lt;/b&gt;&lt;br/&gt;when you see</source>
        <translation>Diga &lt;b&gt;MENINO&lt;/b&gt;&lt;br/&gt;quando vir isto:</translation>
    </message>
    <message>
        <source>Say &lt;b&gt;GIRL&lt;/b&gt;&lt;br/&gt;when you see</source>
        <translation>Diga &lt;b&gt;MENINA&lt;/b&gt;&lt;br/&gt;quando vir isto:</translation>
    </message>
    <message>
        <source>Researcher: press &lt;b&gt;%1&lt;/b&gt; when the child says &quot;boy&quot; and &lt;b&gt;%2&lt;/b&gt; when the child says &quot;girl&quot;.</source>
        <translation>Pesquisador: pressione &lt;b&gt;%1&lt;/b&gt; quando a criança disser &quot;menino&quot; e &lt;b&gt;%2&lt;/b&gt; quando disser &quot;menina&quot;.</translation>
    </message>
    <message>
        <source>Boys and Girls</source>
        <translation>Meninos e meninas</translation>
    </message>
    <message>
        <source>Girl!</source>
        <translation>Menina!</translation>
    </message>
    <message>
        <source>Boy!</source>
        <translation>Menino!</translation>
    </message>
    <message>
        <source>Say the opposite!</source>
        <translation>Diga o contrário!</translation>
    </message>
</context>
</TS>
