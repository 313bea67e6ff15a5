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

    function openFarmAnimals(presInterval, isInterval) {
        // Read by the presenter when the screen is built.
        settings.presInterval = presInterval
        settings.isInterval = isInterval
        var game = openGame("cpt")
        // Longer than the instruction dialog's fade-out, which takes the touches
        // while it lasts, as in the game.
        game.presenter.startDelay = 300
        return game
    }

    function interrupt(game) {
        mouseDoubleClickSequence(game, game.width - 25, game.height - 25)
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
            Qt.callLater(function() {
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
                Qt.callLater(function() {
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
                verify(Number(fields[6]) >= 0 && Number(fields[6]) < 61, records[item])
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
            if (item % 2 === 0)
                Qt.callLater(function() { mouseClick(game.presenter, 40, 40) })
        })
        dismiss(part("instructionsDialog", game))
        tryVerify(function() { return presented.length >= 6 }, 5000)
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
            if (item % 2 === 0)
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
        wait(400)
        compare(game.state, "practice")
        interrupt(game)
        compare(game.state, "gamedone")
        compare(dataFiles("cpt").length, 0)
    }

    function test_noSoundSaidBesideTheCondition() {
        var game = openFarmAnimals(60, 1)
        var warning = part("soundWarning", game)
        verify(part("researcherHint", game).visible)
        // On this machine's own sound output: shown exactly when the sound does not work.
        var own = warning.probe
        tryVerify(function() { return own.status === SoundEffect.Ready || warning.visible }, 5000)
        compare(warning.visible, own.status !== SoundEffect.Ready)

        warning.probe = brokenSound
        tryCompare(brokenSound, "status", SoundEffect.Error)
        verify(warning.visible, "paired condition")
        compare(warning.text, "<b>No sound output.</b> The child will not hear the animals.")
        var start = part("startButton", game)
        waitForRendering(game)
        var startWithWarning = start.mapToItem(game, 0, 0)
        mouseClick(part("visualRadio", game))
        verify(!warning.visible, "pictures only")
        // The warning coming and going never moves Start.
        waitForRendering(game)
        compare(start.mapToItem(game, 0, 0), startWithWarning)
        mouseClick(part("auditoryRadio", game))
        verify(warning.visible, "sounds only")

        // The game still runs, and its file is as ever.
        mouseClick(part("startButton", game))
        interrupt(game)
        var lines = readLines(dataFiles("cpt")[0])
        compare(lines[9], "Condition,Auditory")
        compare(lines[10], "***DATA***")
        compare(recordLines(lines), ["Game Complete,false"])
    }

    function test_animalSounds() {
        var game = openFarmAnimals(60, 1)
        mouseClick(part("animalSoundsButton", game))
        var stack = part("stackView", window.contentItem)
        tryCompare(stack, "depth", 3)
        tryCompare(stack, "busy", false)
        var page = stack.currentItem
        var button = part("hidePicturesButton", page)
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
