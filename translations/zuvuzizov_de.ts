<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlreadyRunning</name>
    <message>
        <source>Zuvuzizov is already running</source>
        <translation>Zuvuzizov läuft bereits</translation>
    </message>
    <message>
        <source>Zuvuzizov is already running. Use the window that is already open; a second copy would share its participants and data folders.</source>
        <translation>Zuvuzizov läuft bereits. Verwenden Sie das bereits geöffnete Fenster; eine zweite Kopie würde dieselben Teilnehmer und Datenordner verwenden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zuvuzizov cannot start</source>
        <translation>Zuvuzizov kann nicht starten</translation>
    </message>
</context>
<context>
    <name>BoxesDataProcessor</name>
    <message>
        <source>No complete task in file</source>
        <translation>Keine vollständige Aufgabe in der Datei</translation>
    </message>
</context>
<context>
    <name>BoxesGame</name>
    <message>
        <source>Let&apos;s play again!</source>
        <translation>Wir spielen noch einmal!</translation>
    </message>
    <message>
        <source>Find Jack</source>
        <translation>Finde Jack</translation>
    </message>
    <message>
        <source>Now find Jack in a</source>
        <translation>Jetzt finde Jack in einer</translation>
    </message>
    <message>
        <source>&lt;b&gt;DIFFERENT&lt;/b&gt; box!</source>
        <translation>&lt;b&gt;ANDEREN&lt;/b&gt; Kiste!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Super gemacht!</translation>
    </message>
    <message numerus="yes">
        <source>Find Jack %n times!</source>
        <translation>
            <numerusform>Finde Jack %n-mal!</numerusform>
            <numerusform>Finde Jack %n-mal!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times!</source>
        <translation>
            <numerusform>%n-mal!</numerusform>
            <numerusform>%n-mal!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPTDataProcessor</name>
    <message>
        <source>No Data in file</source>
        <translation>Keine Daten in der Datei</translation>
    </message>
</context>
<context>
    <name>DataFileProblemDialog</name>
    <message>
        <source>Nothing of this run will be recorded</source>
        <translation>Von diesem Spieldurchlauf wird nichts gespeichert</translation>
    </message>
    <message>
        <source>Choose another data folder in Settings, or free space on the disk, then start again.</source>
        <translation>Wählen Sie in den Einstellungen einen anderen Datenordner oder schaffen Sie Platz auf dem Datenträger, und beginnen Sie dann neu.</translation>
    </message>
    <message>
        <source>Play anyway</source>
        <translation>Trotzdem spielen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Error opening output file.  Is the folder writeable?</source>
        <translation>Fehler beim Öffnen der Ausgabedatei. Ist der Ordner beschreibbar?</translation>
    </message>
    <message>
        <source>Error opening input file.  Is the file readable?</source>
        <translation>Fehler beim Öffnen der Eingabedatei. Ist die Datei lesbar?</translation>
    </message>
    <message>
        <source>Error reading file header.</source>
        <translation>Fehler beim Lesen des Dateikopfs.</translation>
    </message>
    <message>
        <source>Error reading file data.</source>
        <translation>Fehler beim Lesen der Dateidaten.</translation>
    </message>
    <message>
        <source>Error reading file header: a value holds a carriage return.</source>
        <translation>Fehler beim Lesen des Dateikopfs: Ein Wert enthält einen Wagenrücklauf.</translation>
    </message>
    <message>
        <source>Error reading file header: a value is longer than %1 characters.</source>
        <translation>Fehler beim Lesen des Dateikopfs: Ein Wert ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>Error reading file header: the participant is not a number from 1 to 2147483647.</source>
        <translation>Fehler beim Lesen des Dateikopfs: Der Teilnehmer ist keine Zahl von 1 bis 2147483647.</translation>
    </message>
    <message>
        <source>Error reading file data: a task mixes numbers of boxes.</source>
        <translation>Fehler beim Lesen der Dateidaten: Eine Aufgabe mischt verschiedene Kistenzahlen.</translation>
    </message>
</context>
<context>
    <name>FolderModel</name>
    <message>
        <source>The name is not valid UTF-8 text; rename it to process the file.</source>
        <translation>Der Name ist kein gültiger UTF-8-Text; benennen Sie die Datei um, um sie auszuwerten.</translation>
    </message>
</context>
<context>
    <name>GameList</name>
    <message>
        <source>Participant </source>
        <translation>Teilnehmer </translation>
    </message>
    <message>
        <source>Calibrate Response Time</source>
        <translation>Reaktionszeit kalibrieren</translation>
    </message>
    <message>
        <source>Farm Animals Game</source>
        <translation>Bauernhoftiere-Spiel</translation>
    </message>
    <message>
        <source>Boys and Girls Game</source>
        <translation>Jungen-und-Mädchen-Spiel</translation>
    </message>
    <message>
        <source>Go or No Go Game</source>
        <translation>Go-oder-No-Go-Spiel</translation>
    </message>
    <message>
        <source>A Go/No Go test using animal pictures and a changing target</source>
        <translation>Ein Go/No-Go-Test mit Tierbildern und wechselndem Zielreiz</translation>
    </message>
    <message>
        <source>Jack in the Box Game</source>
        <translation>Jack-in-der-Kiste-Spiel</translation>
    </message>
    <message>
        <source>A self-ordered search task to measure working memory using a Jack in the Box</source>
        <translation>Eine selbstgeordnete Suchaufgabe zur Messung des Arbeitsgedächtnisses mit einem Springteufel</translation>
    </message>
    <message>
        <source>Monkey Towers Game</source>
        <translation>Affentürme-Spiel</translation>
    </message>
    <message>
        <source>Towers of Hanoi using a family of monkeys trying to get to the banana tree</source>
        <translation>Türme von Hanoi mit einer Affenfamilie, die zum Bananenbaum will</translation>
    </message>
    <message>
        <source>Sleepy Squirrels Game</source>
        <translation>Schläfrige-Eichhörnchen-Spiel</translation>
    </message>
    <message>
        <source>Towers of London test of executive function using a family of squirrels jumping through the forest</source>
        <translation>Turm-von-London-Test der exekutiven Funktionen mit einer Eichhörnchenfamilie, die durch den Wald springt</translation>
    </message>
    <message>
        <source>Open Session Folder</source>
        <translation>Sitzungsordner öffnen</translation>
    </message>
    <message>
        <source>An adapted version of a continuous performance test (CPT) with audiovisual stimuli of farm animals and of shortened duration (200 animals, 30 of them sheep to touch)</source>
        <translation>Eine angepasste Fassung eines Continuous Performance Test (CPT) mit audiovisuellen Reizen von Bauernhoftieren und verkürzter Dauer (200 Tiere, darunter 30 Schafe zum Antippen)</translation>
    </message>
    <message>
        <source>A test of the Stroop effect using pictures of boys and girls: the child answers aloud and the researcher records each answer with a key</source>
        <translation>Ein Test des Stroop-Effekts mit Bildern von Jungen und Mädchen: Das Kind antwortet laut, und die Versuchsleitung erfasst jede Antwort mit einer Taste</translation>
    </message>
