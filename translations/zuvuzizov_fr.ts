<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AlreadyRunning</name>
    <message>
        <source>Zuvuzizov is already running</source>
        <translation>Zuvuzizov est déjà ouvert</translation>
    </message>
    <message>
        <source>Zuvuzizov is already running. Use the window that is already open; a second copy would share its participants and data folders.</source>
        <translation>Zuvuzizov est déjà ouvert. Utilisez la fenêtre déjà ouverte ; une deuxième copie partagerait ses participants et ses dossiers de données.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zuvuzizov cannot start</source>
        <translation>Zuvuzizov ne peut pas démarrer</translation>
    </message>
</context>
<context>
    <name>BoxesDataProcessor</name>
    <message>
        <source>No complete task in file</source>
        <translation>Aucune tâche complète dans le fichier</translation>
    </message>
</context>
<context>
    <name>BoxesGame</name>
    <message>
        <source>Let&apos;s play again!</source>
        <translation>On rejoue !</translation>
    </message>
    <message>
        <source>Find Jack</source>
        <translation>Trouve Jack</translation>
    </message>
    <message>
        <source>Now find Jack in a</source>
        <translation>Maintenant, trouve Jack dans une</translation>
    </message>
    <message>
        <source>&lt;b&gt;DIFFERENT&lt;/b&gt; box!</source>
        <translation>boîte &lt;b&gt;DIFFÉRENTE&lt;/b&gt; !</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Bravo !</translation>
    </message>
    <message numerus="yes">
        <source>Find Jack %n times!</source>
        <translation>
            <numerusform>Trouve Jack %n fois !</numerusform>
            <numerusform>Trouve Jack %n fois !</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times!</source>
        <translation>
            <numerusform>%n fois !</numerusform>
            <numerusform>%n fois !</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPTDataProcessor</name>
    <message>
        <source>No Data in file</source>
        <translation>Aucune donnée dans le fichier</translation>
    </message>
</context>
<context>
    <name>DataFileProblemDialog</name>
    <message>
        <source>Nothing of this run will be recorded</source>
        <translation>Rien de cette partie ne sera enregistré</translation>
    </message>
    <message>
        <source>Choose another data folder in Settings, or free space on the disk, then start again.</source>
        <translation>Choisissez un autre dossier de données dans les Paramètres ou libérez de la place sur le disque, puis recommencez.</translation>
    </message>
    <message>
        <source>Play anyway</source>
        <translation>Jouer quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Error opening output file.  Is the folder writeable?</source>
        <translation>Erreur à l&apos;ouverture du fichier de sortie. Le dossier est-il accessible en écriture ?</translation>
    </message>
    <message>
        <source>Error opening input file.  Is the file readable?</source>
        <translation>Erreur à l&apos;ouverture du fichier d&apos;entrée. Le fichier est-il lisible ?</translation>
    </message>
    <message>
        <source>Error reading file header.</source>
        <translation>Erreur à la lecture de l&apos;en-tête du fichier.</translation>
    </message>
    <message>
        <source>Error reading file data.</source>
        <translation>Erreur à la lecture des données du fichier.</translation>
    </message>
    <message>
        <source>Error reading file header: a value holds a carriage return.</source>
        <translation>Erreur à la lecture de l&apos;en-tête du fichier : une valeur contient un retour chariot.</translation>
    </message>
    <message>
        <source>Error reading file header: a value is longer than %1 characters.</source>
        <translation>Erreur à la lecture de l&apos;en-tête du fichier : une valeur dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>Error reading file header: the participant is not a number from 1 to 2147483647.</source>
        <translation>Erreur de lecture de l&apos;en-tête du fichier : le participant n&apos;est pas un nombre de 1 à 2147483647.</translation>
    </message>
    <message>
        <source>Error reading file data: a task mixes numbers of boxes.</source>
        <translation>Erreur de lecture des données du fichier : une tâche mélange plusieurs nombres de boîtes.</translation>
    </message>
</context>
<context>
    <name>FolderModel</name>
    <message>
        <source>The name is not valid UTF-8 text; rename it to process the file.</source>
        <translation>Le nom n&apos;est pas un texte UTF-8 valide ; renommez-le pour traiter le fichier.</translation>
    </message>
</context>
<context>
    <name>GameList</name>
    <message>
        <source>Participant </source>
        <translation>Participant </translation>
    </message>
    <message>
        <source>Calibrate Response Time</source>
        <translation>Calibrer le temps</translation>
    </message>
    <message>
        <source>Farm Animals Game</source>
        <translation>Jeu des animaux de la ferme</translation>
    </message>
    <message>
        <source>Boys and Girls Game</source>
        <translation>Jeu des garçons et des filles</translation>
    </message>
    <message>
        <source>Go or No Go Game</source>
        <translation>Jeu Go ou No Go</translation>
    </message>
    <message>
        <source>A Go/No Go test using animal pictures and a changing target</source>
        <translation>Un test Go/No Go avec des images d&apos;animaux et une cible qui change</translation>
    </message>
    <message>
        <source>Jack in the Box Game</source>
        <translation>Jeu de Jack dans la boîte</translation>
    </message>
    <message>
        <source>A self-ordered search task to measure working memory using a Jack in the Box</source>
        <translation>Une tâche de recherche auto-ordonnée qui mesure la mémoire de travail avec un diable en boîte</translation>
    </message>
    <message>
        <source>Monkey Towers Game</source>
        <translation>Jeu des tours des singes</translation>
    </message>
    <message>
        <source>Towers of Hanoi using a family of monkeys trying to get to the banana tree</source>
        <translation>Tours de Hanoï avec une famille de singes qui veut rejoindre le bananier</translation>
    </message>
    <message>
        <source>Sleepy Squirrels Game</source>
        <translation>Jeu des écureuils endormis</translation>
    </message>
    <message>
        <source>Towers of London test of executive function using a family of squirrels jumping through the forest</source>
        <translation>Test de la tour de Londres sur les fonctions exécutives avec une famille d&apos;écureuils qui sautent dans la forêt</translation>
    </message>
    <message>
        <source>Open Session Folder</source>
        <translation>Dossier de séance</translation>
    </message>
    <message>
        <source>An adapted version of a continuous performance test (CPT) with audiovisual stimuli of farm animals and of shortened duration (200 animals, 30 of them sheep to touch)</source>
        <translation>Une version adaptée d&apos;un test de performance continue (CPT) avec des stimuli audiovisuels d&apos;animaux de la ferme et une durée réduite (200 animaux, dont 30 moutons à toucher)</translation>
    </message>
    <message>
        <source>A test of the Stroop effect using pictures of boys and girls: the child answers aloud and the researcher records each answer with a key</source>
        <translation>Un test de l&apos;effet Stroop avec des images de garçons et de filles : l&apos;enfant répond à voix haute et l&apos;examinateur saisit chaque réponse avec une touche</translation>
    </message>
