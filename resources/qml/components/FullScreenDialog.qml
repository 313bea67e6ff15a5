import QtQuick 2.1
import QtMultimedia 5.0

// Instruction and message overlay of the games: a card with a text, a picture and a
// bottom text over a dark layer. Clicks count only once the dialog is fully shown, so
// a tap meant for the game underneath never dismisses it by accident.
Rectangle {
    id: dialog

    property string text
    property string bottomText
    property int fontSize: visuals.smallFontSize
    property string fontFamily: visuals.funFontFamily
    property url imageSource
    property bool show: false
    property url soundSource
    property int timeToDisplay: -1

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
        // A timer left running would close the dialog again after it was hidden, or
        // cut its next showing short.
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
        // Only a fully shown dialog takes a click; one that is fading out has not
        // reached a lower opacity yet in the frame its fade starts.
        onClicked: {
            if (dialog.show && dialog.opacity === 1)
                dialog.okClicked()
        }
    }

    Rectangle {
        id: card

        readonly property real maxContentWidth: Math.max(0, dialog.width - 4 * visuals.largeSpace)
        readonly property real maxContentHeight: Math.max(0, dialog.height - 4 * visuals.largeSpace)

        anchors.centerIn: parent
        width: content.width + 2 * visuals.largeSpace
        height: content.height + 2 * visuals.largeSpace
        color: "white"
        border.color: "#00FF00"
        border.width: 5
        radius: 10

        Text {
            // Measures the unwrapped width of the top text.
            id: topMeasure

            visible: false
            text: dialog.text
            font.pointSize: dialog.fontSize
            font.family: dialog.fontFamily
        }

        Text {
            id: bottomMeasure

            visible: false
            text: dialog.bottomText
            font.pointSize: dialog.fontSize
            font.family: dialog.fontFamily
        }

        Column {
            id: content

            anchors.centerIn: parent
            spacing: visuals.smallSpace

            Text {
                id: topText

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(topMeasure.implicitWidth + 1, card.maxContentWidth)
                visible: dialog.text !== ""
                text: dialog.text
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pointSize: dialog.fontSize
                font.family: dialog.fontFamily
                renderType: visuals.textRenderType
            }

            Image {
                id: picture

                // Large pictures shrink to leave room for the texts in small windows.
                readonly property real fit: implicitWidth > 0 && implicitHeight > 0
                    ? Math.min(1, card.maxContentWidth / implicitWidth,
                               Math.max(0, card.maxContentHeight
                                           - (topText.visible ? topText.height + content.spacing : 0)
                                           - (bottomText.visible ? bottomText.height + content.spacing : 0))
                               / implicitHeight)
                    : 1

                anchors.horizontalCenter: parent.horizontalCenter
                visible: dialog.imageSource.toString() !== ""
                source: dialog.imageSource
                width: implicitWidth * fit
                height: implicitHeight * fit
                fillMode: Image.PreserveAspectFit
                smooth: true
            }

            Text {
                id: bottomText

                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(bottomMeasure.implicitWidth + 1, card.maxContentWidth)
                visible: dialog.bottomText !== ""
                text: dialog.bottomText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pointSize: dialog.fontSize
                font.family: dialog.fontFamily
                renderType: visuals.textRenderType
            }
        }
    }

    states: State {
        name: "shown"
        when: dialog.show
        PropertyChanges { target: dialog; opacity: 1 }
    }
    transitions: Transition {
        id: fade

        NumberAnimation { property: "opacity"; duration: 250 }
        // The display time counts from the end of the fade-in, and only while shown.
        onRunningChanged: {
            if (!running)
                console.log("FullScreenDialog " + (dialog.show ? "shown: " : "hidden: ") + dialog.text)
            if (!running && dialog.show)
                dialog.restartTimer()
        }
    }
}
