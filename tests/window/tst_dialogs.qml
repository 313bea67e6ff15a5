import QtQuick 2.1
import QtQuick.Controls 1.4
import QtTest 1.2
import "qrc:/qml/components"

// The overlays and the interrupt area that the games share: nothing a child does by
// accident may dismiss a dialog or end a game.
TestCase {
    id: testCase

    name: "SharedComponents"
    when: windowShown
    // A TestCase is hidden by default; the fixtures have to be hit by the clicks.
    visible: true
    width: 640
    height: 480

    Component {
        id: fullScreenDialogComponent

        Item {
            property alias dialog: dialog
            property alias spy: spy

            anchors.fill: parent

            FullScreenDialog {
                id: dialog

                text: "Touch the animal"
                bottomText: "Ready?"
                imageSource: "qrc:/cpt/images/cpt_intro.png"
            }

            SignalSpy {
                id: spy

                target: dialog
                signalName: "okClicked"
            }
        }
    }

    Component {
        id: imageDialogComponent

        Item {
            property alias dialog: dialog
            property alias spy: spy

            anchors.fill: parent

            ImageDialog {
                id: dialog

                text: "Well done"
                textRotation: -20
                imageSource: "qrc:/boxes/images/boxes_win.png"
            }

            SignalSpy {
                id: spy

                target: dialog
                signalName: "okClicked"
            }
        }
    }

    Component {
        id: gameScreenComponent

        Item {
            property alias screen: screen
            property alias spy: spy
            property alias tapped: gameArea.tapped

            anchors.fill: parent

            GameScreen {
                id: screen

                anchors.fill: parent

                MouseArea {
                    id: gameArea

                    property int tapped: 0

                    anchors.fill: parent
                    onClicked: ++tapped
                }
            }

            SignalSpy {
                id: spy

                target: screen
                signalName: "interruptClicked"
            }
        }
    }

    Component {
        id: stackComponent

        StackView {
            anchors.fill: parent
            initialItem: Rectangle {
                color: "white"
            }
        }
    }

    Component {
        id: derivedScreenComponent

        // A screen with its own stack handler, as the game and Help screens have.
        Screen {
            property var statuses: []
            property int activeCount: 0
            property int inactiveCount: 0
            property int tapped: 0

            Stack.onStatusChanged: statuses.push(Stack.status)
            onActive: ++activeCount
            onInactive: ++inactiveCount

            MouseArea {
                anchors.fill: parent
                onClicked: ++parent.tapped
            }
        }
    }

    function test_screenBlocksInputDuringTransitionsAndReportsActivity() {
        var stack = createTemporaryObject(stackComponent, testCase)
        var screen = derivedScreenComponent.createObject(null)
        stack.push({ "item": screen, "destroyOnPop": true })
        // Mid-transition: the tap is swallowed.
        verify(stack.busy)
        mouseClick(stack, stack.width / 2, stack.height / 2)
        compare(screen.tapped, 0)
        tryCompare(stack, "busy", false)
        compare(screen.activeCount, 1)
        verify(screen.statuses.length > 0, "the screen's own handler ran too")
        mouseClick(stack, stack.width / 2, stack.height / 2)
        compare(screen.tapped, 1)
        stack.pop()
        tryCompare(stack, "busy", false)
    }

    function test_fullScreenDialogIgnoresClicksWhileFading() {
        var fixture = createTemporaryObject(fullScreenDialogComponent, testCase)
        var dialog = fixture.dialog
        compare(dialog.visible, false)
        dialog.show = true
        mouseClick(dialog, 10, 10)
        wait(100)
        mouseClick(dialog, 10, 10)
        compare(fixture.spy.count, 0)
        tryCompare(dialog, "opacity", 1)
        mouseClick(dialog, 10, 10)
        compare(fixture.spy.count, 1)

        // Fading out, clicks are swallowed too; once gone the dialog takes none.
        dialog.show = false
        mouseClick(dialog, 10, 10)
        compare(fixture.spy.count, 1)
        tryCompare(dialog, "visible", false)
    }

    // `settle`: how long the hiding transition may still run after the dialog is gone
    // from view; a timer restarted at its end would fire within it.
    function test_dialogClosesItselfAfterItsTime_data() {
        return [
            { tag: "full screen dialog", component: fullScreenDialogComponent, settle: 450 },
            { tag: "image dialog", component: imageDialogComponent, settle: 1800 }
        ]
    }

    function test_dialogClosesItselfAfterItsTime(data) {
        var fixture = createTemporaryObject(data.component, testCase)
        var dialog = fixture.dialog
        dialog.timeToDisplay = 300
        dialog.show = true
        tryCompare(dialog, "opacity", 1)
        compare(fixture.spy.count, 0)
        fixture.spy.wait(3000)
        compare(fixture.spy.count, 1)

        // Hidden by its owner, it closes nothing more after its fade-out.
        dialog.show = false
        tryCompare(dialog, "visible", false)
        wait(data.settle)
        compare(fixture.spy.count, 1)
        dialog.show = true
        tryCompare(dialog, "opacity", 1)
        fixture.spy.wait(3000)
        compare(fixture.spy.count, 2)

        // Hidden before its time is up, it does not close later either.
        dialog.show = false
        tryCompare(dialog, "visible", false)
        wait(data.settle)
        dialog.show = true
        tryCompare(dialog, "opacity", 1)
        dialog.show = false
        wait(data.settle)
        compare(fixture.spy.count, 2)
    }

    function test_fullScreenDialogFitsSmallWindows() {
        var fixture = createTemporaryObject(fullScreenDialogComponent, testCase)
        var dialog = fixture.dialog
        dialog.show = true
        tryCompare(dialog, "opacity", 1)
        var card = dialog.children[dialog.children.length - 1]
        verify(card.width <= dialog.width && card.height <= dialog.height,
               "card " + card.width + "x" + card.height + " in " + dialog.width + "x" + dialog.height)
    }

    function test_imageDialogIgnoresClicksWhileGrowing() {
        var fixture = createTemporaryObject(imageDialogComponent, testCase)
        var dialog = fixture.dialog
        dialog.show = true
        mouseClick(dialog, 10, 10)
        compare(fixture.spy.count, 0)
        tryCompare(dialog, "opacity", 1)
        mouseClick(dialog, 10, 10)
        compare(fixture.spy.count, 1)
    }

    function test_imageDialogTimerStartsWhenTheImageHasGrown() {
        var fixture = createTemporaryObject(imageDialogComponent, testCase)
        var dialog = fixture.dialog
        dialog.timeToDisplay = 100
        dialog.show = true
        // The picture takes 1250 ms to grow; the time is counted from then.
        wait(900)
        compare(fixture.spy.count, 0)
        fixture.spy.wait(2000)
        compare(fixture.spy.count, 1)
    }

    // What a child's hands do to the corner never stops the game; the researcher's tap,
    // pause, tap does.
    function test_interruptAreaTakesOnlyTheResearchersTaps_data() {
        return [
            { tag: "one tap", taps: [[0, "in"]], stops: false },
            { tag: "quick double tap", taps: [[0, "in"], [100, "in"]], stops: false },
            { tag: "touch elsewhere between", taps: [[0, "in"], [300, "out"], [700, "in"]],
              stops: false },
            { tag: "armed by a tap after the other touch",
              taps: [[0, "out"], [100, "in"], [700, "in"]], stops: true },
            { tag: "tap, pause, tap", taps: [[0, "in"], [600, "in"]], stops: true },
            { tag: "quick double tap, then one more", taps: [[0, "in"], [100, "in"], [600, "in"]],
              stops: true },
            { tag: "too late", taps: [[0, "in"], [3400, "in"]], stops: false },
            { tag: "too soon", taps: [[0, "in"], [300, "in"]], stops: false },
        ]
    }

    function test_interruptAreaTakesOnlyTheResearchersTaps(data) {
        var fixture = createTemporaryObject(gameScreenComponent, testCase)
        var screen = fixture.screen
        compare(screen.showInterrupt, false)
        screen.showInterrupt = true
        var area = findChild(screen, "interruptArea")
        var at = 0
        var outside = 0
        for (var i = 0; i < data.taps.length; ++i) {
            wait(data.taps[i][0] - at)
            at = data.taps[i][0]
            if (data.taps[i][1] === "in") {
                mouseClick(screen, screen.width - 25, screen.height - 25)
                // The first tap asks for the second.
                if (i === 0)
                    verify(area.armed)
            } else {
                mouseClick(screen, screen.width / 2, screen.height / 2)
                ++outside
            }
        }
        compare(fixture.spy.count, data.stops ? 1 : 0)
        // The area lies above the game: the game saw only the taps outside it.
        compare(fixture.tapped, outside)
    }

    function test_hiddenInterruptAreaLetsTheGameHaveTheCorner() {
        var fixture = createTemporaryObject(gameScreenComponent, testCase)
        var screen = fixture.screen
        mouseDoubleClickSequence(screen, screen.width - 25, screen.height - 25)
        compare(fixture.spy.count, 0)
        verify(fixture.tapped > 0)
    }
}