</context>
<context>
    <name>GameLogger</name>
    <message>
        <source>the header value &quot;%1&quot; holds a comma, a line break or a control character</source>
        <translation>la valeur d&apos;en-tête « %1 » contient une virgule, un saut de ligne ou un caractère de contrôle</translation>
    </message>
</context>
<context>
    <name>GameRun</name>
    <message>
        <source>Farm Animals</source>
        <translation>Animaux de la ferme</translation>
    </message>
    <message>
        <source>Go or No Go</source>
        <translation>Go ou No Go</translation>
    </message>
    <message>
        <source>Boys and Girls</source>
        <translation>Garçons et filles</translation>
    </message>
    <message>
        <source>Jack in the Box</source>
        <translation>Jack dans la boîte</translation>
    </message>
    <message>
        <source>Sleepy Squirrels</source>
        <translation>Écureuils endormis</translation>
    </message>
    <message>
        <source>Monkey Towers</source>
        <translation>Tours des singes</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>All done!</source>
        <translation>C&apos;est fini !</translation>
    </message>
    <message>
        <source>Researcher: double-tap the bottom-right corner to stop the game</source>
        <translation>Examinateur : touchez deux fois le coin inférieur droit pour arrêter le jeu</translation>
    </message>
    <message>
        <source>Connect speakers or headphones and open the game again, or choose a condition without sound.</source>
        <translation>Branchez des haut-parleurs ou un casque et rouvrez le jeu, ou choisissez une condition sans son.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>GoNoGoDataProcessor</name>
    <message>
        <source>No baseline data in file</source>
        <translation>Aucune donnée de ligne de base dans le fichier</translation>
    </message>
</context>
<context>
    <name>InterruptArea</name>
    <message>
        <source>Double-tap to stop the game</source>
        <translation>Touchez deux fois pour arrêter le jeu</translation>
    </message>
    <message>
        <source>Tap again to stop the game</source>
        <translation>Touchez encore pour arrêter le jeu</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>English</source>
        <comment>The name of the language of this translation, in it</comment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>MTDataProcessor</name>
    <message>
        <source>No data in file</source>
        <translation>Aucune donnée dans le fichier</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>Not yet available</source>
        <translation>Pas encore disponible</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>This part of Zuvuzizov is not yet available.</source>
        <translation>Cette partie de Zuvuzizov n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>It will appear here in a later build. Nothing was recorded.</source>
        <translation>Elle apparaîtra ici dans une version ultérieure. Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>No free temporary name</source>
        <translation>Aucun nom temporaire libre</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>Le fichier n&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>ParticipantEditor</name>
    <message>
        <source>User ID must be numeric.  Enter additional information into the Flags field.</source>
        <translation>L&apos;identifiant doit être un nombre. Saisissez toute autre information dans le champ Étiquettes.</translation>
    </message>
    <message>
        <source>Enter text to differentiate this user further.  For example to indicate a control group you could use &apos;CG&apos;</source>
        <translation>Saisissez un texte pour mieux distinguer ce participant. Par exemple, pour un groupe témoin, vous pouvez utiliser « CG »</translation>
    </message>
    <message>
        <source>Invalid date</source>
        <translation>Date non valide</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <translation>Âge : %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Latéralité</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Féminin</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droitier</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gaucher</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Enter the participant&apos;s birth date in the format %1.  For example January 8, 2003 is 2003-01-08.</source>
        <translation>Saisissez la date de naissance du participant au format %1. Par exemple, le 8 janvier 2003 s&apos;écrit 2003-01-08.</translation>
    </message>
</context>
<context>
    <name>ParticipantList</name>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add a participant</source>
        <translation>Ajouter un participant</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Birth Date: </source>
        <translation>Naissance : </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ParticipantNotice</name>
    <message>
        <source>No game can be started for this participant</source>
        <translation>Aucun jeu ne peut être lancé pour ce participant</translation>
    </message>
</context>
<context>
    <name>ProcessCommand</name>
    <message>
        <source>Turns game data files into one summary file per game, as the Process Data screen does. Each PATH is a game data file or a folder, searched with its subfolders for game data files.</source>
        <translation>Transforme des fichiers de données de jeu en un fichier de synthèse par jeu, comme l&apos;écran Traiter les données. Chaque PATH est un fichier de données de jeu ou un dossier, parcouru avec ses sous-dossiers à la recherche de fichiers de données de jeu.</translation>
    </message>
    <message>
        <source>Write the &quot;Processed ...&quot; folder into DIR (default: the current folder).</source>
        <translation>Écrit le dossier « Processed ... » dans DIR (par défaut : le dossier courant).</translation>
    </message>
    <message>
        <source>Also write a PDF report for every participant among the files.</source>
        <translation>Écrit aussi un rapport PDF pour chaque participant présent dans les fichiers.</translation>
    </message>
    <message>
        <source>Also write a per-trial table (one row per record) for every game.</source>
        <translation>Écrit aussi un tableau par essai (une ligne par enregistrement) pour chaque jeu.</translation>
    </message>
    <message>
        <source>Game data files or folders.</source>
        <translation>Fichiers de données de jeu ou dossiers.</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>No game data files found.</source>
        <translation>Aucun fichier de données de jeu trouvé.</translation>
    </message>
    <message>
        <source>Cannot find game processor</source>
        <translation>Aucun traitement trouvé pour ce jeu</translation>
    </message>
    <message>
        <source>No summary file written.</source>
        <translation>Aucun fichier de synthèse écrit.</translation>
    </message>
    <message>
        <source>a duplicate of %1 (the same content), processed once</source>
        <translation>un doublon de %1 (même contenu), traité une seule fois</translation>
    </message>
</context>
<context>
    <name>ProcessDataController</name>
    <message>
        <source>%1: %2&lt;br/&gt;</source>
        <translation>%1 : %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>%1: Cannot find game processor&lt;br/&gt;</source>
        <translation>%1 : aucun traitement trouvé pour ce jeu&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Stopped before the end: no summary file, table or report of this run was written.&lt;br/&gt;</source>
        <translation>Arrêté avant la fin : aucun fichier de synthèse, tableau ou rapport de ce traitement n&apos;a été écrit.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Error writing summary file: %1</source>
        <translation>Erreur à l&apos;écriture du fichier de synthèse : %1</translation>
    </message>
    <message>
        <source>Another processing run is writing into %1: waiting until it has finished.</source>
        <translation>Un autre traitement écrit dans %1 : attente de sa fin.</translation>
    </message>
