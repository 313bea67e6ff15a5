import QtQuick 2.1
import QtTest 1.0
import QtMultimedia 5.0
import EBComponents 1.0
import Stimulus 1.0
import "qrc:/qml/components"

// The stimulus engine on the Farm Animals presenter, with short intervals.
Item {
    id: root

    width: 800
    height: 600

    TestCase {
        id: testCase

        name: "StimulusPresenter"
        when: windowShown

        Component {
            id: presenterComponent

            CPTStimulusPresenter {
                width: 800
                height: 600
                startDelay: 10
            }
        }

        Component {
            id: tableComponent

            // A table in the shape Go or No Go needs: sized drawings, no sound.
            StimulusPresenter {
                width: 800
                height: 600
                startDelay: 10
                stimuli: [
                    { identifier: "dog", picture: "qrc:/gng/images/gng_dog.svg", width: 224, height: 300 },
                    { identifier: "koala", picture: "qrc:/gng/images/gng_koala.svg", width: 184, height: 300 }
                ]
            }
        }

        Component {
            id: spyComponent

            SignalSpy {}
        }

        PreciseTimer {
            id: clock
        }

        // Every test builds and drops a presenter with five sounds. Qt's sample cache
        // waits for its loading thread whenever a sound's last user goes, and that wait
        // can hang for good (seen a few times in a hundred runs); holding each sound for
        // the whole file means its last user never goes while the tests run.
        Repeater {
            model: ["sheep", "cat", "dog", "horse", "cow"]

            Item {
                SoundEffect {
                    source: "qrc:/cpt/sounds/" + modelData + ".wav"
                }
            }
        }

        function makePresenter(presInterval, isLow, isHigh) {
            var presenter = createTemporaryObject(presenterComponent, root)
            presenter.stimTimer.setPresInterval(presInterval)
            presenter.stimTimer.setISInterval(isLow, isHigh)
            return presenter
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, testCase,
                                         { target: target, signalName: signalName })
        }

        function child(presenter, index) {
            return presenter.stimulusAt(index)
        }

        // Onsets `interval` ms apart, or farther (the program was held up), or nearer by
        // up to the tolerance for each of the two phases between them (the presentation
        // and the gap catching up with the grid after a late start): never nearer.
        function verifyOnScheduleOrMoved(delta, interval, what) {
            verify(delta >= interval - 2 * clock.lateStartTolerance - 1e-6,
                   what + ": " + delta + " ms after the phase before, " + interval + " ms due")
        }

        function test_oneElementSequence() {
            var presenter = makePresenter(60, 1)
            var presented = spy(presenter, "stimulusPresented")
            var hidden = spy(presenter.stimTimer, "hideStim")
            var complete = spy(presenter, "sequenceComplete")
            presenter.sequence = [2]
            presenter.active = true
            presented.wait(1000)
            compare(presented.signalArguments[0][0], false)
            compare(presented.signalArguments[0][1], 0)
            compare(presented.signalArguments[0][2], "dog")
            var onset = presenter.stimTimer.phaseStart
            verify(child(presenter, 2).present)
            complete.wait(1000)
            compare(hidden.count, 1)
            verify(clock.now() - onset >= 61, "complete after the presentation and 1 ms")
            compare(presented.count, 1)
            compare(presenter.currIndex, 0)
            // The last picture stays until the screen deactivates the presenter.
            verify(child(presenter, 2).present)
            presenter.active = false
            verify(!child(presenter, 2).present)
            compare(presenter.state, "off")
            compare(presenter.stimTimer.state, "off")
        }

        function test_sameChildTwiceIsShownAndReportedTwice() {
            var presenter = makePresenter(30, 1)
            var presented = spy(presenter, "stimulusPresented")
            var complete = spy(presenter, "sequenceComplete")
            var cat = child(presenter, 1)
            var shown = 0
            var onsets = []
            cat.presentChanged.connect(function() { if (cat.present) ++shown })
            presenter.stimulusPresented.connect(function() {
                onsets.push(presenter.stimTimer.phaseStart)
            })
            presenter.sequence = [1, 1, 1]
            presenter.active = true
            complete.wait(2000)
            compare(presented.count, 3)
            compare(shown, 3)
            for (var i = 0; i < 3; ++i)
                compare(presented.signalArguments[i][1], i)
            // Each onset is due exactly presentation + gap after the one before, unless
            // the program was held up for more than a millisecond.
            verifyOnScheduleOrMoved(onsets[1] - onsets[0], 31, "onset 1")
            verifyOnScheduleOrMoved(onsets[2] - onsets[1], 31, "onset 2")
        }

        function test_holdUpsWithinAPresentationDoNotShiftTheSchedule() {
            var presenter = makePresenter(40, 1)
            var complete = spy(presenter, "sequenceComplete")
            var onsets = []
            presenter.stimulusPresented.connect(function(target, item) {
                onsets.push(presenter.stimTimer.phaseStart)
                // The program is held up for 15 ms now and then, well within the
                // presentation, which still ends when it was due.
                if (item % 3 === 1) {
                    var until = clock.now() + 15
                    while (clock.now() < until) {}
                }
            })
            presenter.sequence = [1, 2, 3, 4, 1, 2, 3, 4, 1, 2]
            presenter.active = true
            complete.wait(3000)
            compare(onsets.length, 10)
            for (var i = 1; i < onsets.length; ++i)
                verifyOnScheduleOrMoved(onsets[i] - onsets[i - 1], 41, "onset " + i)
        }

        function test_aStallPastTheEndNeverShortensWhatFollows_data() {
            return [
                { tag: "60 ms, a third of a presentation late", stall: 60 },
                { tag: "300 ms", stall: 300 }
            ]
        }

        function test_aStallPastTheEndNeverShortensWhatFollows(data) {
            var presenter = makePresenter(40, 1)
            var complete = spy(presenter, "sequenceComplete")
            var onsets = []
            var shownAt = []
            var hiddenAt = []
            presenter.stimTimer.hideStim.connect(function() { hiddenAt.push(clock.now()) })
            presenter.stimulusPresented.connect(function(target, item) {
                onsets.push(presenter.stimTimer.phaseStart)
                shownAt.push(clock.now())
                // Item 1's presentation was due to end 40 ms after it began; the
                // program is held up past that.
                if (item === 1) {
                    var until = clock.now() + data.stall
                    while (clock.now() < until) {}
                }
            })
            presenter.sequence = [1, 2, 3, 4]
            presenter.active = true
            complete.wait(3000)
            compare(onsets.length, 4)
            verify(hiddenAt.length >= 4, hiddenAt.length + " ends")
            verifyOnScheduleOrMoved(onsets[1] - onsets[0], 41, "item 1")
            // Item 2 was due 41 ms after item 1 but could only come after the stall: it
            // gets its whole presentation from then on, and so do the ones after.
            verify(onsets[2] - onsets[1] >= data.stall, "item 2 at " + (onsets[2] - onsets[1]))
            // Timed from when it was shown, give or take the wait for this handler on a
            // busy machine; the missed due time lay well before.
            verify(onsets[2] - shownAt[2] <= 0.001 && onsets[2] - shownAt[2] > -50,
                   "onset " + (onsets[2] - shownAt[2]) + " ms from showing")
            for (var i = 2; i < 4; ++i)
                verify(hiddenAt[i] - shownAt[i] >= 40 - clock.lateStartTolerance,
                       "item " + i + " shown for " + (hiddenAt[i] - shownAt[i]) + " ms")
            verifyOnScheduleOrMoved(onsets[3] - onsets[2], 41, "item 3")
        }

        // A stall no longer moves the rest of the run: every phase stays due on the grid
        // laid at the first onset, however far behind it the stall left the run (how fast
        // the run catches up depends on the machine: the timer's own test shows it).
        // Frames that reach the screen at once: the schedule alone is under test.
        QtObject {
            id: immediateFrames

            signal pictureHeldUp(real shownFrom)

            function pictureShown() {
            }

            function inputBeforePicture() {
                return false
            }

            function timeSincePicture() {
                return 0
            }
        }

        function test_aStallIsMadeUpWithoutMovingTheGrid() {
            var presenter = makePresenter(20, 1)
            presenter.presentationClock = immediateFrames
            var complete = spy(presenter, "sequenceComplete")
            var grid = []
            var late = []
            presenter.stimulusPresented.connect(function(target, item) {
                grid.push(presenter.stimTimer.phaseGridStart)
                late.push(presenter.stimTimer.phaseStart - presenter.stimTimer.phaseGridStart)
                if (item === 1) {
                    var until = clock.now() + 60
                    while (clock.now() < until) {}
                }
            })
            var sequence = []
            for (var k = 0; k < 30; ++k)
                sequence.push(1 + k % 4)
            presenter.sequence = sequence
            presenter.active = true
            complete.wait(5000)
            compare(grid.length, 30)
            for (var i = 1; i < grid.length; ++i)
                compare(grid[i] - grid[0], i * 21, "grid of onset " + i)
            verify(late[2] > 30, "onset 2 " + late[2] + " ms behind the grid after the stall")

        }

        function test_touchHidesOnlyThePicture() {
            var presenter = makePresenter(200, 1)
            var presented = spy(presenter, "stimulusPresented")
            var activated = spy(presenter, "userActivated")
            presenter.sequence = [0, 3]
            presenter.active = true
            presented.wait(1000)
            var onset = presenter.stimTimer.phaseStart
            var sheep = child(presenter, 0)
            mousePress(presenter, presenter.center.x, presenter.center.y)
            mouseRelease(presenter, presenter.center.x, presenter.center.y)
            compare(activated.count, 1)
            verify(!sheep.present)
            compare(presenter.state, "stimulus")
            compare(presenter.stimTimer.state, "stimulus")
            // The hidden picture cannot be touched again.
            mouseClick(presenter, presenter.center.x, presenter.center.y)
            compare(activated.count, 1)
            presented.wait(1000)
            verifyOnScheduleOrMoved(presenter.stimTimer.phaseStart - onset, 201, "the next onset")
            compare(presented.signalArguments[1][2], "horse")
        }

        function test_touchEndsThePresentation() {
            var presenter = makePresenter(5000, 20)
            presenter.onlyHideStimOnClick = false
            var presented = spy(presenter, "stimulusPresented")
            var activated = spy(presenter, "userActivated")
            var hidden = spy(presenter.stimTimer, "hideStim")
            presenter.sequence = [1, 2]
            presenter.active = true
            presented.wait(1000)
            var before = clock.now()
            mouseClick(presenter, presenter.center.x, presenter.center.y)
            var after = clock.now()
            compare(activated.count, 1)
            compare(hidden.count, 1)
            compare(presenter.stimTimer.state, "interstimulus")
            compare(presenter.state, "nostimulus")
            var gapStart = presenter.stimTimer.phaseStart
            verify(gapStart >= before && gapStart <= after, "the gap starts at the touch")
            presented.wait(1000)
            verifyOnScheduleOrMoved(presenter.stimTimer.phaseStart - gapStart, 20, "the next onset")
            compare(presented.signalArguments[1][2], "dog")
        }

        function test_gapRange() {
            var timer = makePresenter(1000, 500, 3000).stimTimer
            var low = 3000
            var high = 0
            for (var i = 0; i < 4000; ++i) {
                var gap = timer.getISInterval()
                compare(gap, Math.floor(gap))
                verify(gap >= 500 && gap <= 2999, "gap " + gap)
                low = Math.min(low, gap)
                high = Math.max(high, gap)
            }
            verify(low < 520 && high > 2980, "draws cover the range: " + low + " to " + high)
            timer.setISInterval(7)
            compare(timer.getISInterval(), 7)
            timer.setISInterval(7, 0)
            compare(timer.getISInterval(), 7)
        }

        function test_eachGapIsDrawnAnew() {
            var presenter = makePresenter(5, 5, 40)
            var complete = spy(presenter, "sequenceComplete")
            var gaps = []
            presenter.stimTimer.hideStim.connect(function() {
                gaps.push(presenter.stimTimer.isTimer.interval)
            })
            // As a screen does: the end of the sequence switches the presenter off.
            presenter.sequenceComplete.connect(function() { presenter.active = false })
            presenter.sequence = [1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2]
            presenter.active = true
            complete.wait(3000)
            // One gap per stimulus; on a busy machine the clock may run one more of these
            // 5 ms presentations before the end of the sequence is reported.
            verify(gaps.length === 12 || gaps.length === 13, "gaps: " + gaps.length)
            var distinct = {}
            for (var i = 0; i < gaps.length; ++i) {
                verify(gaps[i] >= 5 && gaps[i] <= 39)
                distinct[gaps[i]] = true
            }
            verify(Object.keys(distinct).length > 1, "gaps: " + gaps)
        }

        function test_restartAfterDeactivation() {
            var presenter = makePresenter(30, 1)
            var presented = spy(presenter, "stimulusPresented")
            presenter.sequence = [1, 2, 3, 4, 1, 2]
            presenter.active = true
            tryVerify(function() { return presented.count >= 3 }, 2000)
            presenter.active = false
            var shownBefore = presented.count
            compare(presenter.state, "off")
            for (var i = 0; i < 5; ++i)
                verify(!child(presenter, i).present)
            wait(80)
            compare(presented.count, shownBefore)
            presenter.active = true
            compare(presenter.state, "start")
            compare(presenter.currIndex, 0)
            tryVerify(function() { return presented.count > shownBefore }, 1000)
            compare(presented.signalArguments[shownBefore][1], 0)
            compare(presented.signalArguments[shownBefore][2], "cat")
        }

        function test_touchAnywhereWithoutPictures() {
            var presenter = makePresenter(150, 300)
            presenter.visual = false
            var presented = spy(presenter, "stimulusPresented")
            var activated = spy(presenter, "userActivated")
            presenter.sequence = [0, 1]
            presenter.active = true
            presented.wait(1000)
            verify(!child(presenter, 0).picture.visible)
            mouseClick(presenter, 20, 20)
            compare(activated.count, 1)
            mouseClick(presenter, 700, 500)
            compare(activated.count, 1, "only the first touch of a presentation counts")
            // During the gap nothing is presented, so nothing counts.
            tryCompare(presenter, "state", "nostimulus", 1000)
            mouseClick(presenter, 20, 20)
            compare(activated.count, 1)
            presented.wait(1000)
            mouseClick(presenter, 400, 100)
            compare(activated.count, 2)
        }

        function test_touchBesideThePictureDoesNothing() {
            var presenter = makePresenter(300, 1)
            var presented = spy(presenter, "stimulusPresented")
            var activated = spy(presenter, "userActivated")
            presenter.sequence = [0]
            presenter.active = true
            presented.wait(1000)
            verify(child(presenter, 0).picture.visible)
            mouseClick(presenter, 10, 10)
            compare(activated.count, 0)
            verify(child(presenter, 0).present)
        }

        function test_farmAnimalsTable() {
            var presenter = makePresenter(300, 1)
            var names = ["sheep", "cat", "dog", "horse", "cow"]
            for (var i = 0; i < names.length; ++i) {
                var stimulus = child(presenter, i)
                compare(stimulus.identifier, names[i])
                compare(String(stimulus.imageSource), "qrc:/cpt/images/" + names[i] + ".png")
                compare(String(stimulus.soundSource), "qrc:/cpt/sounds/" + names[i] + ".wav")
                // Natural size, at the presenter centre.
                compare(stimulus.picture.width, stimulus.picture.implicitWidth)
                compare(Qt.point(stimulus.x, stimulus.y), presenter.center)
            }
            verify(child(presenter, 5) === null, "five rows, five stimuli")
            // The condition decides per stimulus whether its picture and its sound are used.
            compare(child(presenter, 3).muted, false)
            presenter.visual = false
            compare(String(child(presenter, 3).imageSource), "")
            compare(child(presenter, 3).muted, false)
            presenter.visual = true
            presenter.auditory = false
            compare(String(child(presenter, 3).imageSource), "qrc:/cpt/images/horse.png")
            compare(child(presenter, 3).muted, true)
            // Muted, not cleared: the loaded sound stays (see Stimulus.qml).
            compare(String(child(presenter, 3).soundSource), "qrc:/cpt/sounds/horse.wav")
            var presented = spy(presenter, "stimulusPresented")
            presenter.sequence = [3, 2]
            presenter.active = true
            presented.wait(1000)
            verify(child(presenter, 3).present)
            compare(child(presenter, 3).soundEffect.playing, false)
            // With sound, the next one is played as it appears.
            presenter.auditory = true
            presented.wait(1000)
            compare(presented.signalArguments[1][2], "dog")
            compare(child(presenter, 2).soundEffect.playing, true)
        }

        function test_sizedRowsWithoutSound() {
            var presenter = createTemporaryObject(tableComponent, root)
            presenter.stimTimer.setPresInterval(300)
            presenter.stimTimer.setISInterval(1)
            var presented = spy(presenter, "stimulusPresented")
            var activated = spy(presenter, "userActivated")
            compare(String(presenter.stimulusAt(0).soundSource), "")
            presenter.sequence = [1, 0]
            presenter.active = true
            presented.wait(1000)
            compare(presented.signalArguments[0][2], "koala")
            compare(presenter.isCurrentTarget, false)
            var koala = presenter.stimulusAt(1).picture
            verify(koala.visible)
            compare(koala.width, 184)
            compare(koala.height, 300)
            // Rasterised at the size shown, not scaled from the drawing's own size.
            compare(koala.sourceSize.width, 184)
            compare(koala.sourceSize.height, 300)
            // Every row forwards its touches to the presenter.
            mouseClick(presenter, presenter.center.x, presenter.center.y)
            compare(activated.count, 1)
            presented.wait(1000)
            compare(presented.signalArguments[1][2], "dog")
            compare(presenter.isCurrentTarget, true)
            compare(presenter.stimulusAt(0).picture.width, 224)
        }

        function test_positions_data() {
            return [
                { tag: "centre", location: Settings.Center, point: "center" },
                { tag: "top left", location: Settings.TopLeftCorner, point: "topLeft" },
                { tag: "top right", location: Settings.TopRightCorner, point: "topRight" },
                { tag: "bottom right", location: Settings.BottomRightCorner, point: "bottomRight" },
                { tag: "bottom left", location: Settings.BottomLeftCorner, point: "bottomLeft" }
            ]
        }

        function test_positions(data) {
            var presenter = makePresenter(300, 1)
            compare(presenter.stimRect, Qt.rect(125, 145, 550, 310))
            var presented = spy(presenter, "stimulusPresented")
            presenter.sequence = [3, 0]
            presenter.positions = [data.location, Settings.Center]
            presenter.active = true
            presented.wait(1000)
            var horse = child(presenter, 3)
            compare(Qt.point(horse.x, horse.y), presenter[data.point])
            compare(presenter.isCurrentTarget, false)
        }
    }
}