</context>
<context>
    <name>GameLogger</name>
    <message>
        <source>the header value &quot;%1&quot; holds a comma, a line break or a control character</source>
        <translation>Der Kopfwert „%1“ enthält ein Komma, einen Zeilenumbruch oder ein Steuerzeichen</translation>
    </message>
</context>
<context>
    <name>GameRun</name>
    <message>
        <source>Farm Animals</source>
        <translation>Bauernhoftiere</translation>
    </message>
    <message>
        <source>Go or No Go</source>
        <translation>Go oder No Go</translation>
    </message>
    <message>
        <source>Boys and Girls</source>
        <translation>Jungen und Mädchen</translation>
    </message>
    <message>
        <source>Jack in the Box</source>
        <translation>Jack in der Kiste</translation>
    </message>
    <message>
        <source>Sleepy Squirrels</source>
        <translation>Schläfrige Eichhörnchen</translation>
    </message>
    <message>
        <source>Monkey Towers</source>
        <translation>Affentürme</translation>
    </message>
</context>
<context>
    <name>GameScreen</name>
    <message>
        <source>All done!</source>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>Researcher: double-tap the bottom-right corner to stop the game</source>
        <translation>Versuchsleitung: zweimal auf die untere rechte Ecke tippen, um das Spiel zu beenden</translation>
    </message>
    <message>
        <source>Connect speakers or headphones and open the game again, or choose a condition without sound.</source>
        <translation>Schließen Sie Lautsprecher oder Kopfhörer an und öffnen Sie das Spiel erneut, oder wählen Sie eine Bedingung ohne Ton.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GoNoGoDataProcessor</name>
    <message>
        <source>No baseline data in file</source>
        <translation>Keine Basisdaten in der Datei</translation>
    </message>
</context>
<context>
    <name>InterruptArea</name>
    <message>
        <source>Double-tap to stop the game</source>
        <translation>Zweimal tippen, um das Spiel zu beenden</translation>
    </message>
    <message>
        <source>Tap again to stop the game</source>
        <translation>Erneut tippen, um das Spiel zu beenden</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>English</source>
        <comment>The name of the language of this translation, in it</comment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>MTDataProcessor</name>
    <message>
        <source>No data in file</source>
        <translation>Keine Daten in der Datei</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>Not yet available</source>
        <translation>Noch nicht verfügbar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>This part of Zuvuzizov is not yet available.</source>
        <translation>Dieser Teil von Zuvuzizov ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>It will appear here in a later build. Nothing was recorded.</source>
        <translation>Er erscheint hier in einer späteren Version. Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>No free temporary name</source>
        <translation>Kein freier temporärer Name</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>The file is not open</source>
        <translation>Die Datei ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>ParticipantEditor</name>
    <message>
        <source>User ID must be numeric.  Enter additional information into the Flags field.</source>
        <translation>Die Benutzer-ID muss eine Zahl sein. Weitere Angaben gehören in das Feld Kennzeichen.</translation>
    </message>
    <message>
        <source>Enter text to differentiate this user further.  For example to indicate a control group you could use &apos;CG&apos;</source>
        <translation>Geben Sie einen Text ein, um diese Person näher zu kennzeichnen. Für eine Kontrollgruppe etwa „KG“</translation>
    </message>
    <message>
        <source>Invalid date</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>Age: %1</source>
        <translation>Alter: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Händigkeit</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Enter the participant&apos;s birth date in the format %1.  For example January 8, 2003 is 2003-01-08.</source>
        <translation>Geben Sie das Geburtsdatum im Format %1 ein. Der 8. Januar 2003 ist zum Beispiel 2003-01-08.</translation>
    </message>
</context>
<context>
    <name>ParticipantList</name>
    <message>
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add a participant</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Birth Date: </source>
        <translation>Geburtsdatum: </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ParticipantNotice</name>
    <message>
        <source>No game can be started for this participant</source>
        <translation>Für diesen Teilnehmer kann kein Spiel gestartet werden</translation>
    </message>
</context>
<context>
    <name>ProcessCommand</name>
    <message>
        <source>Turns game data files into one summary file per game, as the Process Data screen does. Each PATH is a game data file or a folder, searched with its subfolders for game data files.</source>
        <translation>Fasst Spieldatendateien zu einer Übersichtsdatei pro Spiel zusammen, wie der Bildschirm „Daten auswerten“. Jeder PATH ist eine Spieldatendatei oder ein Ordner, der samt Unterordnern nach Spieldatendateien durchsucht wird.</translation>
    </message>
    <message>
        <source>Write the &quot;Processed ...&quot; folder into DIR (default: the current folder).</source>
        <translation>Schreibt den Ordner „Processed ...“ nach DIR (Standard: der aktuelle Ordner).</translation>
    </message>
    <message>
        <source>Also write a PDF report for every participant among the files.</source>
        <translation>Schreibt außerdem einen PDF-Bericht für jeden Teilnehmer in den Dateien.</translation>
    </message>
    <message>
        <source>Also write a per-trial table (one row per record) for every game.</source>
        <translation>Schreibt außerdem eine Tabelle der Einzeldurchgänge (eine Zeile je Datensatz) für jedes Spiel.</translation>
    </message>
    <message>
        <source>Game data files or folders.</source>
        <translation>Spieldatendateien oder Ordner.</translation>
    </message>
    <message>
        <source>No such file or folder</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>No game data files found.</source>
        <translation>Keine Spieldatendateien gefunden.</translation>
    </message>
    <message>
        <source>Cannot find game processor</source>
        <translation>Kein Auswertungsmodul für dieses Spiel gefunden</translation>
    </message>
    <message>
        <source>No summary file written.</source>
        <translation>Keine Übersichtsdatei geschrieben.</translation>
    </message>
    <message>
        <source>a duplicate of %1 (the same content), processed once</source>
        <translation>ein Duplikat von %1 (gleicher Inhalt), einmal ausgewertet</translation>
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
        <translation>%1: Kein Auswertungsmodul für dieses Spiel gefunden&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Stopped before the end: no summary file, table or report of this run was written.&lt;br/&gt;</source>
        <translation>Vor dem Ende gestoppt: Für diese Auswertung wurden keine Übersichtsdateien, Tabellen oder Berichte geschrieben.&lt;br/&gt;</translation>
    </message>
    <message>
        <source>Error writing summary file: %1</source>
        <translation>Fehler beim Schreiben der Übersichtsdatei: %1</translation>
    </message>
    <message>
        <source>Another processing run is writing into %1: waiting until it has finished.</source>
        <translation>Ein anderer Verarbeitungslauf schreibt in %1: Es wird gewartet, bis er fertig ist.</translation>
    </message>