</context>
<context>
    <name>ReportModel</name>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>Animals shown</source>
        <translation>Animaux montrés</translation>
    </message>
    <message>
        <source>Sheep shown (targets)</source>
        <translation>Moutons montrés (cibles)</translation>
    </message>
    <message>
        <source>Sheep touched (hits)</source>
        <translation>Moutons touchés (réussites)</translation>
    </message>
    <message>
        <source>Sheep not touched (omissions)</source>
        <translation>Moutons non touchés (omissions)</translation>
    </message>
    <message>
        <source>Other animals touched (commissions)</source>
        <translation>Autres animaux touchés (fausses alarmes)</translation>
    </message>
    <message>
        <source>Mean response time of hits</source>
        <translation>Temps de réponse moyen des réussites</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Spread of hit response times (SD)</source>
        <translation>Dispersion des temps de réponse des réussites (ET)</translation>
    </message>
    <message>
        <source>Sensitivity (d&apos;)</source>
        <translation>Sensibilité (d&apos;)</translation>
    </message>
    <message>
        <source>Response bias (ln beta)</source>
        <translation>Biais de réponse (ln bêta)</translation>
    </message>
    <message>
        <source>Hits, omissions and commissions per quarter of the run</source>
        <translation>Réussites, omissions et fausses alarmes par quart de la partie</translation>
    </message>
    <message>
        <source>Quarter of the run (stimulus numbers)</source>
        <translation>Quart de la partie (numéros des stimuli)</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Réussites</translation>
    </message>
    <message>
        <source>Omissions</source>
        <translation>Omissions</translation>
    </message>
    <message>
        <source>Commissions</source>
        <translation>Fausses alarmes</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Response time over the run</source>
        <translation>Temps de réponse au fil de la partie</translation>
    </message>
    <message>
        <source>Stimulus number</source>
        <translation>Numéro du stimulus</translation>
    </message>
    <message>
        <source>Response time (ms)</source>
        <translation>Temps de réponse (ms)</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Ligne de base</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Bloc %1</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloc</translation>
    </message>
    <message>
        <source>Stimuli</source>
        <translation>Stimuli</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Cibles</translation>
    </message>
    <message>
        <source>Mean RT (ms)</source>
        <translation>TR moyen (ms)</translation>
    </message>
    <message>
        <source>RT SD (ms)</source>
        <translation>ET du TR (ms)</translation>
    </message>
    <message>
        <source>Response time per block</source>
        <translation>Temps de réponse par bloc</translation>
    </message>
    <message>
        <source>Mean response time of hits (ms)</source>
        <translation>Temps de réponse moyen des réussites (ms)</translation>
    </message>
    <message>
        <source>Mean response time</source>
        <translation>Temps de réponse moyen</translation>
    </message>
    <message>
        <source>Accuracy per block</source>
        <translation>Exactitude par bloc</translation>
    </message>
    <message>
        <source>Correct (%)</source>
        <translation>Réponses correctes (%)</translation>
    </message>
    <message>
        <source>Targets touched</source>
        <translation>Cibles touchées</translation>
    </message>
    <message>
        <source>Non-targets left alone</source>
        <translation>Non-cibles non touchées</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctes</translation>
    </message>
    <message>
        <source>Mean RT of correct (ms)</source>
        <translation>TR moyen des bonnes réponses (ms)</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <translation>Durée (s)</translation>
    </message>
    <message>
        <source>Accuracy per section</source>
        <translation>Exactitude par section</translation>
    </message>
    <message>
        <source>Correct answers (%)</source>
        <translation>Bonnes réponses (%)</translation>
    </message>
    <message>
        <source>Response time per section</source>
        <translation>Temps de réponse par section</translation>
    </message>
    <message>
        <source>Mean response time of correct answers (ms)</source>
        <translation>Temps de réponse moyen des bonnes réponses (ms)</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Boîtes</translation>
    </message>
    <message>
        <source>Mean time to find (ms)</source>
        <translation>Temps moyen pour trouver (ms)</translation>
    </message>
    <message>
        <source>SD (ms)</source>
        <translation>ET (ms)</translation>
    </message>
    <message>
        <source>Errors per task</source>
        <translation>Erreurs par tâche</translation>
    </message>
    <message>
        <source>Task (number of boxes)</source>
        <translation>Tâche (nombre de boîtes)</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Target moves</source>
        <translation>Coups minimum</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>First move (s)</source>
        <translation>Premier coup (s)</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Moves against target moves per puzzle</source>
        <translation>Coups joués et coups minimum par problème</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>This run did not end normally: it was interrupted. The measures cover only the part that was played.</source>
        <translation>Cette partie ne s&apos;est pas terminée normalement : elle a été interrompue. Les mesures ne portent que sur la partie jouée.</translation>
    </message>
    <message>
        <source>This run did not end normally: the file ends without its closing line. The measures cover only the records in the file.</source>
        <translation>Cette partie ne s&apos;est pas terminée normalement : le fichier se termine sans sa ligne de clôture. Les mesures ne portent que sur les enregistrements du fichier.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Participant</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Age at testing</source>
        <translation>Âge lors de l&apos;évaluation</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Latéralité</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Tested</source>
        <translation>Dates d&apos;évaluation</translation>
    </message>
    <message>
        <source>Game runs</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>date of birth</source>
        <translation>date de naissance</translation>
    </message>
    <message>
        <source>gender</source>
        <translation>sexe</translation>
    </message>
    <message>
        <source>handedness</source>
        <translation>latéralité</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>étiquettes</translation>
    </message>
    <message>
        <source>The files of this participant do not agree on the %1; the values of the latest file are shown.</source>
        <translation>Les fichiers de ce participant ne concordent pas sur : %1 ; les valeurs du fichier le plus récent sont affichées.</translation>
    </message>
    <message>
        <source>no hits</source>
        <translation>aucune réussite</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Taux (%)</translation>
    </message>
    <message>
        <source>Hits (% of sheep)</source>
        <translation>Réussites (% des moutons)</translation>
    </message>
    <message>
        <source>Omissions (% of sheep)</source>
        <translation>Omissions (% des moutons)</translation>
    </message>
    <message>
        <source>Commissions (% of other animals)</source>
        <translation>Fausses alarmes (% des autres animaux)</translation>
    </message>
    <message>
        <source>No animals were shown.</source>
        <translation>Aucun animal n&apos;a été montré.</translation>
    </message>
    <message>
        <source>No animal was touched: there is no response time to plot.</source>
        <translation>Aucun animal n&apos;a été touché : aucun temps de réponse à tracer.</translation>
    </message>
    <message>
        <source>No hits in any block: there is no response time to plot.</source>
        <translation>Aucune réussite dans aucun bloc : aucun temps de réponse à tracer.</translation>
    </message>
    <message>
        <source>none correct</source>
        <translation>aucune correcte</translation>
    </message>
    <message>
        <source>No correct answer in any section: there is no response time to plot.</source>
        <translation>Aucune bonne réponse dans aucune section : aucun temps de réponse à tracer.</translation>
    </message>
    <message>
        <source>Within-trial errors</source>
        <translation>Erreurs dans l&apos;essai</translation>
    </message>
    <message>
        <source>Between-trial errors</source>
        <translation>Erreurs entre essais</translation>
    </message>
    <message>
        <source>trial %1, %2 ms</source>
        <translation>essai %1, %2 ms</translation>
    </message>
    <message>
        <source>Task %1: outlier %2.</source>
        <translation>Tâche %1 : valeur aberrante %2.</translation>
    </message>
    <message>
        <source>The mean of its other trials is %1 ms.</source>
        <translation>La moyenne de ses autres essais est de %1 ms.</translation>
    </message>
    <message>
        <source>A within-trial error is opening again a box already opened in the same trial; a between-trial error is opening a box in which Jack was found in an earlier trial of the task.</source>
        <translation>Une erreur dans l&apos;essai consiste à rouvrir une boîte déjà ouverte dans le même essai ; une erreur entre essais consiste à ouvrir une boîte où Jack a été trouvé lors d&apos;un essai précédent de la tâche.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>No puzzle was played.</source>
        <translation>Aucun problème n&apos;a été joué.</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non atteint</translation>
    </message>
    <message>
        <source>%1 of %2 played</source>
        <translation>%1 sur %2 joués</translation>
    </message>
    <message>
        <source>Puzzles not reached: %1. The game ended before them; they are left out of the totals and the plot.</source>
        <translation>Problèmes non atteints : %1. Le jeu s&apos;est terminé avant ; ils sont exclus des totaux et du graphique.</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non enregistré</translation>
    </message>
    <message>
        <source>Participant %1 - page %2 of %3</source>
        <translation>Participant %1 - page %2 sur %3</translation>
    </message>
    <message>
        <source>no summary row; processing gave no reason</source>
        <translation>aucune ligne de synthèse ; le traitement n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>Files that failed processing</source>
        <translation>Fichiers dont le traitement a échoué</translation>
    </message>
    <message>
        <source>Report created</source>
        <translation>Rapport créé</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Zuvuzizov %1</source>
        <translation>Zuvuzizov %1</translation>
    </message>
    <message>
        <source>Session settings</source>
        <translation>Paramètres de la séance</translation>
    </message>
    <message>
        <source>on</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>off</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Played with</source>
        <translation>Joué avec</translation>
    </message>
    <message>
        <source>Compatibility mode</source>
        <translation>Mode de compatibilité</translation>
    </message>
    <message>
        <source>Presentation time</source>
        <translation>Durée de présentation</translation>
    </message>
    <message>
        <source>Interstimulus interval</source>
        <translation>Intervalle interstimulus</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Refresh rate</source>
        <translation>Fréquence de rafraîchissement</translation>
    </message>
    <message>
        <source>Timing: %1</source>
        <translation>Minutage : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n late frame</source>
        <translation>
            <numerusform>%n trame en retard</numerusform>
            <numerusform>%n trames en retard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n late frames</source>
        <translation>
            <numerusform>%n trame en retard</numerusform>
            <numerusform>%n trames en retard</numerusform>
        </translation>
    </message>
    <message>
        <source>largest delay %1 ms</source>
        <translation>retard maximal %1 ms</translation>
    </message>
    <message>
        <source>no vsync</source>
        <translation>sans vsync</translation>
    </message>
    <message>
        <source>vsync unknown</source>
        <translation>vsync inconnue</translation>
    </message>
    <message numerus="yes">
        <source>%n touch or key before its picture</source>
        <translation>
            <numerusform>%n toucher ou touche avant son image</numerusform>
            <numerusform>%n touchers ou touches avant leur image</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n touches or keys before their pictures</source>
        <translation>
            <numerusform>%n toucher ou touche avant son image</numerusform>
            <numerusform>%n touchers ou touches avant leur image</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n sheep</source>
        <translation>
            <numerusform>%n mouton</numerusform>
            <numerusform>%n moutons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other</source>
        <translation>
            <numerusform>%n autre animal</numerusform>
            <numerusform>%n autres animaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>the record cannot be read (%1)</source>
        <translation>l&apos;enregistrement est illisible (%1)</translation>
    </message>
    <message>
        <source>Anticipatory responses (less than %1 ms after the picture&apos;s onset): %2 of %3 responses. The measures above count them as any other response.</source>
        <translation>Réponses anticipées (moins de %1 ms après l&apos;apparition de l&apos;image) : %2 sur %3 réponses. Les mesures ci-dessus les comptent comme toute autre réponse.</translation>
    </message>
    <message>
        <source>not computable: no sheep shown</source>
        <translation>non calculable : aucun mouton montré</translation>
    </message>
    <message>
        <source>not computable: no other animals shown</source>
        <translation>non calculable : aucun autre animal montré</translation>
    </message>
    <message>
        <source>not computable: no animal touched</source>
        <translation>non calculable : aucun animal touché</translation>
    </message>
    <message>
        <source>a rate of 0 or 1 clamped to 0.001 or 0.999</source>
        <translation>un taux de 0 ou 1 borné à 0,001 ou 0,999</translation>
    </message>
    <message>
        <source>only %1 sheep and %2 other animals: too few for a stable value</source>
        <translation>seulement %1 moutons et %2 autres animaux : trop peu pour une valeur stable</translation>
    </message>
    <message>
        <source>Outliers are not looked for: the run&apos;s completed tasks have fewer than 4 found times.</source>
        <translation>Les valeurs aberrantes ne sont pas recherchées : les tâches terminées de la passation comptent moins de 4 temps de découverte.</translation>
    </message>
    <message>
        <source>Outlier rule: a found time above Q3 + 3 x IQR of the found times of this run&apos;s completed tasks (Q3 the upper quartile, IQR the interquartile range; here above %1 ms) is an outlier, marked * beside its task&apos;s mean. The means and SDs include it.</source>
        <translation>Règle des valeurs aberrantes : un temps de découverte supérieur à Q3 + 3 x IQR des temps de découverte des tâches terminées de cette passation (Q3 le quartile supérieur, IQR l&apos;écart interquartile ; ici au-delà de %1 ms) est une valeur aberrante, marquée * à côté de la moyenne de sa tâche. Les moyennes et écarts-types l&apos;incluent.</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
    </message>
    <message>
        <source>pictures and sounds</source>
        <translation>images et sons</translation>
    </message>
    <message>
        <source>pictures only</source>
        <translation>images seules</translation>
    </message>
    <message>
        <source>sounds only</source>
        <translation>sons seuls</translation>
    </message>
    <message>
        <source>female</source>
        <translation>féminin</translation>
    </message>
    <message>
        <source>male</source>
        <translation>masculin</translation>
    </message>
    <message>
        <source>right-handed</source>
        <translation>droitier</translation>
    </message>
    <message>
        <source>left-handed</source>
        <translation>gaucher</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>chien</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>koala</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Target animal per block</source>
        <translation>Animal cible par bloc</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Paramètres : %1</translation>
    </message>
    <message>
        <source>the settings changed during the session: see each game</source>
        <translation>les paramètres ont changé pendant la séance : voir chaque jeu</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Séance %1</translation>
    </message>
    <message>
        <source>Session not recorded</source>
        <translation>Séance non enregistrée</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>No values to show</source>
        <translation>Aucune valeur à afficher</translation>
    </message>
    <message>
        <source>The report could not be drawn.</source>
        <translation>Le rapport n&apos;a pas pu être dessiné.</translation>
    </message>
    <message>
        <source>Participant %1</source>
        <translation>Participant %1</translation>
    </message>
    <message>
        <source>Files that failed processing</source>
        <translation>Fichiers dont le traitement a échoué</translation>
    </message>
    <message>
        <source>These files of the participant gave no summary row; they are in no section below.</source>
        <translation>Ces fichiers du participant n&apos;ont donné aucune ligne de synthèse ; ils ne figurent dans aucune section ci-dessous.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>age %1</source>
        <translation>âge : %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (suite)</translation>
    </message>
