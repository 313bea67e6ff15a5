import QtQuick 2.1
import QtTest 1.2
import Stimulus 1.0
import "../support/qml"

// Response-time calibration in the real main window. A stand-in clock gives the
// response times exactly; the touches themselves are real.
MainWindowTestCase {
    id: testCase

    name: "Calibration"

    // Stands in for the shell's presentation clock: every picture is on the screen at
    // once, and a touch comes as many milliseconds after it as the test says.
    QtObject {
        id: fakeClock

        property real time: 1000
        property real shown: 0

        signal pictureHeldUp(real shownFrom)

        function pictureShown() {
            shown = time
        }

        function inputBeforePicture() {
            return false
        }

        function timeSincePicture() {
            return time - shown
        }
    }

    PreciseTimer {
        id: monotonic
    }

    Timer {
        id: touchTimer

        interval: 150
    }

    function init() {
        openGameWindow()
    }

    function cleanup() {
        closeGameWindow()
    }

    function openCalibration(sequence, presInterval) {
        var screen = openGame("calibrate")
        var presenter = screen.presenter
        presenter.startDelay = 300
        presenter.calibrationSequence = sequence
        presenter.stimTimer.setPresInterval(presInterval)
        presenter.stimTimer.setISInterval(1)
        presenter.presentationClock = fakeClock
        return screen
    }

    // Runs the calibration; `answers` gives for each presentation the response time
    // in ms at which the picture is touched, or -1 for no touch.
    function runCalibration(screen, answers) {
        var presenter = screen.presenter
        var presented = 0
        var handler = function() {
            var rt = answers[presented++]
            if (rt >= 0)
                Qt.callLater(function() {
                    fakeClock.time += rt
                    mouseClick(presenter, presenter.center.x, presenter.center.y)
                })
        }
        presenter.stimulusPresented.connect(handler)
        // The last run's dialog takes clicks until it has faded out.
        tryCompare(part("doneDialog", screen), "visible", false)
        mouseClick(part("calibrateButton", screen))
        compare(screen.state, "playing")
        verify(part("instructionsDialog", screen).show)
        dismiss(part("instructionsDialog", screen))
        tryCompare(screen, "state", "gamedone", 10000)
        presenter.stimulusPresented.disconnect(handler)
        compare(presented, answers.length)
    }

    function test_meanPlusTwoStandardDeviations() {
        settings.presInterval = 900
        var screen = openCalibration([0, 1, 0, 2, 0], 5000)
        // Touching the cat and the dog ends their presentation but times nothing.
        runCalibration(screen, [600, 450, 700, 300, 800])
        compare(screen.presenter.responseTimes, [600, 700, 800])
        compare(settings.presInterval, 863)
        var done = part("doneDialog", screen)
        compare(done.text, "All done!")
        compare(done.bottomText, "")
        dismiss(done)
        compare(screen.state, "intro")
        verify(part("currentTimeText", screen).text.indexOf("863 ms") > 0)
        compare(part("presIntervalBox", screen).value, 863)

        // A second run depends on its own touches only.
        runCalibration(screen, [300, 120, 500, 90, 400])
        compare(screen.presenter.responseTimes, [300, 500, 400])
        compare(settings.presInterval, 563)
    }

    function test_noSheepTouchedKeepsThePresentationTime() {
        settings.presInterval = 900
        var screen = openCalibration([1, 0, 2, 0], 40)
        // The cat is touched, the sheep are left alone.
        runCalibration(screen, [200, -1, -1, -1])
        compare(screen.presenter.responseTimes, [])
        compare(settings.presInterval, 900)
        compare(screen.noResponseMeasured, true)
        var done = part("doneDialog", screen)
        verify(done.bottomText.indexOf("No response") === 0, done.bottomText)
        verify(done.bottomText.indexOf("900 ms") > 0, done.bottomText)

        // A measured run afterwards clears the note.
        dismiss(done)
        runCalibration(screen, [-1, 600, -1, 800])
        compare(settings.presInterval, 900)
        compare(screen.noResponseMeasured, false)
    }

    function test_realClock() {
        var screen = openGame("calibrate")
        var presenter = screen.presenter
        presenter.startDelay = 300
        presenter.calibrationSequence = [0]
        presenter.stimTimer.setPresInterval(3000)
        // The picture counts from the frame that showed it; the touch is timed when sent.
        var swappedAt = -1
        var touchedAt = -1
        presenter.stimulusPresented.connect(function() {
            var shown = function() {
                window.frameSwapped.disconnect(shown)
                swappedAt = monotonic.now()
            }
            window.frameSwapped.connect(shown)
            touchTimer.start()
        })
        touchTimer.triggered.connect(function() {
            touchedAt = monotonic.now()
            mouseClick(presenter, presenter.center.x, presenter.center.y)
        })
        mouseClick(part("calibrateButton", screen))
        dismiss(part("instructionsDialog", screen))
        tryCompare(screen, "state", "gamedone", 5000)
        compare(presenter.responseTimes.length, 1)
        var rt = presenter.responseTimes[0]
        verify(swappedAt > 0 && touchedAt > swappedAt, "touched " + touchedAt + ", shown " + swappedAt)
        verify(Math.abs(rt - (touchedAt - swappedAt)) < 2, "RT " + rt + ", touched "
               + (touchedAt - swappedAt) + " ms after the frame")
        compare(settings.presInterval, Math.floor(rt))
    }

    function test_spinBoxAndDefault() {
        var screen = openGame("calibrate")
        var box = part("presIntervalBox", screen)
        compare(box.value, 1400)
        settings.presInterval = 2000
        compare(box.value, 2000)
        box.value = 1750
        compare(settings.presInterval, 1750)
        mouseClick(part("useDefaultButton", screen))
        compare(settings.presInterval, 1400)
        compare(box.value, 1400)
        verify(part("currentTimeText", screen).text.indexOf("1400 ms") > 0)
    }

    SignalSpy {
        id: presIntervalSpy

        target: settings
        signalName: "presIntervalChanged"
    }

    // Typed digits count only when editing is finished, so typing 1800 sets 1800 once
    // and never 1, 18 or 180; an arrow step, and leaving the box, count at once.
    function test_spinBoxCommitsWhenEditingEnds() {
        var screen = openGame("calibrate")
        var box = part("presIntervalBox", screen)
        compare(settings.presInterval, 1400)
        box.forceActiveFocus()
        verify(box.activeFocus)
        presIntervalSpy.clear()
        typeText("1800")
        compare(settings.presInterval, 1400)
        compare(presIntervalSpy.count, 0)
        keyClick(Qt.Key_Return)
        compare(settings.presInterval, 1800)
        compare(box.value, 1800)
        compare(presIntervalSpy.count, 1)
        keyClick(Qt.Key_Up)
        compare(settings.presInterval, 1850)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(settings.presInterval, 1750)
        compare(presIntervalSpy.count, 4)
        // Typed over again, then the focus leaves the box.
        var useDefault = part("useDefaultButton", screen)
        useDefault.forceActiveFocus()
        box.forceActiveFocus()
        typeText("250")
        compare(settings.presInterval, 1750)
        useDefault.forceActiveFocus()
        compare(settings.presInterval, 250)
        compare(presIntervalSpy.count, 5)
    }

    function test_noInterruptionAndNoSound() {
        // The researcher measures; no interrupt area, so no line about it. No sound
        // is played, so no sound warning either.
        var screen = openGame("calibrate")
        verify(!part("researcherHint", screen).visible)
        compare(findIn(screen, "soundWarning"), null)
        mouseClick(part("calibrateButton", screen))
        verify(!part("interruptArea", screen).visible)
    }

    function test_clockAndSequence() {
        var screen = openGame("calibrate")
        var presenter = screen.presenter
        compare(presenter.calibrationSequence,
                [2, 0, 0, 2, 1, 0, 2, 0, 1, 0, 2, 1, 0, 0, 1, 0, 0, 2, 1, 0, 0, 2, 0, 1, 0, 0, 1,
                 2, 0])
        compare(presenter.stimTimer.getPresInterval(), 3000)
        compare(presenter.stimTimer.lowISRange, 500)
        compare(presenter.stimTimer.highISRange, 3000)
        compare(presenter.onlyHideStimOnClick, false)
    }
}