</context>
<context>
    <name>ReportModel</name>
    <message>
        <source>Measure</source>
        <translation>Kennwert</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Animals shown</source>
        <translation>Gezeigte Tiere</translation>
    </message>
    <message>
        <source>Sheep shown (targets)</source>
        <translation>Gezeigte Schafe (Zielreize)</translation>
    </message>
    <message>
        <source>Sheep touched (hits)</source>
        <translation>Berührte Schafe (Treffer)</translation>
    </message>
    <message>
        <source>Sheep not touched (omissions)</source>
        <translation>Nicht berührte Schafe (Auslassungen)</translation>
    </message>
    <message>
        <source>Other animals touched (commissions)</source>
        <translation>Berührte andere Tiere (Fehlreaktionen)</translation>
    </message>
    <message>
        <source>Mean response time of hits</source>
        <translation>Mittlere Reaktionszeit der Treffer</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Spread of hit response times (SD)</source>
        <translation>Streuung der Reaktionszeiten der Treffer (SD)</translation>
    </message>
    <message>
        <source>Sensitivity (d&apos;)</source>
        <translation>Sensitivität (d&apos;)</translation>
    </message>
    <message>
        <source>Response bias (ln beta)</source>
        <translation>Antworttendenz (ln Beta)</translation>
    </message>
    <message>
        <source>Hits, omissions and commissions per quarter of the run</source>
        <translation>Treffer, Auslassungen und Fehlreaktionen je Viertel des Durchlaufs</translation>
    </message>
    <message>
        <source>Quarter of the run (stimulus numbers)</source>
        <translation>Viertel des Durchlaufs (Reiznummern)</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Omissions</source>
        <translation>Auslassungen</translation>
    </message>
    <message>
        <source>Commissions</source>
        <translation>Fehlreaktionen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Response time over the run</source>
        <translation>Reaktionszeit im Verlauf des Durchlaufs</translation>
    </message>
    <message>
        <source>Stimulus number</source>
        <translation>Reiznummer</translation>
    </message>
    <message>
        <source>Response time (ms)</source>
        <translation>Reaktionszeit (ms)</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Stimuli</source>
        <translation>Reize</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Zielreize</translation>
    </message>
    <message>
        <source>Mean RT (ms)</source>
        <translation>Mittlere RZ (ms)</translation>
    </message>
    <message>
        <source>RT SD (ms)</source>
        <translation>SD der RZ (ms)</translation>
    </message>
    <message>
        <source>Response time per block</source>
        <translation>Reaktionszeit je Block</translation>
    </message>
    <message>
        <source>Mean response time of hits (ms)</source>
        <translation>Mittlere Reaktionszeit der Treffer (ms)</translation>
    </message>
    <message>
        <source>Mean response time</source>
        <translation>Mittlere Reaktionszeit</translation>
    </message>
    <message>
        <source>Accuracy per block</source>
        <translation>Genauigkeit je Block</translation>
    </message>
    <message>
        <source>Correct (%)</source>
        <translation>Richtig (%)</translation>
    </message>
    <message>
        <source>Targets touched</source>
        <translation>Berührte Zielreize</translation>
    </message>
    <message>
        <source>Non-targets left alone</source>
        <translation>Nicht berührte Nicht-Zielreize</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Mean RT of correct (ms)</source>
        <translation>Mittlere RZ richtiger Antworten (ms)</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <translation>Dauer (s)</translation>
    </message>
    <message>
        <source>Accuracy per section</source>
        <translation>Genauigkeit je Abschnitt</translation>
    </message>
    <message>
        <source>Correct answers (%)</source>
        <translation>Richtige Antworten (%)</translation>
    </message>
    <message>
        <source>Response time per section</source>
        <translation>Reaktionszeit je Abschnitt</translation>
    </message>
    <message>
        <source>Mean response time of correct answers (ms)</source>
        <translation>Mittlere Reaktionszeit richtiger Antworten (ms)</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Kisten</translation>
    </message>
    <message>
        <source>Mean time to find (ms)</source>
        <translation>Mittlere Zeit bis zum Finden (ms)</translation>
    </message>
    <message>
        <source>SD (ms)</source>
        <translation>SD (ms)</translation>
    </message>
    <message>
        <source>Errors per task</source>
        <translation>Fehler je Aufgabe</translation>
    </message>
    <message>
        <source>Task (number of boxes)</source>
        <translation>Aufgabe (Anzahl der Kisten)</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Target moves</source>
        <translation>Zielzüge</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>First move (s)</source>
        <translation>Erster Zug (s)</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Moves against target moves per puzzle</source>
        <translation>Züge im Vergleich zu Zielzügen je Rätsel</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>This run did not end normally: it was interrupted. The measures cover only the part that was played.</source>
        <translation>Dieser Durchlauf endete nicht regulär: Er wurde abgebrochen. Die Kennwerte umfassen nur den gespielten Teil.</translation>
    </message>
    <message>
        <source>This run did not end normally: the file ends without its closing line. The measures cover only the records in the file.</source>
        <translation>Dieser Durchlauf endete nicht regulär: Der Datei fehlt die Schlusszeile. Die Kennwerte umfassen nur die Datensätze in der Datei.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Participant</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Age at testing</source>
        <translation>Alter bei der Testung</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Händigkeit</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Tested</source>
        <translation>Getestet</translation>
    </message>
    <message>
        <source>Game runs</source>
        <translation>Spieldurchläufe</translation>
    </message>
    <message>
        <source>date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>handedness</source>
        <translation>Händigkeit</translation>
    </message>
    <message>
        <source>flags</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>The files of this participant do not agree on the %1; the values of the latest file are shown.</source>
        <translation>Die Dateien dieses Teilnehmers stimmen nicht überein bei: %1; gezeigt werden die Werte der neuesten Datei.</translation>
    </message>
    <message>
        <source>no hits</source>
        <translation>keine Treffer</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Rate (%)</translation>
    </message>
    <message>
        <source>Hits (% of sheep)</source>
        <translation>Treffer (% der Schafe)</translation>
    </message>
    <message>
        <source>Omissions (% of sheep)</source>
        <translation>Auslassungen (% der Schafe)</translation>
    </message>
    <message>
        <source>Commissions (% of other animals)</source>
        <translation>Fehlreaktionen (% der anderen Tiere)</translation>
    </message>
    <message>
        <source>No animals were shown.</source>
        <translation>Es wurden keine Tiere gezeigt.</translation>
    </message>
    <message>
        <source>No animal was touched: there is no response time to plot.</source>
        <translation>Kein Tier wurde berührt: Es gibt keine Reaktionszeit zum Darstellen.</translation>
    </message>
    <message>
        <source>No hits in any block: there is no response time to plot.</source>
        <translation>In keinem Block ein Treffer: Es gibt keine Reaktionszeit zum Darstellen.</translation>
    </message>
    <message>
        <source>none correct</source>
        <translation>keine richtig</translation>
    </message>
    <message>
        <source>No correct answer in any section: there is no response time to plot.</source>
        <translation>In keinem Abschnitt eine richtige Antwort: Es gibt keine Reaktionszeit zum Darstellen.</translation>
    </message>
    <message>
        <source>Within-trial errors</source>
        <translation>Fehler innerhalb des Durchgangs</translation>
    </message>
    <message>
        <source>Between-trial errors</source>
        <translation>Fehler zwischen Durchgängen</translation>
    </message>
    <message>
        <source>trial %1, %2 ms</source>
        <translation>Durchgang %1, %2 ms</translation>
    </message>
    <message>
        <source>Task %1: outlier %2.</source>
        <translation>Aufgabe %1: Ausreißer %2.</translation>
    </message>
    <message>
        <source>The mean of its other trials is %1 ms.</source>
        <translation>Der Mittelwert der übrigen Durchgänge ist %1 ms.</translation>
    </message>
    <message>
        <source>A within-trial error is opening again a box already opened in the same trial; a between-trial error is opening a box in which Jack was found in an earlier trial of the task.</source>
        <translation>Ein Fehler innerhalb des Durchgangs ist das erneute Öffnen einer im selben Durchgang schon geöffneten Kiste; ein Fehler zwischen Durchgängen ist das Öffnen einer Kiste, in der Jack in einem früheren Durchgang der Aufgabe gefunden wurde.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>No puzzle was played.</source>
        <translation>Es wurde kein Rätsel gespielt.</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>nicht erreicht</translation>
    </message>
    <message>
        <source>%1 of %2 played</source>
        <translation>%1 von %2 gespielt</translation>
    </message>
    <message>
        <source>Puzzles not reached: %1. The game ended before them; they are left out of the totals and the plot.</source>
        <translation>Nicht erreichte Rätsel: %1. Das Spiel endete vorher; sie fehlen in den Summen und im Diagramm.</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nicht erfasst</translation>
    </message>
    <message>
        <source>Participant %1 - page %2 of %3</source>
        <translation>Teilnehmer %1 - Seite %2 von %3</translation>
    </message>
    <message>
        <source>no summary row; processing gave no reason</source>
        <translation>keine Übersichtszeile; die Auswertung nannte keinen Grund</translation>
    </message>
    <message>
        <source>Files that failed processing</source>
        <translation>Dateien mit fehlgeschlagener Auswertung</translation>
    </message>
    <message>
        <source>Report created</source>
        <translation>Bericht erstellt</translation>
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
        <translation>Sitzungseinstellungen</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Played with</source>
        <translation>Gespielt mit</translation>
    </message>
    <message>
        <source>Compatibility mode</source>
        <translation>Kompatibilitätsmodus</translation>
    </message>
    <message>
        <source>Presentation time</source>
        <translation>Darbietungszeit</translation>
    </message>
    <message>
        <source>Interstimulus interval</source>
        <translation>Interstimulusintervall</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Refresh rate</source>
        <translation>Bildwiederholrate</translation>
    </message>
    <message>
        <source>Timing: %1</source>
        <translation>Zeitverhalten: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n late frame</source>
        <translation>
            <numerusform>%n verspätetes Einzelbild</numerusform>
            <numerusform>%n verspätete Einzelbilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n late frames</source>
        <translation>
            <numerusform>%n verspätetes Einzelbild</numerusform>
            <numerusform>%n verspätete Einzelbilder</numerusform>
        </translation>
    </message>
    <message>
        <source>largest delay %1 ms</source>
        <translation>größte Verzögerung %1 ms</translation>
    </message>
    <message>
        <source>no vsync</source>
        <translation>kein VSync</translation>
    </message>
    <message>
        <source>vsync unknown</source>
        <translation>VSync unbekannt</translation>
    </message>
    <message numerus="yes">
        <source>%n touch or key before its picture</source>
        <translation>
            <numerusform>%n Berührung oder Taste vor ihrem Bild</numerusform>
            <numerusform>%n Berührungen oder Tasten vor ihrem Bild</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n touches or keys before their pictures</source>
        <translation>
            <numerusform>%n Berührung oder Taste vor ihrem Bild</numerusform>
            <numerusform>%n Berührungen oder Tasten vor ihrem Bild</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n sheep</source>
        <translation>
            <numerusform>%n Schaf</numerusform>
            <numerusform>%n Schafe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other</source>
        <translation>
            <numerusform>%n anderes Tier</numerusform>
            <numerusform>%n andere Tiere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>the record cannot be read (%1)</source>
        <translation>die Aufzeichnung ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>Anticipatory responses (less than %1 ms after the picture&apos;s onset): %2 of %3 responses. The measures above count them as any other response.</source>
        <translation>Antizipatorische Reaktionen (weniger als %1 ms nach dem Erscheinen des Bildes): %2 von %3 Reaktionen. Die Maße oben zählen sie wie jede andere Reaktion.</translation>
    </message>
    <message>
        <source>not computable: no sheep shown</source>
        <translation>nicht berechenbar: keine Schafe gezeigt</translation>
    </message>
    <message>
        <source>not computable: no other animals shown</source>
        <translation>nicht berechenbar: keine anderen Tiere gezeigt</translation>
    </message>
    <message>
        <source>not computable: no animal touched</source>
        <translation>nicht berechenbar: kein Tier berührt</translation>
    </message>
    <message>
        <source>a rate of 0 or 1 clamped to 0.001 or 0.999</source>
        <translation>eine Rate von 0 oder 1 auf 0,001 oder 0,999 begrenzt</translation>
    </message>
    <message>
        <source>only %1 sheep and %2 other animals: too few for a stable value</source>
        <translation>nur %1 Schafe und %2 andere Tiere: zu wenige für einen stabilen Wert</translation>
    </message>
    <message>
        <source>Outliers are not looked for: the run&apos;s completed tasks have fewer than 4 found times.</source>
        <translation>Nach Ausreißern wird nicht gesucht: Die abgeschlossenen Aufgaben des Durchlaufs haben weniger als 4 Findezeiten.</translation>
    </message>
    <message>
        <source>Outlier rule: a found time above Q3 + 3 x IQR of the found times of this run&apos;s completed tasks (Q3 the upper quartile, IQR the interquartile range; here above %1 ms) is an outlier, marked * beside its task&apos;s mean. The means and SDs include it.</source>
        <translation>Ausreißerregel: Eine Findezeit über Q3 + 3 x IQR der Findezeiten der abgeschlossenen Aufgaben dieses Durchlaufs (Q3 das obere Quartil, IQR der Interquartilsabstand; hier über %1 ms) ist ein Ausreißer und wird mit * neben dem Mittelwert ihrer Aufgabe markiert. Mittelwerte und SD schließen sie ein.</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>nicht gemessen</translation>
    </message>
    <message>
        <source>pictures and sounds</source>
        <translation>Bilder und Töne</translation>
    </message>
    <message>
        <source>pictures only</source>
        <translation>nur Bilder</translation>
    </message>
    <message>
        <source>sounds only</source>
        <translation>nur Töne</translation>
    </message>
    <message>
        <source>female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>right-handed</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>left-handed</source>
        <translation>links</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>koala</source>
        <translation>Koala</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Target animal per block</source>
        <translation>Zieltier je Block</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>the settings changed during the session: see each game</source>
        <translation>die Einstellungen änderten sich während der Sitzung: siehe die einzelnen Spiele</translation>
    </message>
    <message>
        <source>Session %1</source>
        <translation>Sitzung %1</translation>
    </message>
    <message>
        <source>Session not recorded</source>
        <translation>Sitzung nicht erfasst</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>No values to show</source>
        <translation>Keine Werte vorhanden</translation>
    </message>
    <message>
        <source>The report could not be drawn.</source>
        <translation>Der Bericht konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Participant %1</source>
        <translation>Teilnehmer %1</translation>
    </message>
    <message>
        <source>Files that failed processing</source>
        <translation>Dateien mit fehlgeschlagener Auswertung</translation>
    </message>
    <message>
        <source>These files of the participant gave no summary row; they are in no section below.</source>
        <translation>Diese Dateien des Teilnehmers ergaben keine Übersichtszeile; sie fehlen in den Abschnitten unten.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>age %1</source>
        <translation>Alter %1</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