</context>
<context>
    <name>RunExtras</name>
    <message>
        <source>Error writing participant report: %1</source>
        <translation>Erreur à l&apos;écriture du rapport du participant : %1</translation>
    </message>
    <message>
        <source>Error writing per-trial table: %1</source>
        <translation>Erreur à l&apos;écriture du tableau par essai : %1</translation>
    </message>
    <message>
        <source>The session settings record cannot be read (%1); the settings and timings of its files are left empty.</source>
        <translation>L&apos;enregistrement des réglages de la séance est illisible (%1) ; les réglages et la chronométrie de ses fichiers restent vides.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Dossier des données</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>A new data folder applies from the next participant selected: the games of the participant selected now still go to the folder that was set when they were selected.</source>
        <translation>Un nouveau dossier de données s&apos;applique à partir du prochain participant sélectionné : les jeux du participant sélectionné maintenant vont encore dans le dossier choisi au moment de sa sélection.</translation>
    </message>
    <message>
        <source>Run games in full screen</source>
        <translation>Lancer les jeux en plein écran</translation>
    </message>
    <message>
        <source>Maintain compatibility with original games</source>
        <translation>Rester compatible avec les jeux d&apos;origine</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Choisissez un dossier</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Go or No Go: targets dog, koala, dog, koala (instead of dog, dog, koala, dog) and smaller pictures. Tower games: tap a tree, then another, instead of dragging.</source>
        <translation>Go ou No Go : cibles chien, koala, chien, koala (au lieu de chien, chien, koala, chien) et images plus petites. Jeux de tours : toucher un arbre, puis un autre, au lieu de faire glisser.</translation>
    </message>
    <message>
        <source>These stored settings could not be used and were set back to their defaults: %1</source>
        <translation>Ces paramètres enregistrés étaient inutilisables et ont été remis à leurs valeurs par défaut : %1</translation>
    </message>
    <message>
        <source>Let my group read the data</source>
        <translation>Mon groupe peut lire les données</translation>
    </message>
    <message>
        <source>Boys and Girls keys</source>
        <translation>Touches du jeu des garçons et des filles</translation>
    </message>
    <message>
        <source>As the language</source>
        <translation>Selon la langue</translation>
    </message>
