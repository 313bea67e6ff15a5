import QtQuick 2.1
import QtQuick.Window 2.2
import QtTest 1.2
import EBComponents 1.0
import "../support/qml"

// The Boys and Girls screen in the real main window; the researcher's keys pace it.
MainWindowTestCase {
    id: testCase

    name: "BoysAndGirlsGame"

    // The cases start from a timer, not from the change of `when`: a change of language
    // re-evaluates every binding, and one still on the stack would count as a loop.
    when: false

    Timer {
        interval: 0
        running: testCase.windowShown
        onTriggered: testCase.when = true
    }

    readonly property var names: ["boy", "girl"]
    readonly property var baselineCards: [
        ["<center>Say <b>BOY</b><br/>when you see</center>", "qrc:/stroop/images/boy.png"],
        ["<center>Say <b>GIRL</b><br/>when you see</center>", "qrc:/stroop/images/girl.png"],
        ["Get Ready!", ""]
    ]
    readonly property var normalCards: [
        ["<center>Say <b>GIRL</b><br/>when you see</center>", "qrc:/stroop/images/boy.png"],
        ["<center>Say <b>BOY</b><br/>when you see</center>", "qrc:/stroop/images/girl.png"],
        ["Get Ready!", ""]
    ]

    function init() {
        openGameWindow()
    }

    function cleanup() {
        closeGameWindow()
        Languages.use("en")
    }

    function openBoysAndGirls(withBaseline) {
        var game = openGame("stroop")
        var radio = part("baselineRadio", game)
        compare(radio.checked, false)
        if (withBaseline) {
            mouseClick(radio)
            compare(radio.checked, true)
        }
        // Shorter than the game's gap and start delay, so a run takes little time.
        game.presenter.stimTimer.setISInterval(30)
        game.presenter.startDelay = 300
        return game
    }

    function interrupt(game) {
        researcherCornerTaps(game, "bottomRight")
    }

    // Checks and clicks through three instruction cards; the last one starts a section.
    function passCards(game, cards) {
        var card = part("instructionsDialog", game)
        for (var i = 0; i < cards.length; ++i) {
            tryCompare(card, "show", true)
            compare(card.text, cards[i][0])
            compare(String(card.imageSource), cards[i][1])
            dismiss(card)
        }
        compare(card.show, false)
    }

    // Answers every picture through `answer(index, item, identifier)`, which presses
    // the keys it wants and returns nothing; `shown` collects the identifiers.
    function answerEach(game, shown, answer) {
        game.presenter.stimulusPresented.connect(function(target, item, identifier) {
            shown.push(identifier)
            var index = shown.length - 1
            whenShown(function() { answer(index, item, identifier) })
        })
    }

    function test_practiceWritesNothing() {
        var game = openBoysAndGirls(true)
        shellInterface.startGame()
        var files = dataFiles("stroop")
        compare(files.length, 1)
        var before = testSupport.readFile(files[0])

        var shown = []
        answerEach(game, shown, function() { keyClick(Qt.Key_G) })
        mouseClick(part("practiceButton", game))
        compare(game.state, "practice")
        compare(game.presenter.sequence, stroopController.getPracticeSequence())
        passCards(game, baselineCards)
        tryCompare(shown, "length", 6, 5000)
        passCards(game, normalCards)
        tryCompare(game, "state", "gamedone", 5000)
        compare(shown.length, 12)
        compare(testSupport.readFile(files[0]), before)

        shellInterface.interruptGame()
        compare(dataFiles("stroop").length, 1)
    }

    function test_cardsInTheInterfaceLanguage_data() {
        var rows = []
        for (var i = 0; i < Languages.choices.length; ++i) {
            var code = Languages.choices[i].code
            if (code !== "" && code !== "en")
                rows.push({ tag: code, language: code })
        }
        return rows
    }

    // The child's cards in each language: no English left, and the "say BOY" card
    // differs from the "say GIRL" one.
    function test_cardsInTheInterfaceLanguage(data) {
        Languages.use(data.language)
        compare(Languages.current, data.language)
        var game = openBoysAndGirls(true)
        mouseClick(part("practiceButton", game))
        var card = part("instructionsDialog", game)
        var texts = []
        for (var i = 0; i < 3; ++i) {
            tryCompare(card, "show", true)
            verify(!/Say|when you see|Ready/.test(card.text), "English on a card: " + card.text)
            texts.push(card.text)
            dismiss(card)
        }
        verify(texts[0] !== texts[1] && texts[1] !== texts[2], texts.join(" | "))
        interrupt(game)
    }

    function test_keysOfTheLanguage_data() {
        return [
            { tag: "en", language: "en", choice: "", keys: [Qt.Key_B, Qt.Key_G], labels: ["B", "G"], text: "B/G" },
            { tag: "de", language: "de", choice: "", keys: [Qt.Key_J, Qt.Key_M], labels: ["J", "M"], text: "J/M" },
            { tag: "fr", language: "fr", choice: "", keys: [Qt.Key_G, Qt.Key_F], labels: ["G", "F"], text: "G/F" },
            { tag: "es", language: "es", choice: "", keys: [Qt.Key_O, Qt.Key_A], labels: ["O", "A"], text: "O/A" },
            { tag: "pt_BR", language: "pt_BR", choice: "", keys: [Qt.Key_O, Qt.Key_A], labels: ["O", "A"], text: "O/A" },
            { tag: "zh_CN", language: "zh_CN", choice: "", keys: [Qt.Key_Left, Qt.Key_Right], labels: ["\u2190", "\u2192"], text: "Left/Right" },
            { tag: "de, arrows chosen", language: "de", choice: "Left/Right", keys: [Qt.Key_Left, Qt.Key_Right], labels: ["\u2190", "\u2192"], text: "Left/Right" }
        ]
    }

    // The researcher answers with the language's keys (or those chosen in Settings),
    // which the intro names; the file holds "boy" and "girl" as always, another key
    // answers nothing, and the session's settings record names the keys.
    function test_keysOfTheLanguage(data) {
        Languages.use(data.language)
        settings.stroopKeys = data.choice
        var game = openBoysAndGirls(false)
        var note = part("keyReminder", game)
        verify(note.text.indexOf("<b>" + data.labels[0] + "</b>") >= 0, note.text)
        verify(note.text.indexOf("<b>" + data.labels[1] + "</b>") >= 0, note.text)
        verify(note.text.indexOf("<b>" + data.labels[0] + "</b>")
               < note.text.indexOf("<b>" + data.labels[1] + "</b>"), note.text)

        var other = data.keys.indexOf(Qt.Key_B) < 0 ? Qt.Key_B : Qt.Key_X
        var shown = []
        answerEach(game, shown, function(index, item) {
            if (item === 0) {
                keyClick(other)
                wait(50)
                compare(game.presenter.currentStimulus.present, true)
            }
            keyClick(data.keys[item % 2])
        })
        mouseClick(part("startButton", game))
        var card = part("instructionsDialog", game)
        for (var i = 0; i < 3; ++i) {
            tryCompare(card, "show", true)
            dismiss(card)
        }
        tryCompare(game, "state", "gamedone", 10000)

        var records = recordLines(readLines(dataFiles("stroop")[0]))
        compare(records.length, 22)
        for (var item = 0; item < 20; ++item) {
            var fields = records[1 + item].split(",")
            compare(fields[3], item % 2 === 0 ? "boy" : "girl", records[1 + item])
        }
        var record = testSupport.filesBelow(settings.dataFolder).filter(function(path) {
            return path.indexOf("session settings.json") >= 0
        })
        compare(record.length, 1)
        var changes = JSON.parse(testSupport.readFile(record[0])).changes
        compare(changes[changes.length - 1].stroopKeys, data.text)
    }

    function test_playedRun_data() {
        return [
            { tag: "with baseline", baseline: true },
            { tag: "without baseline", baseline: false }
        ]
    }

    function test_playedRun(data) {
        var game = openBoysAndGirls(data.baseline)
        var sequence = stroopController.getGameSequence()
        // Item 4: B, then G in the gap (G is written). Item 7: an X first (ignored, the
        // picture stays), then the answer. Every fifth answer is wrong; the others right.
        var sections = data.baseline ? ["baseline", "normal"] : ["normal"]
        function section(index) {
            return sections[Math.floor(index / 20)]
        }
        function rightWord(index, identifier) {
            var naming = section(index) === "baseline"
            return naming === (identifier === "boy") ? "boy" : "girl"
        }
        function expectedWord(index, item, identifier) {
            if (item === 4)
                return "girl"
            var word = rightWord(index, identifier)
            if (item % 5 === 2)
                return word === "boy" ? "girl" : "boy"
            return word
        }
        function keyOf(word) {
            return word === "boy" ? Qt.Key_B : Qt.Key_G
        }
        var shown = []
        answerEach(game, shown, function(index, item, identifier) {
            if (item === 4) {
                keyClick(Qt.Key_B)
                keyClick(Qt.Key_G)
                return
            }
            if (item === 7) {
                keyClick(Qt.Key_X)
                wait(50)
                compare(game.presenter.currentStimulus.present, true)
            }
            keyClick(keyOf(expectedWord(index, item, identifier)))
        })

        mouseClick(part("startButton", game))
        compare(game.state, "playing")
        compare(window.visibility, Window.FullScreen)
        if (data.baseline) {
            passCards(game, baselineCards)
            // A key in the start delay answers nothing.
            keyClick(Qt.Key_B)
            tryCompare(shown, "length", 20, 10000)
        }
        passCards(game, normalCards)
        keyClick(Qt.Key_G)
        tryCompare(game, "state", "gamedone", 10000)
        compare(shown.length, 20 * sections.length)

        var files = dataFiles("stroop")
        compare(files.length, 1)
        var lines = readLines(files[0])
        compare(lines[0], "Game Name,stroop")
        compare(lines[9], "***DATA***")
        compare(lines[10], "GameTime,Item,Stimulus,Response,ResponseType,ResponseTime")
        var records = recordLines(lines)
        compare(records.length, 21 * sections.length + 1)
        compare(records[records.length - 1], "Game Complete,true")
        for (var s = 0; s < sections.length; ++s) {
            compare(records[s * 21], "Section," + sections[s])
            for (var item = 0; item < 20; ++item) {
                var index = s * 20 + item
                var line = records[s * 21 + 1 + item]
                var fields = line.split(",")
                compare(fields.length, 6, line)
                compare(fields[1], String(item))
                compare(fields[2], names[sequence[item]], line)
                var word = expectedWord(index, item, fields[2])
                compare(fields[3], word, line)
                compare(fields[4], word === rightWord(index, fields[2]) ? "correct" : "incorrect",
                        line)
                verify(Number(fields[5]) >= 0 && Number(fields[5]) < 500, line)
            }
        }

        dismiss(part("doneDialog", game))
        compare(game.state, "intro")
        compare(window.visibility === Window.FullScreen, false)
    }

    function test_interruptWhileAPictureWaits() {
        var game = openBoysAndGirls(false)
        var shown = []
        answerEach(game, shown, function(index) {
            if (index < 3)
                keyClick(Qt.Key_G)
        })
        mouseClick(part("startButton", game))
        passCards(game, normalCards)
        tryCompare(shown, "length", 4, 5000)
        // Nobody touches in this game: a tap on the picture neither ends nor answers it.
        var picture = game.presenter.currentStimulus
        mouseClick(game.presenter, picture.x, picture.y)
        wait(100)
        compare(game.presenter.currentStimulus, picture)
        compare(picture.present, true)
        compare(shown.length, 4)
        interrupt(game)
        compare(game.state, "gamedone")
        compare(game.presenter.active, false)

        var records = recordLines(readLines(dataFiles("stroop")[0]))
        compare(records.length, 1 + 4 + 1)
        compare(records[0], "Section,normal")
        var fields = records[4].split(",")
        compare(fields.slice(1).join(","), "3," + shown[3] + ",,,0")
        compare(records[5], "Game Complete,false")
    }
}