</context>
<context>
    <name>RunExtras</name>
    <message>
        <source>Error writing participant report: %1</source>
        <translation>Fehler beim Schreiben des Teilnehmerberichts: %1</translation>
    </message>
    <message>
        <source>Error writing per-trial table: %1</source>
        <translation>Fehler beim Schreiben der Tabelle der Einzeldurchgänge: %1</translation>
    </message>
    <message>
        <source>The session settings record cannot be read (%1); the settings and timings of its files are left empty.</source>
        <translation>Die Aufzeichnung der Sitzungseinstellungen ist nicht lesbar (%1); Einstellungen und Zeitmessung ihrer Dateien bleiben leer.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>A new data folder applies from the next participant selected: the games of the participant selected now still go to the folder that was set when they were selected.</source>
        <translation>Ein neuer Datenordner gilt ab dem nächsten ausgewählten Teilnehmer: Die Spiele des jetzt ausgewählten Teilnehmers landen weiter in dem Ordner, der bei seiner Auswahl eingestellt war.</translation>
    </message>
    <message>
        <source>Run games in full screen</source>
        <translation>Spiele im Vollbild ausführen</translation>
    </message>
    <message>
        <source>Maintain compatibility with original games</source>
        <translation>Kompatibel zu den Originalspielen bleiben</translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Bitte einen Ordner wählen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Go or No Go: targets dog, koala, dog, koala (instead of dog, dog, koala, dog) and smaller pictures. Tower games: tap a tree, then another, instead of dragging.</source>
        <translation>Go oder No Go: Zielreize Hund, Koala, Hund, Koala (statt Hund, Hund, Koala, Hund) und kleinere Bilder. Turmspiele: einen Baum antippen, dann einen anderen, statt zu ziehen.</translation>
    </message>
    <message>
        <source>These stored settings could not be used and were set back to their defaults: %1</source>
        <translation>Diese gespeicherten Einstellungen waren unbrauchbar und wurden auf ihre Standardwerte zurückgesetzt: %1</translation>
    </message>
    <message>
        <source>Let my group read the data</source>
        <translation>Meine Gruppe darf die Daten lesen</translation>
    </message>
    <message>
        <source>Boys and Girls keys</source>
        <translation>Tasten im Jungen-und-Mädchen-Spiel</translation>
    </message>
    <message>
        <source>As the language</source>
        <translation>Wie die Sprache</translation>
    </message>
