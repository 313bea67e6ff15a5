import QtQuick 2.1
import QtQuick.Window 2.2
import QtTest 1.2
import QtMultimedia 5.0
import "../support/qml"

// The Farm Animals screen in the real main window, with short presentations.
MainWindowTestCase {
    id: testCase

    name: "FarmAnimalsGame"

    readonly property var names: ["sheep", "cat", "dog", "horse", "cow"]
    // The sound effect the screen watches on this machine's own sound output.
    property var ownProbe: null

    function init() {
        openGameWindow()
    }

    function cleanup() {
        closeGameWindow()
    }

    SoundEffect {
        id: brokenSound

        source: "qrc:/cpt/sounds/no-such-animal.wav"
    }

    // A sound output that works, whatever this machine has: the runs below are about
    // the game, not about the question asked when sound fails.
    QtObject {
        id: workingSound

        readonly property int status: SoundEffect.Ready
    }

    function openFarmAnimals(presInterval, isInterval) {
        // Read by the presenter when the screen is built.
        settings.presInterval = presInterval
        settings.isInterval = isInterval
        var game = openGame("cpt")
        var warning = part("soundWarning", game)
        ownProbe = warning.probe
        warning.probe = workingSound
        // Longer than the instruction dialog's fade-out, which takes the touches
        // while it lasts, as in the game.
        game.presenter.startDelay = 300
        return game
    }

    // "All done!" clicked away: the intro, once the dialog has faded out (it takes the
    // touches till then) in a window back from full screen.
    function backToIntro(game) {
        var done = part("doneDialog", game)
        dismiss(done)
        compare(game.state, "intro")
        tryCompare(done, "visible", false)
        tryVerify(function() { return window.visibility !== Window.FullScreen })
        waitForRendering(game)
    }

    function interrupt(game) {
        researcherCornerTaps(game, "bottomRight")
    }

    function test_practiceWritesNothingAndNeverStops() {
        var game = openFarmAnimals(30, 1)
        // A file already open would receive "Game Complete," if the practice stopped
        // the game, and record lines if it reported stimuli.
        shellInterface.startGame()
        var files = dataFiles("cpt")
        compare(files.length, 1)
        var before = testSupport.readFile(files[0])

        var presented = 0
        game.presenter.stimulusPresented.connect(function() { ++presented })
        game.presenter.stimulusPresented.connect(function() {
            whenShown(function() {
                if (game.presenter.currentStimulus)
                    mouseClick(game.presenter, game.presenter.center.x, game.presenter.center.y)
            })
        })
        mouseClick(part("practiceButton", game))
        compare(game.state, "practice")
        compare(game.presenter.sequence.length, 20)
        dismiss(part("instructionsDialog", game))
        tryCompare(game, "state", "gamedone", 5000)
        compare(presented, 20)
        compare(testSupport.readFile(files[0]), before)

        shellInterface.interruptGame()
        compare(dataFiles("cpt").length, 1)
    }

    function test_playedRun() {
        var game = openFarmAnimals(60, 1)
        mouseClick(part("visualRadio", game))
        compare(settings.cptCondition, "Visual")
        mouseClick(part("startButton", game))
        compare(game.state, "playing")
        compare(window.visibility, Window.FullScreen)
        var sequence = game.presenter.sequence
        compare(sequence.length, 200)

        // Touch every sheep in the first half and every seventh other animal.
        function touched(item) {
            return sequence[item] === 0 ? item < 100 : item % 7 === 0
        }
        game.presenter.stimulusPresented.connect(function(target, item) {
            if (touched(item))
                whenShown(function() {
                    mouseClick(game.presenter, game.presenter.center.x, game.presenter.center.y)
                })
        })
        dismiss(part("instructionsDialog", game))
        tryCompare(game, "state", "gamedone", 30000)

        var files = dataFiles("cpt")
        compare(files.length, 1)
        var lines = readLines(files[0])
        compare(lines[0], "Game Name,cpt")
        compare(lines[9], "Condition,Visual")
        compare(lines[10], "***DATA***")
        compare(lines[11], "GameTime,Item,Stimulus,IsTarget,Response,ResponseType,ResponseTime")
        var records = recordLines(lines)
        compare(records.length, 201)
        compare(records[200], "Game Complete,true")
        var previousTime = -1
        for (var item = 0; item < 200; ++item) {
            var fields = records[item].split(",")
            compare(fields.length, 7, records[item])
            // Two onsets may share a millisecond when the clock catches up after the
            // busy test machine held the program up for longer than these short
            // presentations; they never go back.
            verify(Number(fields[0]) >= previousTime, records[item])
            previousTime = Number(fields[0])
            compare(fields[1], String(item))
            compare(fields[2], names[sequence[item]])
            var target = sequence[item] === 0
            compare(fields[3], target ? "true" : "false")
            if (touched(item)) {
                compare(fields[4], "true", records[item])
                compare(fields[5], target ? "hit" : "commission")
                verify(Number(fields[6]) >= 1 && Number(fields[6]) < 61, records[item])
            } else {
                compare(fields[4], "", records[item])
                compare(fields[5], target ? "omission" : "", records[item])
                compare(fields[6], "0")
            }
        }

        // "All done!" leads back to the intro in a normal window.
        dismiss(part("doneDialog", game))
        compare(game.state, "intro")
        compare(window.visibility === Window.FullScreen, false)
    }

    function test_interruptInTheAuditoryCondition() {
        var game = openFarmAnimals(80, 20)
        mouseClick(part("auditoryRadio", game))
        mouseClick(part("startButton", game))
        compare(game.presenter.visual, false)
        compare(game.presenter.auditory, true)
        var presented = []
        game.presenter.stimulusPresented.connect(function(target, item, identifier) {
            presented.push(identifier)
            // No picture: the child touches anywhere, here near a corner.
            if (item % 2 === 0 && presented.length <= 6)
                whenShown(function() { mouseClick(game.presenter, 40, 40) })
        })
        dismiss(part("instructionsDialog", game))
        tryVerify(function() { return presented.length >= 8 }, 5000)
        // The child's touches have stopped: one between the researcher's taps would
        // cancel them.
        interrupt(game)
        compare(game.state, "gamedone")
        compare(game.presenter.active, false)
        var shown = presented.length
        wait(200)
        compare(presented.length, shown, "the presenter stopped")

        var lines = readLines(dataFiles("cpt")[0])
        compare(lines[9], "Condition,Auditory")
        var records = recordLines(lines)
        compare(records.length, shown + 1)
        compare(records[shown], "Game Complete,false")
        for (var item = 0; item < shown; ++item) {
            var fields = records[item].split(",")
            compare(fields[1], String(item))
            compare(fields[2], presented[item])
            var target = presented[item] === "sheep"
            if (item % 2 === 0 && item <= 5)
                compare(fields[5], target ? "hit" : "commission", records[item])
            else
                compare(fields[5], target ? "omission" : "", records[item])
        }
    }

    function test_conditionLineNamesTheConditionShown() {
        // An earlier visit left "Visual" behind; the radio buttons start at paired.
        settings.cptCondition = "Visual"
        var game = openFarmAnimals(60, 1)
        verify(part("pairedRadio", game).checked)
        mouseClick(part("startButton", game))
        // Interrupted on the instruction dialog: no animal was shown.
        interrupt(game)
        compare(game.state, "gamedone")
        var lines = readLines(dataFiles("cpt")[0])
        compare(lines[9], "Condition,AudioVisual")
        compare(recordLines(lines), ["Game Complete,false"])
    }

    function test_singleTapOnTheInterruptAreaDoesNothing() {
        var game = openFarmAnimals(60, 1)
        mouseClick(part("practiceButton", game))
        mouseClick(game, game.width - 25, game.height - 25)
        wait(600)
        compare(game.state, "practice")
        // The second tap, after a pause, is the researcher's.
        mouseClick(game, game.width - 25, game.height - 25)
        compare(game.state, "gamedone")
        compare(dataFiles("cpt").length, 0)
    }

    function test_noSoundSaidBesideTheCondition() {
        var game = openFarmAnimals(60, 1)
        var warning = part("soundWarning", game)
        verify(part("researcherHint", game).visible)
        // On this machine's own sound output: shown exactly when the sound does not work.
        var own = ownProbe
        warning.probe = own
        tryVerify(function() { return own.status === SoundEffect.Ready || warning.visible }, 5000)
        compare(warning.visible, own.status !== SoundEffect.Ready)

        var start = part("startButton", game)
        var close = part("closeButton", game)
        var sounds = part("animalSoundsButton", game)
        waitForRendering(game)
        var places = [start, close, sounds].map(function(button) { return button.mapToItem(game, 0, 0) })
        warning.probe = brokenSound
        tryCompare(brokenSound, "status", SoundEffect.Error)
        verify(warning.visible, "paired condition")
        compare(warning.text, "<b>No sound output.</b> The child will not hear the animals.")
        // The warning coming and going never moves a button.
        waitForRendering(game)
        compare([start, close, sounds].map(function(button) { return button.mapToItem(game, 0, 0) }), places)
        mouseClick(part("visualRadio", game))
        verify(!warning.visible, "pictures only")
        waitForRendering(game)
        compare([start, close, sounds].map(function(button) { return button.mapToItem(game, 0, 0) }), places)
        mouseClick(part("auditoryRadio", game))
        verify(warning.visible, "sounds only")
    }

    function test_soundConditionAsksBeforeASilentRun_data() {
        return [
            { tag: "paired, game", radio: "pairedRadio", button: "startButton", condition: "AudioVisual" },
            { tag: "auditory, game", radio: "auditoryRadio", button: "startButton", condition: "Auditory" },
            { tag: "auditory, practice", radio: "auditoryRadio", button: "practiceButton" }
        ]
    }

    function test_soundConditionAsksBeforeASilentRun(data) {
        var game = openFarmAnimals(60, 1)
        part("soundWarning", game).probe = brokenSound
        tryCompare(brokenSound, "status", SoundEffect.Error)
        mouseClick(part(data.radio, game))
        var dialog = part("soundProblemDialog", game)

        // Cancel: still on the intro, nothing written, nothing played.
        mouseClick(part(data.button, game))
        verify(dialog.visible, "no question before a silent run")
        compare(part("problemTitle", dialog).text, "No sound output: the child will not hear the animals.")
        compare(part("playAnywayButton", dialog).text, "Play anyway")
        compare(part("cancelRunButton", dialog).text, "Cancel")
        // The intro's buttons lie under the question: a tap on Start again does nothing.
        mouseClick(part("startButton", game))
        compare(game.state, "intro")
        mouseClick(part("cancelRunButton", dialog))
        verify(!dialog.visible)
        compare(game.state, "intro")
        compare(dataFiles("cpt").length, 0)

        // Asked again next time; "Play anyway" plays, and the file is as ever.
        mouseClick(part(data.button, game))
        verify(dialog.visible, "asked once only")
        mouseClick(part("playAnywayButton", dialog))
        verify(!dialog.visible)
        compare(game.state, data.button === "startButton" ? "playing" : "practice")
        compare(game.presenter.auditory, true)
        interrupt(game)
        compare(game.state, "gamedone")
        if (data.condition) {
            var lines = readLines(dataFiles("cpt")[0])
            compare(lines[9], "Condition," + data.condition)
            compare(recordLines(lines), ["Game Complete,false"])
        } else {
            compare(dataFiles("cpt").length, 0)
        }
        backToIntro(game)

        // Pictures only: nothing to miss, nothing asked.
        mouseClick(part("visualRadio", game))
        mouseClick(part(data.button, game))
        verify(!dialog.visible, "asked for a run without sound")
        compare(game.state, data.button === "startButton" ? "playing" : "practice")
        interrupt(game)
    }

    function test_auditoryInstructionsSpeakOfTheSound() {
        var game = openFarmAnimals(60, 1)
        mouseClick(part("auditoryRadio", game))
        mouseClick(part("practiceButton", game))
        var dialog = part("instructionsDialog", game)
        tryCompare(dialog, "opacity", 1)
        compare(dialog.text, "When you hear the sheep, touch the screen as fast as you can!")
        compare(dialog.bottomText, "Do not touch it when you hear the other animals!")
        compare(String(dialog.imageSource), "")
        interrupt(game)
        backToIntro(game)

        mouseClick(part("pairedRadio", game))
        mouseClick(part("practiceButton", game))
        tryCompare(dialog, "opacity", 1)
        compare(dialog.text, "Touch the sheep as fast as you can!")
        compare(dialog.bottomText, "Do not touch the other animals!")
        compare(String(dialog.imageSource), "qrc:/cpt/images/sheep.png")
        interrupt(game)
    }

    function test_animalSounds() {
        var game = openFarmAnimals(60, 1)
        mouseClick(part("animalSoundsButton", game))
        var stack = part("stackView", window.contentItem)
        tryCompare(stack, "depth", 3)
        tryCompare(stack, "busy", false)
        var page = stack.currentItem
        var button = part("hidePicturesButton", page)
        // Without sound output the page says so, in room kept for it.
        var warning = part("soundWarning", page)
        var room = part("soundWarningRoom", page)
        verify(room.height > 0)
        var buttonAt = button.mapToItem(page, 0, 0)
        warning.probe = brokenSound
        tryCompare(brokenSound, "status", SoundEffect.Error)
        verify(warning.visible)
        compare(warning.text, "<b>No sound output.</b> The child will not hear the animals.")
        waitForRendering(page)
        compare(button.mapToItem(page, 0, 0), buttonAt)
        warning.probe = workingSound
        verify(!warning.visible)
        compare(button.text, "Hide Pictures")
        var animals = ["horse", "dog", "sheep", "cow", "cat"]
        for (var i = 0; i < animals.length; ++i) {
            var animal = part(animals[i], page)
            compare(String(animal.source), "qrc:/cpt/images/" + animals[i] + ".png")
            compare(animal.status, Image.Ready)
        }
        mouseClick(button)
        compare(button.text, "Show Pictures")
        for (i = 0; i < animals.length; ++i)
            compare(String(part(animals[i], page).source), "qrc:/cpt/images/questionmark.svg")
        mouseClick(button)
        compare(String(part("sheep", page).source), "qrc:/cpt/images/sheep.png")
        mouseClick(part("closeButton", page))
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        compare(stack.currentItem, game)
    }
}