</context>
<context>
    <name>ShellInterface</name>
    <message>
        <source>The manual Zuvuzizov.pdf was not found. It was looked for in: %1.</source>
        <translation>Le manuel Zuvuzizov.pdf est introuvable. Il a été cherché dans : %1.</translation>
    </message>
    <message>
        <source>The manual is %1, but no program to show PDF files could be started. Open it from there with a PDF viewer.</source>
        <translation>Le manuel est %1, mais aucun programme d&apos;affichage de PDF n&apos;a pu être lancé. Ouvrez-le depuis cet emplacement avec un lecteur PDF.</translation>
    </message>
    <message>
        <source>No participant is selected, so no data file can be written.</source>
        <translation>Aucun participant n&apos;est sélectionné : aucun fichier de données ne peut être écrit.</translation>
    </message>
    <message>
        <source>The data file cannot be written in %1: </source>
        <translation>Le fichier de données ne peut pas être écrit dans %1 : </translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>the folder cannot be created (is the data folder on a drive that is missing, read-only or full?).</source>
        <translation>le dossier ne peut pas être créé (le dossier de données est-il sur un lecteur absent, en lecture seule ou plein ?).</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>le disque est plein.</translation>
    </message>
    <message>
        <source>No data file was written for this run.</source>
        <translation>Aucun fichier de données n&apos;a été écrit pour cette partie.</translation>
    </message>
    <message>
        <source>The data file %1 is incomplete: writing to the disk failed during the game.</source>
        <translation>Le fichier de données %1 est incomplet : l&apos;écriture sur le disque a échoué pendant le jeu.</translation>
    </message>
    <message>
        <source>No data file was written for this run (%1).</source>
        <translation>Aucun fichier de données n&apos;a été écrit pour cette partie (%1).</translation>
    </message>
    <message>
        <source>The session settings cannot be written to %1: %2.</source>
        <translation>Les réglages de la séance ne peuvent pas être écrits dans %1 : %2.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Zuvuzizov cannot start: its data folder %1 cannot be written (%2). The folder holds the participant list. Make it writable or free space on its drive, then start Zuvuzizov again.</source>
        <translation>Zuvuzizov ne peut pas démarrer : son dossier de données %1 n&apos;est pas accessible en écriture (%2). Ce dossier contient la liste des participants. Rendez-le accessible en écriture ou libérez de la place sur son lecteur, puis relancez Zuvuzizov.</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>le fichier de verrou ne peut pas être créé</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>il n&apos;existe pas et ne peut pas être créé</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>c&apos;est un fichier, pas un dossier</translation>
    </message>