</context>
<context>
    <name>ShellInterface</name>
    <message>
        <source>The manual Zuvuzizov.pdf was not found. It was looked for in: %1.</source>
        <translation>Das Handbuch Zuvuzizov.pdf wurde nicht gefunden. Gesucht wurde in: %1.</translation>
    </message>
    <message>
        <source>The manual is %1, but no program to show PDF files could be started. Open it from there with a PDF viewer.</source>
        <translation>Das Handbuch ist %1, aber kein Programm zum Anzeigen von PDF-Dateien konnte gestartet werden. Öffnen Sie es dort mit einem PDF-Betrachter.</translation>
    </message>
    <message>
        <source>No participant is selected, so no data file can be written.</source>
        <translation>Kein Teilnehmer ist ausgewählt, daher kann keine Datendatei geschrieben werden.</translation>
    </message>
    <message>
        <source>The data file cannot be written in %1: </source>
        <translation>Die Datendatei kann nicht in %1 geschrieben werden: </translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>the folder cannot be created (is the data folder on a drive that is missing, read-only or full?).</source>
        <translation>Der Ordner kann nicht angelegt werden (liegt der Datenordner auf einem Laufwerk, das fehlt, schreibgeschützt oder voll ist?).</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>No data file was written for this run.</source>
        <translation>Für diesen Durchlauf wurde keine Datendatei geschrieben.</translation>
    </message>
    <message>
        <source>The data file %1 is incomplete: writing to the disk failed during the game.</source>
        <translation>Die Datendatei %1 ist unvollständig: Das Schreiben auf den Datenträger ist während des Spiels fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No data file was written for this run (%1).</source>
        <translation>Für diesen Durchlauf wurde keine Datendatei geschrieben (%1).</translation>
    </message>
    <message>
        <source>The session settings cannot be written to %1: %2.</source>
        <translation>Die Sitzungseinstellungen können nicht in %1 geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Zuvuzizov cannot start: its data folder %1 cannot be written (%2). The folder holds the participant list. Make it writable or free space on its drive, then start Zuvuzizov again.</source>
        <translation>Zuvuzizov kann nicht starten: In seinen Datenordner %1 kann nicht geschrieben werden (%2). Der Ordner enthält die Teilnehmerliste. Machen Sie ihn beschreibbar oder schaffen Sie Platz auf seinem Laufwerk, und starten Sie Zuvuzizov dann erneut.</translation>
    </message>
    <message>
        <source>the lock file cannot be made</source>
        <translation>die Sperrdatei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>er existiert nicht und kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is a file, not a folder</source>
        <translation>er ist eine Datei, kein Ordner</translation>
    </message>
