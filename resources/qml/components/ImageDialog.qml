import QtQuick 2.1
import QtMultimedia 5.0

// Reward and feedback overlay: the picture grows in with an elastic overshoot over a
// dark layer, with an optional text drawn across it.
Rectangle {
    id: dialog

    property url imageSource
    property bool show: false
    property string text
    property real textRotation: 0
    property int timeToDisplay: -1
    property url soundSource
    // False for a sign that only tells: touches then reach what lies beneath, and the
    // dialog closes by its time or by its owner.
    property bool takesTouches: true
    // Where on the picture the text goes, in fractions of the picture's size (a sign's
    // board inside its frame). The text is made smaller until it fits there, at any
    // window size.
    property rect textBox: Qt.rect(0, 0, 1, 1)

    signal okClicked

    function restartTimer() {
        if (timeToDisplay > 0) {
            closeTimer.interval = timeToDisplay
            closeTimer.restart()
        }
    }

    anchors.fill: parent
    z: 100
    color: "#55000000"
    opacity: 0
    visible: opacity > 0
    onShowChanged: {
        // A timer left running would close the dialog again after it was hidden.
        if (!show)
            closeTimer.stop()
        if (show && soundSource.toString() !== "")
            sound.play()
    }

    Visuals {
        id: visuals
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

    Image {
        id: picture

        // Pictures larger than the window are drawn smaller; the animation scales that.
        readonly property real fit: implicitWidth > 0 && implicitHeight > 0
            ? Math.min(1, (dialog.width - 2 * visuals.largeSpace) / implicitWidth,
                       (dialog.height - 2 * visuals.largeSpace) / implicitHeight)
            : 1

        anchors.centerIn: parent
        width: implicitWidth * fit
        height: implicitHeight * fit
        source: dialog.imageSource
        fillMode: Image.PreserveAspectFit
        smooth: true
        scale: 0.01

        // The text at the large size, measured.
        Text {
            id: fullSizeText

            visible: false
            text: dialog.text
            font.family: visuals.cooperBlackFont.name
            font.pointSize: visuals.largeFontSize
        }

        Item {
            id: textArea

            objectName: "textBox"
            x: dialog.textBox.x * picture.width
            y: dialog.textBox.y * picture.height
            width: dialog.textBox.width * picture.width
            height: dialog.textBox.height * picture.height

            Text {
                // Hinting makes text grow a little less than in proportion to its size,
                // and the slight turn widens it: keep a margin.
                readonly property real shrink: fullSizeText.implicitWidth > 0 && fullSizeText.implicitHeight > 0
                    ? Math.min(1, 0.92 * textArea.width / fullSizeText.implicitWidth,
                               0.92 * textArea.height / fullSizeText.implicitHeight)
                    : 1

                objectName: "dialogText"
                anchors.centerIn: parent
                rotation: dialog.textRotation
                text: dialog.text
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                font.family: visuals.cooperBlackFont.name
                font.pointSize: Math.max(1, visuals.largeFontSize * shrink)
                renderType: visuals.textRenderType
            }
        }
    }

    states: State {
        name: "shown"
        when: dialog.show
        PropertyChanges { target: dialog; opacity: 1 }
        PropertyChanges { target: picture; scale: 1 }
    }
    transitions: Transition {
        reversible: true

        ParallelAnimation {
            NumberAnimation { target: dialog; property: "opacity"; duration: 250 }
            NumberAnimation {
                target: picture
                property: "scale"
                duration: 1250
                easing.type: Easing.OutElastic
            }
        }
        // The transition ends with the scale animation, in either direction; the display
        // time counts from the end of the growing in, and only while shown.
        onRunningChanged: {
            if (!running)
                console.log("ImageDialog " + (dialog.show ? "shown: " : "hidden: ") + dialog.text)
            if (!running && dialog.show)
                dialog.restartTimer()
        }
    }
}
