import QtQuick 2.1
import QtQuick.Window 2.2
import QtTest 1.2
import EBComponents 1.0
import "../support/qml"

// The Go or No Go screen in the real main window, with short presentations.
MainWindowTestCase {
    id: testCase

    name: "GoNoGoGame"

    // The cases start from a timer, not from the change of `when`: a change of language
    // re-evaluates every binding, and one still on the stack would count as a loop.
    when: false

    Timer {
        interval: 0
        running: testCase.windowShown
        onTriggered: testCase.when = true
    }

    readonly property var names: ["dog", "koala"]
    readonly property var sections: ["baseline", "1", "2", "3"]

    function init() {
        openGameWindow()
    }

    function cleanup() {
        closeGameWindow()
        Languages.use("en")
    }

    function openGoNoGo(presInterval, isInterval) {
        // Read by the presenter when the screen is built.
        settings.presInterval = presInterval
        settings.isInterval = isInterval
        var game = openGame("gonogo")
        // Longer than the card's fade-out, which takes the touches while it lasts.
        game.presenter.startDelay = 300
        return game
    }

    function interrupt(game) {
        researcherCornerTaps(game, "bottomRight")
    }

    // The card of the block's target animal, checked against the instructions of the
    // block, then "Get Ready!", each dismissed with a click.
    function passCards(game, block) {
        var target = gonogoController.getTargetName(block)
        var card = part(target === "dog" ? "dogDialog" : "koalaDialog", game)
        var other = part(target === "dog" ? "koalaDialog" : "dogDialog", game)
        tryCompare(card, "show", true)
        compare(other.show, false)
        compare(card.text, "<center>Touch the " + target.toUpperCase()
                + " as fast<br/>as you can!</center>")
        compare(card.bottomText, block === 0 ? ""
                : "<center>Do NOT touch the " + gonogoController.getNonTargetName(block)
                  + "</center>")
        dismiss(card)
        compare(card.show, true)
        compare(card.text, "<center>Get Ready!</center>")
        compare(card.bottomText, "")
        mouseClick(card)
        compare(card.show, false)
    }

    // Records each presentation: block, item, identifier and where its picture stood.
    function watch(game, shown, touched) {
        var presenter = game.presenter
        presenter.stimulusPresented.connect(function(target, item, identifier) {
            var stimulus = presenter.currentStimulus
            shown.push({ item: item, identifier: identifier, x: stimulus.x, y: stimulus.y,
                         position: presenter.positions[item] })
            if (touched && touched(shown.length - 1, item, identifier))
                whenShown(function() {
                    if (presenter.currentStimulus === stimulus && stimulus.present)
                        mouseClick(presenter, stimulus.x, stimulus.y)
                })
        })
    }

    function cornerPoint(presenter, position) {
        switch (position) {
        case Settings.TopLeftCorner: return presenter.topLeft
        case Settings.TopRightCorner: return presenter.topRight
        case Settings.BottomLeftCorner: return presenter.bottomLeft
        case Settings.BottomRightCorner: return presenter.bottomRight
        }
        return null
    }

    function test_practiceWritesNothing() {
        var game = openGoNoGo(30, 1)
        // A file already open would receive section lines, records or "Game Complete,"
        // if the practice reported anything.
        shellInterface.startGame()
        var files = dataFiles("gonogo")
        compare(files.length, 1)
        var before = testSupport.readFile(files[0])

        var shown = []
        watch(game, shown, function(index) { return index % 3 === 0 })
        mouseClick(part("practiceButton", game))
        compare(game.state, "practice")
        for (var block = 0; block < 4; ++block) {
            passCards(game, block)
            tryCompare(game.presenter, "active", false, 5000)
            compare(shown.length, 25 * (block + 1))
        }
        var thanks = part("dogDialog", game)
        tryCompare(thanks, "show", true)
        compare(thanks.text, "<center>Thank you<br/>for playing!</center>")
        dismiss(thanks)
        compare(game.state, "intro")
        compare(testSupport.readFile(files[0]), before)

        shellInterface.interruptGame()
        compare(dataFiles("gonogo").length, 1)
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

    // Every card the child sees, in each language: instructions for either target, the
    // animal not to touch, "Get Ready!" and the thanks, with no English left on them.
    function test_cardsInTheInterfaceLanguage(data) {
        Languages.use(data.language)
        compare(Languages.current, data.language)
        var game = openGoNoGo(20, 1)
        var english = /\bTouch\b|\btouch\b|Ready|Thank|playing|as fast|as you can/
        var seen = {}
        function check(card) {
            var texts = [card.text, card.bottomText]
            for (var t = 0; t < texts.length; ++t) {
                verify(!english.test(texts[t]), "English on a card: " + texts[t])
                seen[texts[t]] = true
            }
        }
        mouseClick(part("practiceButton", game))
        for (var block = 0; block < 4; ++block) {
            var target = gonogoController.getTargetName(block)
            var card = part(target === "dog" ? "dogDialog" : "koalaDialog", game)
            tryCompare(card, "show", true)
            check(card)
            dismiss(card)
            check(card)
            mouseClick(card)
            tryCompare(game.presenter, "active", false, 5000)
        }
        var thanks = part("dogDialog", game)
        tryCompare(thanks, "show", true)
        check(thanks)
        dismiss(thanks)
        // Dog and koala instructions, both "do not touch" lines, "Get Ready!", thanks
        // and the empty bottom line.
        compare(Object.keys(seen).length, 7)
    }

    function test_playedRun_data() {
        return [
            { tag: "normal", compatibility: false, size: [224, 300, 184, 300] },
            { tag: "compatibility", compatibility: true, size: [112, 150, 92, 150] }
        ]
    }

    function test_playedRun(data) {
        settings.compatibilityMode = data.compatibility
        var game = openGoNoGo(50, 1)
        var presenter = game.presenter
        compare(presenter.stimulusAt(0).picture.width, data.size[0])
        compare(presenter.stimulusAt(0).picture.height, data.size[1])
        compare(presenter.stimulusAt(1).picture.width, data.size[2])
        compare(presenter.stimulusAt(1).picture.height, data.size[3])

        // Touch most targets and every fourth other picture.
        var shown = []
        function touched(index, item, identifier) {
            var block = Math.floor(index / 25)
            return identifier === gonogoController.getTargetName(block) ? item % 5 !== 4
                                                                        : item % 4 === 0
        }
        watch(game, shown, touched)
        mouseClick(part("startButton", game))
        compare(game.state, "playing")
        compare(window.visibility, Window.FullScreen)
        for (var block = 0; block < 4; ++block) {
            passCards(game, block)
            compare(presenter.sequence, gonogoController.getSequence(block))
            tryCompare(presenter, "active", false, 5000)
        }
        var thanks = part("dogDialog", game)
        tryCompare(thanks, "show", true)
        compare(thanks.text, "<center>Thank you<br/>for playing!</center>")

        // The file is closed before the thank-you card.
        var files = dataFiles("gonogo")
        compare(files.length, 1)
        var lines = readLines(files[0])
        compare(lines[0], "Game Name,gonogo")
        compare(lines[9], "***DATA***")
        compare(lines[10], "GameTime,Item,Stimulus,IsTarget,Response,ResponseType,ResponseTime")
        var records = recordLines(lines)
        compare(records.length, 4 * 26 + 1)
        compare(records[records.length - 1], "Game Complete,true")
        compare(shown.length, 100)
        var previousTime = -1
        for (block = 0; block < 4; ++block) {
            compare(records[block * 26], "Section," + sections[block])
            var sequence = gonogoController.getSequence(block)
            var target = gonogoController.getTargetName(block)
            for (var item = 0; item < 25; ++item) {
                var index = block * 25 + item
                var line = records[block * 26 + 1 + item]
                var fields = line.split(",")
                compare(fields.length, 7, line)
                verify(Number(fields[0]) >= previousTime, line)
                previousTime = Number(fields[0])
                compare(fields[1], String(item))
                compare(fields[2], names[sequence[item]], line)
                compare(shown[index].identifier, fields[2])
                var isTarget = fields[2] === target
                compare(fields[3], isTarget ? "true" : "false", line)
                if (touched(index, item, fields[2])) {
                    compare(fields[4], "true", line)
                    compare(fields[5], isTarget ? "hit" : "commission", line)
                    verify(Number(fields[6]) >= 0 && Number(fields[6]) < 51, line)
                } else {
                    compare(fields[4], "", line)
                    compare(fields[5], isTarget ? "omission" : "", line)
                    compare(fields[6], "0", line)
                }
                // The picture's centre stood on the drawn corner, never the one before.
                var point = cornerPoint(presenter, shown[index].position)
                verify(point !== null, "position " + shown[index].position)
                compare(shown[index].x, point.x, line)
                compare(shown[index].y, point.y, line)
                if (item > 0)
                    verify(shown[index].position !== shown[index - 1].position, line)
            }
        }

        dismiss(thanks)
        compare(game.state, "intro")
        compare(window.visibility === Window.FullScreen, false)
        compare(dataFiles("gonogo").length, 1)
    }

    function test_interruptInBlock2() {
        var game = openGoNoGo(40, 1)
        var shown = []
        watch(game, shown)
        mouseClick(part("startButton", game))
        for (var block = 0; block < 2; ++block) {
            passCards(game, block)
            tryCompare(game.presenter, "active", false, 5000)
        }
        passCards(game, 2)
        tryVerify(function() { return shown.length >= 55 }, 5000)
        interrupt(game)
        compare(game.state, "gamedone")
        compare(game.presenter.active, false)
        var count = shown.length
        verify(count < 75)

        var records = recordLines(readLines(dataFiles("gonogo")[0]))
        compare(records.length, 3 + count + 1)
        compare(records[0], "Section,baseline")
        compare(records[26], "Section,1")
        compare(records[52], "Section,2")
        // Untouched: every koala of block 2 is an omission, every dog nothing.
        for (var i = 53; i < records.length - 1; ++i) {
            var fields = records[i].split(",")
            compare(fields[1], String(i - 53))
            compare(fields[3], fields[2] === "koala" ? "true" : "false", records[i])
            compare(fields[5], fields[2] === "koala" ? "omission" : "", records[i])
        }
        compare(records[records.length - 1], "Game Complete,false")

        // "All done!" leads back to the intro.
        dismiss(part("doneDialog", game))
        compare(game.state, "intro")
    }

    function test_interruptOnACard() {
        var game = openGoNoGo(40, 1)
        mouseClick(part("startButton", game))
        passCards(game, 0)
        tryCompare(game.presenter, "active", false, 5000)
        // The instructions of block 1 are up; nothing of block 1 was logged yet.
        tryCompare(part("dogDialog", game), "show", true)
        interrupt(game)
        compare(game.state, "gamedone")
        var records = recordLines(readLines(dataFiles("gonogo")[0]))
        compare(records.length, 1 + 25 + 1)
        compare(records[0], "Section,baseline")
        compare(records[26], "Game Complete,false")
    }
}