</context>
<context>
    <name>SoundWarning</name>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the game&apos;s sounds.</source>
        <translation>&lt;b&gt;Keine Tonausgabe.&lt;/b&gt; Das Kind hört die Töne des Spiels nicht.</translation>
    </message>
</context>
<context>
    <name>StroopDataProcessor</name>
    <message>
        <source>No data in file</source>
        <translation>Keine Daten in der Datei</translation>
    </message>
</context>
<context>
    <name>TowerGame</name>
    <message>
        <source>Finish Practice</source>
        <translation>Übung beenden</translation>
    </message>
    <message>
        <source>Good Job!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Let&apos;s try another</source>
        <translation>Jetzt ein anderes</translation>
    </message>
    <message numerus="yes">
        <source>Do this in
%n moves!</source>
        <translation>
            <numerusform>Schaffe es in
%n Zug!</numerusform>
            <numerusform>Schaffe es in
%n Zügen!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do this in
%n move!</source>
        <translation>
            <numerusform>Schaffe es in
%n Zug!</numerusform>
            <numerusform>Schaffe es in
%n Zügen!</numerusform>
        </translation>
    </message>
    <message>
        <source>STOP</source>
        <comment>The word on a stop sign, in capitals as on the road</comment>
        <translation>STOPP</translation>
    </message>
</context>
<context>
    <name>UserDatabase</name>
    <message>
        <source>Enter a User ID: a participant needs one before a game can be played.</source>
        <translation>Geben Sie eine Benutzer-ID ein: Ein Teilnehmer braucht sie, bevor ein Spiel gespielt werden kann.</translation>
    </message>
    <message>
        <source>%1 is not a date on the calendar: check the month and the day.</source>
        <translation>%1 ist kein Kalenderdatum: Prüfen Sie Monat und Tag.</translation>
    </message>
    <message>
        <source>%1 lies in the future: enter the day the participant was born.</source>
        <translation>%1 liegt in der Zukunft: Geben Sie den Geburtstag des Teilnehmers ein.</translation>
    </message>
    <message>
        <source>%1 is not a stored code for %2.</source>
        <translation>%1 ist kein gespeicherter Code für %2.</translation>
    </message>
    <message>
        <source>Commas, line breaks and control characters cannot be used in Flags: they would make this participant&apos;s game data files unreadable when they are processed.</source>
        <translation>Kommas, Zeilenumbrüche und Steuerzeichen sind in Kennzeichen nicht erlaubt: Sie würden die Spieldatendateien dieses Teilnehmers bei der Auswertung unlesbar machen.</translation>
    </message>
    <message>
        <source>The row number of a participant cannot be changed.</source>
        <translation>Die Zeilennummer eines Teilnehmers kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>The participant list has no column &quot;%1&quot;.</source>
        <translation>Die Teilnehmerliste hat keine Spalte „%1“.</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Händigkeit</translation>
    </message>
    <message>
        <source>The User ID must be a whole number from 1 to %1.</source>
        <translation>Die Benutzer-ID muss eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>Flags cannot begin with =, + or @: a spreadsheet opening the summary files would run the value as a formula.</source>
        <translation>Kennzeichen dürfen nicht mit =, + oder @ beginnen: Eine Tabellenkalkulation, die die Übersichtsdateien öffnet, würde den Wert als Formel ausführen.</translation>
    </message>
    <message>
        <source>The new participant could not be added: the next User ID would be larger than %1. Give a participant a smaller User ID first.</source>
        <translation>Der neue Teilnehmer konnte nicht hinzugefügt werden: Die nächste Benutzer-ID wäre größer als %1. Geben Sie zuerst einem Teilnehmer eine kleinere Benutzer-ID.</translation>
    </message>
    <message>
        <source> Choose Edit, select the participant and correct it before a game is played.</source>
        <translation> Wählen Sie „Ändern“, wählen Sie den Teilnehmer aus und korrigieren Sie den Eintrag, bevor ein Spiel gespielt wird.</translation>
    </message>
    <message>
        <source>This participant has no User ID.</source>
        <translation>Dieser Teilnehmer hat keine Benutzer-ID.</translation>
    </message>
    <message>
        <source>This participant&apos;s %1 &quot;%2&quot; cannot be used: %3</source>
        <translation>Das Feld %1 „%2“ dieses Teilnehmers kann nicht verwendet werden: %3</translation>
    </message>
    <message>
        <source>yyyy-mm-dd</source>
        <extracomment>The letters for year, month and day in a typed date; also the editor&apos;s field hint.</extracomment>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>the database is locked by another program</source>
        <translation>Die Datenbank ist von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>the database is read-only</source>
        <translation>Die Datenbank ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file is not a database</source>
        <translation>Die Datei ist keine Datenbank</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>Die Datenbankdatei ist beschädigt</translation>
    </message>
    <message>
        <source>the database file cannot be opened</source>
        <translation>Die Datenbankdatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the database file could not be read or written</source>
        <translation>Die Datenbankdatei konnte nicht gelesen oder geschrieben werden</translation>
    </message>
    <message>
        <source>the database reported &quot;%1&quot;</source>
        <translation>Die Datenbank meldete „%1“</translation>
    </message>
    <message>
        <source>The participant list could not be saved: %1</source>
        <translation>Die Teilnehmerliste konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The participant list cannot be opened: %1 (%2).</source>
        <translation>Die Teilnehmerliste kann nicht geöffnet werden: %1 (%2).</translation>
    </message>
    <message>
        <source>The participant list cannot be read from %1: %2.</source>
        <translation>Die Teilnehmerliste kann nicht aus %1 gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The participant list cannot be used: %1 holds the tables of another program (%2), not a participant list.</source>
        <translation>Die Teilnehmerliste kann nicht verwendet werden: %1 enthält die Tabellen eines anderen Programms (%2), keine Teilnehmerliste.</translation>
    </message>
    <message>
        <source>The participant list cannot be created in %1: %2.</source>
        <translation>Die Teilnehmerliste kann nicht in %1 angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The participant list cannot be used: %1 holds a table &quot;users&quot; with the columns %2, not a participant list.</source>
        <translation>Die Teilnehmerliste kann nicht verwendet werden: %1 enthält eine Tabelle „users“ mit den Spalten %2, keine Teilnehmerliste.</translation>
    </message>
    <message>
        <source>The participant list could not be read again: %1</source>
        <translation>Die Teilnehmerliste konnte nicht erneut gelesen werden: %1</translation>
    </message>
    <message>
        <source>Enter the birth date as %1, for example 2003-01-08.</source>
        <translation>Geben Sie das Geburtsdatum als %1 ein, zum Beispiel 2003-01-08.</translation>
    </message>
    <message>
        <source>The new participant could not be added: %1</source>
        <translation>Der neue Teilnehmer konnte nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>The participant could not be deleted: there is no row %1 in the list</source>
        <translation>Der Teilnehmer konnte nicht gelöscht werden: Die Liste hat keine Zeile %1</translation>
    </message>
    <message>
        <source>The participant could not be deleted: %1</source>
        <translation>Der Teilnehmer konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>The participant could not be read: %1</source>
        <translation>Der Teilnehmer konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>This participant is no longer in the participant list (it may have been deleted in another copy of the program).</source>
        <translation>Dieser Teilnehmer steht nicht mehr in der Teilnehmerliste (er wurde vielleicht in einer anderen Kopie des Programms gelöscht).</translation>
    </message>