</context>
<context>
    <name>SoundWarning</name>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the game&apos;s sounds.</source>
        <translation>&lt;b&gt;Pas de sortie son.&lt;/b&gt; L&apos;enfant n&apos;entendra pas les sons du jeu.</translation>
    </message>
</context>
<context>
    <name>StroopDataProcessor</name>
    <message>
        <source>No data in file</source>
        <translation>Aucune donnée dans le fichier</translation>
    </message>
</context>
<context>
    <name>TowerGame</name>
    <message>
        <source>Finish Practice</source>
        <translation>Finir l&apos;exercice</translation>
    </message>
    <message>
        <source>Good Job!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>Let&apos;s try another</source>
        <translation>On en essaie un autre</translation>
    </message>
    <message numerus="yes">
        <source>Do this in
%n moves!</source>
        <translation>
            <numerusform>Fais-le en
%n coup !</numerusform>
            <numerusform>Fais-le en
%n coups !</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do this in
%n move!</source>
        <translation>
            <numerusform>Fais-le en
%n coup !</numerusform>
            <numerusform>Fais-le en
%n coups !</numerusform>
        </translation>
    </message>
    <message>
        <source>STOP</source>
        <comment>The word on a stop sign, in capitals as on the road</comment>
        <translation>STOP</translation>
    </message>
</context>
<context>
    <name>UserDatabase</name>
    <message>
        <source>Enter a User ID: a participant needs one before a game can be played.</source>
        <translation>Saisissez un identifiant : un participant en a besoin avant de pouvoir jouer.</translation>
    </message>
    <message>
        <source>%1 is not a date on the calendar: check the month and the day.</source>
        <translation>%1 n&apos;est pas une date du calendrier : vérifiez le mois et le jour.</translation>
    </message>
    <message>
        <source>%1 lies in the future: enter the day the participant was born.</source>
        <translation>%1 est dans le futur : saisissez le jour de naissance du participant.</translation>
    </message>
    <message>
        <source>%1 is not a stored code for %2.</source>
        <translation>%1 n&apos;est pas un code enregistré pour le champ %2.</translation>
    </message>
    <message>
        <source>Commas, line breaks and control characters cannot be used in Flags: they would make this participant&apos;s game data files unreadable when they are processed.</source>
        <translation>Les virgules, sauts de ligne et caractères de contrôle sont interdits dans Étiquettes : ils rendraient illisibles les fichiers de données de ce participant lors du traitement.</translation>
    </message>
    <message>
        <source>The row number of a participant cannot be changed.</source>
        <translation>Le numéro de ligne d&apos;un participant ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>The participant list has no column &quot;%1&quot;.</source>
        <translation>La liste des participants n&apos;a pas de colonne « %1 ».</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Latéralité</translation>
    </message>
    <message>
        <source>The User ID must be a whole number from 1 to %1.</source>
        <translation>L&apos;identifiant doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>Flags cannot begin with =, + or @: a spreadsheet opening the summary files would run the value as a formula.</source>
        <translation>Le champ Étiquettes ne peut pas commencer par =, + ou @ : un tableur qui ouvre les fichiers de synthèse exécuterait la valeur comme une formule.</translation>
    </message>
    <message>
        <source>The new participant could not be added: the next User ID would be larger than %1. Give a participant a smaller User ID first.</source>
        <translation>Le nouveau participant n&apos;a pas pu être ajouté : l&apos;identifiant suivant dépasserait %1. Donnez d&apos;abord un identifiant plus petit à un participant.</translation>
    </message>
    <message>
        <source> Choose Edit, select the participant and correct it before a game is played.</source>
        <translation> Choisissez Modifier, sélectionnez le participant et corrigez-le avant de jouer.</translation>
    </message>
    <message>
        <source>This participant has no User ID.</source>
        <translation>Ce participant n&apos;a pas d&apos;identifiant.</translation>
    </message>
    <message>
        <source>This participant&apos;s %1 &quot;%2&quot; cannot be used: %3</source>
        <translation>Le champ %1 « %2 » de ce participant ne peut pas être utilisé : %3</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>The letters for year, month and day in a typed date; also the editor&apos;s field hint.</extracomment>
        <translation>aaaa-mm-jj</translation>
    </message>
    <message>
        <source>the database is locked by another program</source>
        <translation>la base de données est verrouillée par un autre programme</translation>
    </message>
    <message>
        <source>the database is read-only</source>
        <translation>la base de données est en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>le fichier n&apos;est pas une base de données</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>le fichier de la base de données est endommagé</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>le fichier de la base de données ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the database file could not be read or written</source>
        <translation>le fichier de la base de données n&apos;a pas pu être lu ou écrit</translation>
    </message>
    <message>
        <source>the database reported &quot;%1&quot;</source>
        <translation>la base de données a signalé « %1 »</translation>
    </message>
    <message>
        <source>The participant list could not be saved: %1</source>
        <translation>La liste des participants n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>The participant list cannot be opened: %1 (%2).</source>
        <translation>La liste des participants ne peut pas être ouverte : %1 (%2).</translation>
    </message>
    <message>
        <source>The participant list cannot be read from %1: %2.</source>
        <translation>La liste des participants ne peut pas être lue depuis %1 : %2.</translation>
    </message>
    <message>
        <source>The participant list cannot be used: %1 holds the tables of another program (%2), not a participant list.</source>
        <translation>La liste des participants ne peut pas être utilisée : %1 contient les tables d&apos;un autre programme (%2), pas une liste de participants.</translation>
    </message>
    <message>
        <source>The participant list cannot be created in %1: %2.</source>
        <translation>La liste des participants ne peut pas être créée dans %1 : %2.</translation>
    </message>
    <message>
        <source>The participant list cannot be used: %1 holds a table &quot;users&quot; with the columns %2, not a participant list.</source>
        <translation>La liste des participants ne peut pas être utilisée : %1 contient une table « users » avec les colonnes %2, pas une liste de participants.</translation>
    </message>
    <message>
        <source>The participant list could not be read again: %1</source>
        <translation>La liste des participants n&apos;a pas pu être relue : %1</translation>
    </message>
    <message>
        <source>Enter the birth date as %1, for example 2003-01-08.</source>
        <translation>Saisissez la date de naissance au format %1, par exemple 2003-01-08.</translation>
    </message>
    <message>
        <source>The new participant could not be added: %1</source>
        <translation>Le nouveau participant n&apos;a pas pu être ajouté : %1</translation>
    </message>
    <message>
        <source>The participant could not be deleted: there is no row %1 in the list</source>
        <translation>Le participant n&apos;a pas pu être supprimé : la liste n&apos;a pas de ligne %1</translation>
    </message>
    <message>
        <source>The participant could not be deleted: %1</source>
        <translation>Le participant n&apos;a pas pu être supprimé : %1</translation>
    </message>
    <message>
        <source>The participant could not be read: %1</source>
        <translation>Le participant n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>This participant is no longer in the participant list (it may have been deleted in another copy of the program).</source>
        <translation>Ce participant ne figure plus dans la liste des participants (il a peut-être été supprimé dans une autre copie du programme).</translation>
    </message>
