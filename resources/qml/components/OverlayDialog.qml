import QtQuick 2.1
import QtMultimedia 5.0

// What the games' overlays share: a dark layer over the whole parent, shown with `show`
// by a fade the dialog itself defines (`states` and `transitions`), a sound as it shows,
// and a time after which it closes itself. Clicks count only once the dialog is fully
// shown, so a tap meant for the game underneath never dismisses it by accident.
Rectangle {
    id: dialog

    property bool show: false
    property url soundSource
    property int timeToDisplay: -1
    // False for a sign that only tells: touches then reach what lies beneath, and the
    // dialog closes by its time or by its owner.
    property bool takesTouches: true
    // The dialog's kind and text, for the line its fade writes when it ends.
    property string logName
    property string logText
    readonly property Visuals visuals: Visuals {}

    signal okClicked

    function restartTimer() {
        if (timeToDisplay > 0) {
            closeTimer.interval = timeToDisplay
            closeTimer.restart()
        }
    }

    // To be called when the dialog's transition stops running: the display time counts
    // from the end of the showing, and only while shown.
    function fadeEnded() {
        console.log(logName + (show ? " shown: " : " hidden: ") + logText)
        if (show)
            restartTimer()
    }

    anchors.fill: parent
    z: 100
    color: "#55000000"
    opacity: 0
    visible: opacity > 0
    onShowChanged: {
        // A timer left running would close the dialog again after it was hidden, or
        // cut its next showing short.
        if (!show)
            closeTimer.stop()
        if (show && soundSource.toString() !== "")
            sound.play()
    }

    SoundEffect {
        id: sound

        source: dialog.soundSource
    }

    Timer {
        id: closeTimer

        repeat: false
        onTriggered: dialog.okClicked()
    }

    MouseArea {
        anchors.fill: parent
        enabled: dialog.takesTouches
        // Only a fully shown dialog takes a click; one that is fading out has not
        // reached a lower opacity yet in the frame its fade starts.
        onClicked: {
            if (dialog.show && dialog.opacity === 1)
                dialog.okClicked()
        }
    }
}