</context>
<context>
    <name>WelcomeInstruction</name>
    <message>
        <source>Select or add a participant</source>
        <translation>Teilnehmer wählen oder hinzufügen</translation>
    </message>
</context>
<context>
    <name>animalsounds</name>
    <message>
        <source>What sound does each animal make?</source>
        <translation>Welches Geräusch macht jedes Tier?</translation>
    </message>
    <message>
        <source>Show Pictures</source>
        <translation>Bilder zeigen</translation>
    </message>
    <message>
        <source>Hide Pictures</source>
        <translation>Bilder verbergen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the animals.</source>
        <translation>&lt;b&gt;Keine Tonausgabe.&lt;/b&gt; Das Kind hört die Tiere nicht.</translation>
    </message>
</context>
<context>
    <name>boxes</name>
    <message>
        <source>Congratulations!</source>
        <translation>Super gemacht!</translation>
    </message>
    <message>
        <source>Jack in the Box</source>
        <translation>Jack in der Kiste</translation>
    </message>
</context>
<context>
    <name>calibrate</name>
    <message>
        <source>No response to a sheep was measured, so the presentation time stays at %1 ms.</source>
        <translation>Es wurde keine Reaktion auf ein Schaf gemessen, daher bleibt die Darbietungszeit bei %1 ms.</translation>
    </message>
    <message>
        <source>Calibrate Response Time</source>
        <translation>Reaktionszeit kalibrieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Current presentation time:&lt;/b&gt; %1 ms</source>
        <translation>&lt;b&gt;Aktuelle Darbietungszeit:&lt;/b&gt; %1 ms</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>or set manually</source>
        <translation>oder von Hand einstellen</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>Touch the sheep as fast as you can!</source>
        <translation>Tippe so schnell du kannst auf das Schaf!</translation>
    </message>
    <message>
        <source>Do not touch the other animals!</source>
        <translation>Tippe nicht auf die anderen Tiere!</translation>
    </message>
    <message>
        <source>By default, the Farm Animals and Go or No Go games present each animal for 1400 ms.&lt;br/&gt;By calibrating the response time, you can change this time to accommodate slower reaction times.&lt;br/&gt;&lt;b&gt;NOTE:&lt;/b&gt;  Presentation time is reset every time you start a new session.</source>
        <translation>Standardmäßig zeigen die Spiele Bauernhoftiere und Go oder No Go jedes Tier 1400 ms lang.&lt;br/&gt;Durch Kalibrieren der Reaktionszeit können Sie diese Zeit an langsamere Reaktionszeiten anpassen.&lt;br/&gt;&lt;b&gt;HINWEIS:&lt;/b&gt;  Die Darbietungszeit wird bei jeder neuen Sitzung zurückgesetzt.</translation>
    </message>
</context>
<context>
    <name>cpt</name>
    <message>
        <source>Stimulus Type</source>
        <translation>Reizart</translation>
    </message>
    <message>
        <source>Paired Visual Auditory</source>
        <translation>Visuell + auditiv</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visuell</translation>
    </message>
    <message>
        <source>Auditory</source>
        <translation>Auditiv</translation>
    </message>
    <message>
        <source>&lt;b&gt;No sound output.&lt;/b&gt; The child will not hear the animals.</source>
        <translation>&lt;b&gt;Keine Tonausgabe.&lt;/b&gt; Das Kind hört die Tiere nicht.</translation>
    </message>
    <message>
        <source>Animal Sounds</source>
        <translation>Tierstimmen</translation>
    </message>
    <message>
        <source>Touch the sheep as fast as you can!</source>
        <translation>Tippe so schnell du kannst auf das Schaf!</translation>
    </message>
    <message>
        <source>Do not touch the other animals!</source>
        <translation>Tippe nicht auf die anderen Tiere!</translation>
    </message>
    <message>
        <source>No sound output: the child will not hear the animals.</source>
        <translation>Keine Tonausgabe: Das Kind hört die Tiere nicht.</translation>
    </message>
    <message>
        <source>When you hear the sheep, touch the screen as fast as you can!</source>
        <translation>Wenn du das Schaf hörst, tippe so schnell du kannst auf den Bildschirm!</translation>
    </message>
    <message>
        <source>Do not touch it when you hear the other animals!</source>
        <translation>Tippe nicht darauf, wenn du die anderen Tiere hörst!</translation>
    </message>
    <message>
        <source>Farm Animals</source>
        <translation>Bauernhoftiere</translation>
    </message>
    <message>
        <source>Touch the sheep!</source>
        <translation>Tippe auf das Schaf!</translation>
    </message>
</context>
<context>
    <name>gonogo</name>
    <message>
        <source>Touch the DOG as fast&lt;br/&gt;as you can!</source>
        <translation>Tippe so schnell du kannst&lt;br/&gt;auf den HUND!</translation>
    </message>
    <message>
        <source>Touch the KOALA as fast&lt;br/&gt;as you can!</source>
        <translation>Tippe so schnell du kannst&lt;br/&gt;auf den KOALA!</translation>
    </message>
    <message>
        <source>Thank you&lt;br/&gt;for playing!</source>
        <translation>Danke&lt;br/&gt;fürs Mitspielen!</translation>
    </message>
    <message>
        <source>Get Ready!</source>
        <translation>Mach dich bereit!</translation>
    </message>
    <message>
        <source>Do NOT touch the dog</source>
        <translation>Tippe NICHT auf den Hund</translation>
    </message>
    <message>
        <source>Do NOT touch the koala</source>
        <translation>Tippe NICHT auf den Koala</translation>
    </message>
    <message>
        <source>Go or No Go</source>
        <translation>Go oder No Go</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>LOS!</translation>
    </message>
    <message>
        <source>NO GO</source>
        <translation>STOPP</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>londontowers</name>
    <message>
        <source>Sleepy Squirrels</source>
        <translation>Schläfrige Eichhörnchen</translation>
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
        <translation>Teilnehmer auswählen oder neu anlegen</translation>
    </message>
    <message>
        <source>Process Data</source>
        <translation>Daten auswerten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Select game to start</source>
        <translation>Spiel zum Starten auswählen</translation>
    </message>
    <message>
        <source>Select participant to edit</source>
        <translation>Teilnehmer zum Bearbeiten auswählen</translation>
    </message>