</context>
<context>
    <name>WelcomeInstruction</name>
    <message>
        <source>Select or add a participant</source>
        <translation>Choisissez ou ajoutez un participant</translation>
    </message>
</context>
<context>
    <name>animalsounds</name>
    <message>
        <source>What sound does each animal make?</source>
        <translation>Quel bruit fait chaque animal ?</translation>
    </message>
    <message>
        <source>Show Pictures</source>
        <translation>Afficher les images</translation>
    </message>
    <message>
        <source>Hide Pictures</source>
        <translation>Masquer les images</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the animals.</source>
        <translation>&lt;b&gt;Pas de sortie son.&lt;/b&gt; L&apos;enfant n&apos;entendra pas les animaux.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>Congratulations!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <source>Jack in the Box</source>
        <translation>Jack dans la boîte</translation>
    </message>
</context>
<context>
    <name>calibrate</name>
    <message>
        <source>No response to a sheep was measured, so the presentation time stays at %1 ms.</source>
        <translation>Aucune réponse à un mouton n&apos;a été mesurée : la durée de présentation reste à %1 ms.</translation>
    </message>
    <message>
        <source>Calibrate Response Time</source>
        <translation>Calibrer le temps de réponse</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current presentation time:&lt;/b&gt; %1 ms</source>
        <translation>&lt;b&gt;Durée de présentation actuelle :&lt;/b&gt; %1 ms</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>or set manually</source>
        <translation>ou réglez à la main</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Valeur par défaut</translation>
    </message>
    <message>
        <source>Touch the sheep as fast as you can!</source>
        <translation>Touche le mouton le plus vite possible !</translation>
    </message>
    <message>
        <source>Do not touch the other animals!</source>
        <translation>Ne touche pas les autres animaux !</translation>
    </message>
    <message>
        <source>By default, the Farm Animals and Go or No Go games present each animal for 1400 ms.&lt;br/&gt;By calibrating the response time, you can change this time to accommodate slower reaction times.&lt;br/&gt;&lt;b&gt;NOTE:&lt;/b&gt;  Presentation time is reset every time you start a new session.</source>
        <translation>Par défaut, les jeux Animaux de la ferme et Go ou No Go présentent chaque animal pendant 1400 ms.&lt;br/&gt;En calibrant le temps de réponse, vous pouvez modifier cette durée pour l&apos;adapter à des temps de réaction plus lents.&lt;br/&gt;&lt;b&gt;REMARQUE :&lt;/b&gt;  La durée de présentation est réinitialisée à chaque nouvelle séance.</translation>
    </message>
</context>
<context>
    <name>cpt</name>
    <message>
        <source>Stimulus Type</source>
        <translation>Type de stimulus</translation>
    </message>
    <message>
        <source>Paired Visual Auditory</source>
        <translation>Visuel et auditif associés</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visuel</translation>
    </message>
    <message>
        <source>Auditory</source>
        <translation>Auditif</translation>
    </message>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the animals.</source>
        <translation>&lt;b&gt;Pas de sortie son.&lt;/b&gt; L&apos;enfant n&apos;entendra pas les animaux.</translation>
    </message>
    <message>
        <source>Animal Sounds</source>
        <translation>Cris des animaux</translation>
    </message>
    <message>
        <source>Touch the sheep as fast as you can!</source>
        <translation>Touche le mouton le plus vite possible !</translation>
    </message>
    <message>
        <source>Do not touch the other animals!</source>
        <translation>Ne touche pas les autres animaux !</translation>
    </message>
    <message>
        <source>No sound output: the child will not hear the animals.</source>
        <translation>Pas de sortie son : l&apos;enfant n&apos;entendra pas les animaux.</translation>
    </message>
    <message>
        <source>When you hear the sheep, touch the screen as fast as you can!</source>
        <translation>Quand tu entends le mouton, touche l&apos;écran le plus vite possible !</translation>
    </message>
    <message>
        <source>Do not touch it when you hear the other animals!</source>
        <translation>Ne le touche pas quand tu entends les autres animaux !</translation>
    </message>
    <message>
        <source>Farm Animals</source>
        <translation>Animaux de la ferme</translation>
    </message>
    <message>
        <source>Touch the sheep!</source>
        <translation>Touche le mouton !</translation>
    </message>
</context>
<context>
    <name>gonogo</name>
    <message>
        <source>Touch the DOG as fast&lt;br/&gt;as you can!</source>
        <translation>Touche le CHIEN&lt;br/&gt;le plus vite possible !</translation>
    </message>
    <message>
        <source>Touch the KOALA as fast&lt;br/&gt;as you can!</source>
        <translation>Touche le KOALA&lt;br/&gt;le plus vite possible !</translation>
    </message>
    <message>
        <source>Thank you&lt;br/&gt;for playing!</source>
        <translation>Merci&lt;br/&gt;d&apos;avoir joué !</translation>
    </message>
    <message>
        <source>Get Ready!</source>
        <translation>Prépare-toi !</translation>
    </message>
    <message>
        <source>Do NOT touch the dog</source>
        <translation>Ne touche PAS le chien</translation>
    </message>
    <message>
        <source>Do NOT touch the koala</source>
        <translation>Ne touche PAS le koala</translation>
    </message>
    <message>
        <source>Go or No Go</source>
        <translation>Go ou No Go</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>VAS-Y !</translation>
    </message>
    <message>
        <source>NO GO</source>
        <translation>STOP</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>londontowers</name>
    <message>
        <source>Sleepy Squirrels</source>
        <translation>Écureuils endormis</translation>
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
        <translation>Sélectionnez un participant ou ajoutez-en un</translation>
    </message>
    <message>
        <source>Process Data</source>
        <translation>Traiter les données</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Select game to start</source>
        <translation>Sélectionnez un jeu pour commencer</translation>
    </message>
    <message>
        <source>Select participant to edit</source>
        <translation>Sélectionnez le participant à modifier</translation>
    </message>
