import QtQuick 2.1
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/qml/components"
import "../support/qml"

// The base scene of every game, on a fixture game in the real window: the bars, the
// window mode, the intro / practice / playing / done flow, the interrupt area and
// what reaches the data file.
MainWindowTestCase {
    id: testCase

    // The fixture takes the Farm Animals scene's name, and so its controller and logger:
    // what the base scene asks of the shell shows in a real data file.
    readonly property string fixtureName: "games/cpt.qml"

    name: "GameScreen"

    Component {
        id: imageEndDialog

        ImageDialog {
            objectName: "imageEndDialog"
            text: "Well done"
            imageSource: "qrc:/londontowers/images/squirrel_win.png"
        }
    }

    function init() {
        openGameWindow()
    }

    function cleanup() {
        // The fixture belongs to this file's context, not the window's: it goes first.
        if (window && stackView().depth > 1) {
            stackView().pop()
            waitForStack(1)
        }
        closeGameWindow()
    }

    function openFixture(properties) {
        shellInterface.initScreen(fixtureName)
        var component = Qt.createComponent("GameScreenFixture.qml")
        compare(component.status, Component.Ready, component.errorString())
        var props = properties || {}
        props.mainWindow = window
        var scene = component.createObject(null, props)
        scene.screenName = fixtureName
        stackView().push({ "item": scene, "destroyOnPop": true })
        waitForStack(2)
        return scene
    }

    function isFullScreen(expected) {
        tryVerify(function() { return (window.visibility === Window.FullScreen) === expected },
                  1000, "full screen should be " + expected)
    }

    // Clicks the end dialog away and waits until it has faded out: until then it
    // takes the clicks meant for the intro.
    function leaveEndDialog(scene) {
        var dialog = scene.endDialogItem
        dismiss(dialog)
        tryCompare(dialog, "visible", false)
    }

    function interrupt(scene) {
        researcherCornerTaps(scene, "bottomRight")
    }

    function closingLines() {
        var files = dataFiles("cpt")
        var closing = []
        for (var i = 0; i < files.length; ++i) {
            var lines = readLines(files[i])
            closing.push(lines.filter(function(line) {
                return line.indexOf("Game Complete") === 0
            }))
        }
        return closing
    }

    function test_barsAndWindowMode_data() {
        return [
            { tag: "full screen games", fullscreen: true },
            { tag: "windowed games", fullscreen: false }
        ]
    }

    function test_barsAndWindowMode(data) {
        settings.fullscreenGames = data.fullscreen
        var scene = openFixture()
        tryCompare(window.statusBar, "height", 0)
        compare(window.toolBar.height, 0)
        compare(scene.state, "intro")
        verify(part("intro", scene).visible)
        verify(!part("frame", scene).visible)
        verify(!part("interruptArea", scene).visible)

        mouseClick(part("startButton", scene))
        compare(scene.state, "playing")
        isFullScreen(data.fullscreen)
        verify(!part("intro", scene).visible)
        verify(part("frame", scene).visible)
        verify(part("interruptArea", scene).visible)

        // The end dialog keeps the window as it is; leaving it returns to a normal window.
        mouseClick(part("finishButton", scene))
        compare(scene.state, "gamedone")
        isFullScreen(data.fullscreen)
        verify(!part("frame", scene).visible)
        leaveEndDialog(scene)
        compare(scene.state, "intro")
        verify(part("intro", scene).visible)
        isFullScreen(false)

        // Practice is full screen too.
        mouseClick(part("practiceButton", scene))
        isFullScreen(data.fullscreen)
        interrupt(scene)
        leaveEndDialog(scene)
        isFullScreen(false)

        stackView().pop()
        waitForStack(1)
        tryCompare(window.statusBar, "height", window.statusBar.barHeight)
    }

    function test_interrupt_data() {
        return [
            { tag: "practice", button: "practiceButton", file: false,
              events: ["starting practice", "started practice", "ended"] },
            { tag: "real run", button: "startButton", file: true,
              events: ["starting playing", "started playing open", "ended"] }
        ]
    }

    function test_interrupt(data) {
        var scene = openFixture()
        mouseClick(part(data.button, scene))
        // A single tap is not enough; a second one after a pause is the researcher's.
        mouseClick(scene, scene.width - 25, scene.height - 25)
        wait(600)
        verify(scene.running)
        mouseClick(scene, scene.width - 25, scene.height - 25)
        compare(scene.state, "gamedone")
        compare(scene.dataFileOpen, false)
        compare(scene.events, data.events)
        compare(closingLines(), data.file ? [["Game Complete,false"]] : [])
        verify(!part("interruptArea", scene).visible)
        // Nothing more to interrupt once the run is over.
        scene.interruptRun()
        compare(closingLines(), data.file ? [["Game Complete,false"]] : [])
        leaveEndDialog(scene)
        compare(scene.state, "intro")
        compare(scene.events.length, data.events.length)
    }

    function test_runsEndAndComeBackToTheIntro_data() {
        return [
            { tag: "end dialog", finishWith: "dialog", state: "gamedone" },
            { tag: "straight to the intro", finishWith: "intro", state: "intro" }
        ]
    }

    function test_runsEndAndComeBackToTheIntro(data) {
        var scene = openFixture({ finishWith: data.finishWith })
        for (var run = 1; run <= 2; ++run) {
            mouseClick(part("startButton", scene))
            compare(scene.dataFileOpen, true)
            mouseClick(part("finishButton", scene))
            compare(scene.state, data.state)
            compare(scene.dataFileOpen, false)
            if (data.state === "gamedone")
                leaveEndDialog(scene)
            compare(scene.state, "intro")
            verify(part("intro", scene).visible)
            // Every run has its own file, closed once as complete. Runs started within the
            // same minute share a name, so the second one may have replaced the first.
            var closing = closingLines()
            verify(closing.length >= 1 && closing.length <= run, JSON.stringify(closing))
            for (var i = 0; i < closing.length; ++i)
                compare(closing[i], ["Game Complete,true"])
        }
        compare(scene.events, ["starting playing", "started playing open", "ended",
                               "starting playing", "started playing open", "ended"])
    }

    function test_gameOwnClosingDialog() {
        // As Go or No Go does: the file is closed at the end of the last block and the
        // game thanks the child before the intro; an interruption then adds nothing.
        var scene = openFixture({ finishWith: "own" })
        mouseClick(part("startButton", scene))
        mouseClick(part("finishButton", scene))
        compare(scene.state, "playing")
        compare(scene.dataFileOpen, false)
        interrupt(scene)
        compare(scene.state, "gamedone")
        compare(closingLines(), [["Game Complete,true"]])
    }

    function test_leavingARunForTheIntroClosesItsFileAsInterrupted() {
        var scene = openFixture()
        mouseClick(part("startButton", scene))
        scene.returnToIntro()
        compare(scene.state, "intro")
        compare(closingLines(), [["Game Complete,false"]])
        compare(scene.events[scene.events.length - 1], "ended")
    }

    function test_anotherKindOfEndDialog() {
        var scene = openFixture({ endDialog: imageEndDialog })
        compare(scene.endDialogItem.objectName, "imageEndDialog")
        mouseClick(part("practiceButton", scene))
        mouseClick(part("finishButton", scene))
        compare(scene.state, "gamedone")
        verify(scene.endDialogItem.show)
        leaveEndDialog(scene)
        compare(scene.state, "intro")
        verify(!scene.endDialogItem.show)
    }

    function test_researcherFindsTheInterruptArea() {
        var scene = openFixture()
        var hint = part("researcherHint", scene)
        verify(hint.visible)
        compare(hint.text, "Researcher: double-tap the bottom-right corner to stop the game")
        mouseClick(part("practiceButton", scene))
        verify(!hint.visible)

        var area = part("interruptArea", scene)
        // The window may still be growing to full screen: the corner is looked up each time.
        compare(area.revealed, false)
        verify(!part("interruptHint", area).visible)
        // The pointer coming over it brightens it and says what it does, for a while.
        mouseMove(area, 25, 25)
        compare(area.revealed, true)
        verify(part("interruptHint", area).visible)
        mouseMove(scene, scene.width / 2, scene.height / 3)
        tryCompare(area, "revealed", false, 5000)
        verify(!part("interruptHint", area).visible)
        // On a touch screen a first tap does the same, and stops nothing.
        mouseClick(area, 25, 25)
        compare(area.revealed, true)
        verify(scene.running)
        tryCompare(area, "revealed", false, 5000)
        verify(scene.running)
        interrupt(scene)
        compare(scene.state, "gamedone")
    }

    function test_screenWithoutInterruption() {
        var scene = openFixture({ interruptible: false })
        verify(!part("researcherHint", scene).visible)
        mouseClick(part("startButton", scene))
        verify(part("frame", scene).visible)
        verify(!part("interruptArea", scene).visible)
        interrupt(scene)
        compare(scene.state, "playing")
        compare(scene.dataFileOpen, true)
        mouseClick(part("finishButton", scene))
        compare(closingLines(), [["Game Complete,true"]])
    }
    // The data folder made unusable by a regular file of its name: no session folder
    // can be made below it.
    function blockDataFolder() {
        var folder = settings.dataFolder.replace(/\/$/, "")
        verify(testSupport.removeAll(folder))
        verify(testSupport.writeFile(folder, "in the way"))
    }

    function test_unwritableDataFolder() {
        var scene = openFixture()
        blockDataFolder()
        var dialog = part("dataFileProblemDialog", scene)

        // Practice writes no file and is not held up.
        mouseClick(part("practiceButton", scene))
        compare(scene.state, "practice")
        verify(!dialog.visible)
        interrupt(scene)
        leaveEndDialog(scene)

        // A scored run waits for the researcher, who learns where and why.
        scene.events = []
        mouseClick(part("startButton", scene))
        verify(dialog.visible)
        compare(scene.state, "intro")
        compare(scene.events, [])
        var text = part("dataFileProblemText", dialog).text
        verify(text.indexOf("The data file cannot be written in ") === 0, text)
        verify(text.indexOf(settings.dataFolder) > 0, text)
        verify(text.indexOf(settings.dataFolder.replace(/\/$/, "") + " is a file, not a folder.") > 0, text)
        // Taps meant for the intro behind it do nothing meanwhile.
        mouseClick(part("startButton", scene))
        compare(scene.state, "intro")
        mouseClick(part("cancelRunButton", dialog))
        verify(!dialog.visible)
        compare(scene.state, "intro")
        compare(scene.events, [])

        // Playing anyway: the run goes on, and the intro afterwards says nothing was kept.
        mouseClick(part("startButton", scene))
        mouseClick(part("playAnywayButton", dialog))
        compare(scene.state, "playing")
        compare(scene.events, ["starting playing", "started playing open"])
        mouseClick(part("finishButton", scene))
        leaveEndDialog(scene)
        var outcome = part("dataFileOutcome", scene)
        verify(outcome.visible)
        // With the system's reason, here that the folder's place is taken by a file.
        verify(outcome.text.indexOf("No data file was written for this run (") === 0, outcome.text)

        // The choice holds for that run only; with the folder back, the next run is
        // written and the warning goes.
        verify(testSupport.removeAll(settings.dataFolder.replace(/\/$/, "")))
        mouseClick(part("startButton", scene))
        verify(!dialog.visible)
        compare(scene.state, "playing")
        verify(!outcome.visible)
        mouseClick(part("finishButton", scene))
        leaveEndDialog(scene)
        verify(!outcome.visible)
        compare(closingLines(), [["Game Complete,true"]])
    }
}