</context>
<context>
    <name>monkeytowers</name>
    <message>
        <source>Monkey Towers</source>
        <translation>Affentürme</translation>
    </message>
</context>
<context>
    <name>process</name>
    <message>
        <source>Process Data</source>
        <translation>Daten auswerten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&lt;b&gt;1.&lt;/b&gt;  Select Data Folder</source>
        <translation>&lt;b&gt;1.&lt;/b&gt;  Datenordner auswählen</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>&lt;b&gt;2.&lt;/b&gt;  Select Output Folder</source>
        <translation>&lt;b&gt;2.&lt;/b&gt;  Ausgabeordner auswählen</translation>
    </message>
    <message>
        <source>&lt;b&gt;3.&lt;/b&gt;  Select Files to Process</source>
        <translation>&lt;b&gt;3.&lt;/b&gt;  Dateien zum Auswerten auswählen</translation>
    </message>
    <message>
        <source>Show Games</source>
        <translation>Spiele zeigen</translation>
    </message>
    <message>
        <source>Log files in data folder</source>
        <translation>Datendateien im Datenordner</translation>
    </message>
    <message>
        <source>Add all files</source>
        <translation>Alle Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Remove all files</source>
        <translation>Alle Dateien entfernen</translation>
    </message>
    <message>
        <source>Files to process</source>
        <translation>Auszuwertende Dateien</translation>
    </message>
    <message>
        <source>Write participant reports</source>
        <translation>Teilnehmerberichte schreiben</translation>
    </message>
    <message>
        <source>Write per-trial tables</source>
        <translation>Tabellen der Einzeldurchgänge schreiben</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Processing Results&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ergebnisse der Auswertung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Files that gave summary rows: %1</source>
        <translation>Dateien mit Übersichtszeilen: %1</translation>
    </message>
    <message>
        <source>Files that failed: %1</source>
        <translation>Fehlgeschlagene Dateien: %1</translation>
    </message>
    <message>
        <source>Files listed again under another name, processed once: %1</source>
        <translation>Unter anderem Namen erneut aufgeführte Dateien, einmal ausgewertet: %1</translation>
    </message>
    <message>
        <source>No summary file was written. Output folder:</source>
        <translation>Es wurde keine Übersichtsdatei geschrieben. Ausgabeordner:</translation>
    </message>
    <message>
        <source>Summary files, reports and tables in the folder:</source>
        <translation>Übersichtsdateien, Berichte und Tabellen im Ordner:</translation>
    </message>
    <message>
        <source>Summary files in the folder:</source>
        <translation>Übersichtsdateien im Ordner:</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&lt;center&gt;&lt;b&gt;Processing&lt;/b&gt;&lt;/center&gt;</source>
        <translation>&lt;center&gt;&lt;b&gt;Auswertung läuft&lt;/b&gt;&lt;/center&gt;</translation>
    </message>
    <message>
        <source>%1 percent complete</source>
        <translation>%1 % erledigt</translation>
    </message>
    <message>
        <source>Log files in data folder (searching...)</source>
        <translation>Datendateien im Datenordner (Suche läuft...)</translation>
    </message>
    <message>
        <source>Processing is still running. Stop it and close the window?
A stopped run writes no summary files, tables or reports.</source>
        <translation>Die Auswertung läuft noch. Auswertung stoppen und Fenster schließen?
Eine gestoppte Auswertung schreibt keine Übersichtsdateien, Tabellen oder Berichte.</translation>
    </message>
    <message>
        <source>Stop and Close</source>
        <translation>Stoppen und schließen</translation>
    </message>
    <message>
        <source>Keep Processing</source>
        <translation>Weiter auswerten</translation>
    </message>
    <message numerus="yes">
        <source>%n file not listed: its name is not valid UTF-8 text. Rename it to process it:
%1</source>
        <translation>
            <numerusform>%n Datei nicht aufgeführt: Ihr Name ist kein gültiger UTF-8-Text. Benennen Sie sie um, um sie auszuwerten:
%1</numerusform>
            <numerusform>%n Dateien nicht aufgeführt: Ihre Namen sind kein gültiger UTF-8-Text. Benennen Sie sie um, um sie auszuwerten:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files not listed: their names are not valid UTF-8 text. Rename them to process them:
%1</source>
        <translation>
            <numerusform>%n Datei nicht aufgeführt: Ihr Name ist kein gültiger UTF-8-Text. Benennen Sie sie um, um sie auszuwerten:
%1</numerusform>
            <numerusform>%n Dateien nicht aufgeführt: Ihre Namen sind kein gültiger UTF-8-Text. Benennen Sie sie um, um sie auszuwerten:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Please choose a folder</source>
        <translation>Bitte einen Ordner wählen</translation>
    </message>
</context>
<context>
    <name>stroop</name>
    <message>
        <source>Include Baseline Condition</source>
        <translation>Basisbedingung einbeziehen</translation>
    </message>
    <message>
        <source>Get Ready!</source>
        <translation>Mach dich bereit!</translation>
    </message>
    <message>
        <source>Say &lt;b&gt;BOY&lt;/b&gt;&lt;br/&gt;when you see</source>
        <translation>Sag &lt;b&gt;JUNGE&lt;/b&gt;,&lt;br/&gt;wenn du das siehst:</translation>
    </message>
    <message>
        <source>Say &lt;b&gt;GIRL&lt;/b&gt;&lt;br/&gt;when you see</source>
        <translation>Sag &lt;b&gt;MÄDCHEN&lt;/b&gt;,&lt;br/&gt;wenn du das siehst:</translation>
    </message>
    <message>
        <source>Researcher: press &lt;b&gt;%1&lt;/b&gt; when the child says &quot;boy&quot; and &lt;b&gt;%2&lt;/b&gt; when the child says &quot;girl&quot;.</source>
        <translation>Versuchsleitung: &lt;b&gt;%1&lt;/b&gt; drücken, wenn das Kind „Junge“ sagt, und &lt;b&gt;%2&lt;/b&gt;, wenn es „Mädchen“ sagt.</translation>
    </message>
    <message>
        <source>Boys and Girls</source>
        <translation>Jungen und Mädchen</translation>
    </message>
    <message>
        <source>Girl!</source>
        <translation>Mädchen!</translation>
    </message>
    <message>
        <source>Boy!</source>
        <translation>Junge!</translation>
    </message>
    <message>
        <source>Say the opposite!</source>
        <translation>Sag das Gegenteil!</translation>
    </message>
</context>
</TS>