</context>
<context>
    <name>monkeytowers</name>
    <message>
        <source>Monkey Towers</source>
        <translation>Tours des singes</translation>
    </message>
</context>
<context>
    <name>process</name>
    <message>
        <source>Process Data</source>
        <translation>Traiter les données</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>&lt;b&gt;1.&lt;/b&gt;  Select Data Folder</source>
        <translation>&lt;b&gt;1.&lt;/b&gt;  Sélectionnez le dossier des données</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>&lt;b&gt;2.&lt;/b&gt;  Select Output Folder</source>
        <translation>&lt;b&gt;2.&lt;/b&gt;  Sélectionnez le dossier de sortie</translation>
    </message>
    <message>
        <source>&lt;b&gt;3.&lt;/b&gt;  Select Files to Process</source>
        <translation>&lt;b&gt;3.&lt;/b&gt;  Sélectionnez les fichiers à traiter</translation>
    </message>
    <message>
        <source>Show Games</source>
        <translation>Afficher les jeux</translation>
    </message>
    <message>
        <source>Log files in data folder</source>
        <translation>Fichiers de données du dossier</translation>
    </message>
    <message>
        <source>Add all files</source>
        <translation>Ajouter tous les fichiers</translation>
    </message>
    <message>
        <source>Remove all files</source>
        <translation>Retirer tous les fichiers</translation>
    </message>
    <message>
        <source>Files to process</source>
        <translation>Fichiers à traiter</translation>
    </message>
    <message>
        <source>Write participant reports</source>
        <translation>Écrire les rapports des participants</translation>
    </message>
    <message>
        <source>Write per-trial tables</source>
        <translation>Écrire les tableaux par essai</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Traiter</translation>
    </message>
    <message>
        <source>&lt;b&gt;Processing Results&lt;/b&gt;</source>
        <translation>&lt;b&gt;Résultats du traitement&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Files that gave summary rows: %1</source>
        <translation>Fichiers ayant donné des lignes de synthèse : %1</translation>
    </message>
    <message>
        <source>Files that failed: %1</source>
        <translation>Fichiers en échec : %1</translation>
    </message>
    <message>
        <source>Files listed again under another name, processed once: %1</source>
        <translation>Fichiers listés à nouveau sous un autre nom, traités une fois : %1</translation>
    </message>
    <message>
        <source>No summary file was written. Output folder:</source>
        <translation>Aucun fichier de synthèse n&apos;a été écrit. Dossier de sortie :</translation>
    </message>
    <message>
        <source>Summary files, reports and tables in the folder:</source>
        <translation>Fichiers de synthèse, rapports et tableaux dans le dossier :</translation>
    </message>
    <message>
        <source>Summary files in the folder:</source>
        <translation>Fichiers de synthèse dans le dossier :</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;Processing&lt;/b&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;Traitement&lt;/b&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>%1 percent complete</source>
        <translation>%1 % effectué</translation>
    </message>
    <message>
        <source>Log files in data folder (searching...)</source>
        <translation>Fichiers de données du dossier (recherche...)</translation>
    </message>
    <message>
        <source>Processing is still running. Stop it and close the window?
A stopped run writes no summary files, tables or reports.</source>
        <translation>Le traitement est encore en cours. L&apos;arrêter et fermer la fenêtre ?
Un traitement arrêté n&apos;écrit aucun fichier de synthèse, tableau ou rapport.</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Arrêter et fermer</translation>
    </message>
    <message>
        <source>Keep Processing</source>
        <translation>Continuer le traitement</translation>
    </message>
    <message numerus="yes">
        <source>%n file not listed: its name is not valid UTF-8 text. Rename it to process it:
%1</source>
        <translation>
            <numerusform>%n fichier non listé : son nom n&apos;est pas un texte UTF-8 valide. Renommez-le pour le traiter :
%1</numerusform>
            <numerusform>%n fichiers non listés : leurs noms ne sont pas un texte UTF-8 valide. Renommez-les pour les traiter :
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not listed: their names are not valid UTF-8 text. Rename them to process them:
%1</source>
        <translation>
            <numerusform>%n fichier non listé : son nom n&apos;est pas un texte UTF-8 valide. Renommez-le pour le traiter :
%1</numerusform>
            <numerusform>%n fichiers non listés : leurs noms ne sont pas un texte UTF-8 valide. Renommez-les pour les traiter :
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Choisissez un dossier</translation>
    </message>
</context>
<context>
    <name>stroop</name>
    <message>
        <source>Include Baseline Condition</source>
        <translation>Inclure la ligne de base</translation>
    </message>
    <message>
        <source>Get Ready!</source>
        <translation>Prépare-toi !</translation>
    </message>
    <message>
        <source>Say &lt;b&gt;BOY&lt;/b&gt;&lt;br/&gt;when you see</source>
        <translation>Dis &lt;b&gt;GARÇON&lt;/b&gt;&lt;br/&gt;quand tu vois :</translation>
    </message>
    <message>
        <source>Say &lt;b&gt;GIRL&lt;/b&gt;&lt;br/&gt;when you see</source>
        <translation>Dis &lt;b&gt;FILLE&lt;/b&gt;&lt;br/&gt;quand tu vois :</translation>
    </message>
    <message>
        <source>Researcher: press &lt;b&gt;%1&lt;/b&gt; when the child says &quot;boy&quot; and &lt;b&gt;%2&lt;/b&gt; when the child says &quot;girl&quot;.</source>
        <translation>Chercheur : appuyez sur &lt;b&gt;%1&lt;/b&gt; quand l&apos;enfant dit « garçon » et sur &lt;b&gt;%2&lt;/b&gt; quand il dit « fille ».</translation>
    </message>
    <message>
        <source>Boys and Girls</source>
        <translation>Garçons et filles</translation>
    </message>
    <message>
        <source>Girl!</source>
        <translation>Fille !</translation>
    </message>
    <message>
        <source>Boy!</source>
        <translation>Garçon !</translation>
    </message>
    <message>
        <source>Say the opposite!</source>
        <translation>Dis le contraire !</translation>
    </message>
</context>
</TS>
