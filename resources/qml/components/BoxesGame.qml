import QtQuick 2.1
import QtMultimedia 5.0
import Boxes 1.0

// The play of one Jack in the Box run: the boxes of the current trial, the stars of the
// current task, and the dialogs between trials and tasks. The controller decides what
// a box holds and writes the file; this item shows it and passes the child's clicks on.
Item {
    id: game

    readonly property BoxesTrial currentTrial: boxesController ? boxesController.currentTrial : null
    readonly property BoxesTask currentTask: boxesController ? boxesController.currentTask : null
    property var boxSprites: []
    property var badges: []
    readonly property var boxLocations: [
        Qt.point(270, 220), Qt.point(420, 220), Qt.point(25, 185),
        Qt.point(390, 360), Qt.point(565, 340), Qt.point(140, 360),
        Qt.point(565, 185), Qt.point(170, 65), Qt.point(370, 65)
    ]
    // While a box is open, or between trials, the child's clicks are ignored.
    property bool clicksBlocked: false
    // The current trial's boxes are on screen and take touches. Not before the last
    // dialog has faded out: till then the dialog takes every touch, and a child who saw
    // boxes through it would have tapped them for nothing.
    property bool boxesShown: false
    property int boxDisplayTime: 1250
    property int trialDialogTime: 1500
    readonly property alias playArea: playArea

    signal gameComplete

    // The run is over (interrupted): nothing may move on from here.
    function stop() {
        state = "stopped"
        clicksBlocked = true
    }

    function createFrom(url, parentItem, properties) {
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.log("Error loading component:", component.errorString())
            return null
        }
        return component.createObject(parentItem, properties)
    }

    function setUpTask() {
        for (var i = 0; i < badges.length; ++i)
            badges[i].destroy()
        var created = []
        for (var b = 0; b < currentTask.numBoxes; ++b) {
            var badge = createFrom("StarBadge.qml", badgeColumn, { objectName: "badge" + b })
            if (badge)
                created.push(badge)
        }
        badges = created
    }

    function dialogShowing() {
        return instructionsDialog.visible || trialDialog.visible || taskCompleteDialog.visible
    }

    // Lays the trial out once it is "inTrial" and no dialog is left on screen.
    function setUpTrialWhenClear() {
        if (state === "inTrial" && !boxesShown && !dialogShowing())
            setUpTrial()
    }

    function setUpTrial() {
        boxesShown = true
        for (var i = 0; i < boxSprites.length; ++i)
            boxSprites[i].destroy()
        var created = []
        var indices = currentTrial.boxIndicies
        for (var b = 0; b < indices.length; ++b) {
            var location = boxLocations[indices[b]]
            var box = createFrom("BoxSprite.qml", playArea, {
                index: indices[b], x: location.x, y: location.y, objectName: "box" + indices[b],
                displayTime: boxDisplayTime
            })
            if (!box)
                continue
            box.clicked.connect(boxClicked)
            box.boxDisplayed.connect(boxDisplayed)
            created.push(box)
        }
        boxSprites = created
        // The trial's time counts from when its boxes can be touched.
        currentTrial.startTrialTimer()
        clicksBlocked = false
    }

    function shownBadgeCount() {
        var shown = 0
        for (var i = 0; i < badges.length; ++i) {
            if (badges[i].show)
                ++shown
        }
        return shown
    }

    function showNextBadge() {
        // The column fills from the bottom.
        for (var i = badges.length - 1; i >= 0; --i) {
            if (!badges[i].show) {
                badges[i].show = true
                return
            }
        }
    }

    function boxClicked(box) {
        if (clicksBlocked || state !== "inTrial")
            return
        clicksBlocked = true
        if (currentTrial.addMove(box.index)) {
            box.showJack()
            jackSound.play()
            showNextBadge()
        } else {
            box.showEmpty()
        }
    }

    function boxDisplayed(wasJack) {
        if (state !== "inTrial")
            return
        if (!wasJack) {
            clicksBlocked = false
        } else if (shownBadgeCount() === badges.length) {
            state = "taskComplete"
        } else {
            nextTrial()
        }
    }

    function nextTrial() {
        if (!boxesController.nextTrial())
            gameComplete()
    }

    Component.onCompleted: {
        if (boxesController.practiceMode)
            boxesController.startPractice()
        else
            boxesController.startGame()
    }
    onCurrentTaskChanged: {
        if (currentTask)
            setUpTask()
    }
    onCurrentTrialChanged: {
        if (!currentTrial || state === "stopped")
            return
        clicksBlocked = true
        boxesShown = false
        state = shownBadgeCount() === 0 ? "instructions" : "trialInstructions"
    }
    onStateChanged: setUpTrialWhenClear()

    Visuals {
        id: visuals
    }

    SoundEffect {
        id: jackSound

        source: "qrc:/boxes/sounds/doing.wav"
    }

    Rectangle {
        id: playField

        objectName: "playField"
        anchors.centerIn: parent
        width: 800
        height: 600
        color: "blue"
        opacity: game.state === "inTrial" && game.boxesShown ? 1 : 0

        Rectangle {
            id: playArea

            objectName: "playArea"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: scoreColumn.left
            anchors.margins: 5
            color: "white"
        }

        Rectangle {
            id: scoreColumn

            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 5
            width: 100
            color: "white"

            Column {
                id: badgeColumn

                objectName: "badgeColumn"
                anchors.centerIn: parent
                spacing: 3
            }
        }
    }

    FullScreenDialog {
        id: instructionsDialog

        objectName: "instructionsDialog"
        onVisibleChanged: game.setUpTrialWhenClear()
        text: game.currentTrial && game.currentTrial.isRepeatTrial ? qsTr("Let's play again!")
                                                                   : qsTr("Find Jack")
        bottomText: game.currentTask
                    ? (game.currentTrial && game.currentTrial.isRepeatTrial
                       ? qsTr("Find Jack %n times!", "", game.currentTask.numBoxes)
                       : qsTr("%n times!", "", game.currentTask.numBoxes))
                    : ""
        imageSource: "qrc:/boxes/images/boxes_jack_large.png"
        fontSize: visuals.largeFontSize
        show: game.state === "instructions"
        onOkClicked: {
            if (game.state === "instructions")
                game.state = "inTrial"
        }
    }

    FullScreenDialog {
        id: trialDialog

        objectName: "trialDialog"
        onVisibleChanged: game.setUpTrialWhenClear()
        text: qsTr("Now find Jack in a")
        bottomText: qsTr("<b>DIFFERENT</b> box!")
        imageSource: "qrc:/boxes/images/box_closed_cropped.png"
        fontSize: visuals.largeFontSize
        timeToDisplay: game.trialDialogTime
        show: game.state === "trialInstructions"
        onOkClicked: {
            if (game.state === "trialInstructions")
                game.state = "inTrial"
        }
    }

    FullScreenDialog {
        id: taskCompleteDialog

        objectName: "taskCompleteDialog"
        onVisibleChanged: game.setUpTrialWhenClear()
        text: qsTr("Congratulations!")
        imageSource: "qrc:/boxes/images/boxes_win.png"
        soundSource: "qrc:/boxes/sounds/applause.wav"
        fontSize: visuals.largeFontSize
        show: game.state === "taskComplete"
        onOkClicked: {
            if (game.state === "taskComplete")
                game.nextTrial()
        }
    }

    states: [
        State { name: "instructions" },
        State { name: "trialInstructions" },
        State { name: "inTrial" },
        State { name: "taskComplete" },
        State { name: "stopped" }
    ]
}
