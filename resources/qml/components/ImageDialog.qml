import QtQuick 2.1

// Reward and feedback overlay: the picture grows in with an elastic overshoot over a
// dark layer, with an optional text drawn across it.
OverlayDialog {
    id: dialog

    property url imageSource
    property string text
    property real textRotation: 0
    // Where on the picture the text goes, in fractions of the picture's size (a sign's
    // board inside its frame). The text is made smaller until it fits there, at any
    // window size.
    property rect textBox: Qt.rect(0, 0, 1, 1)
    property color textColor: "black"
    // The text grows to fill the box, as a sign's one word does; otherwise it is never
    // larger than the games' large lettering.
    property bool textFillsBox: false

    logName: "ImageDialog"
    logText: text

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
                    ? Math.min(dialog.textFillsBox ? Infinity : 1,
                               0.92 * textArea.width / fullSizeText.implicitWidth,
                               0.92 * textArea.height / fullSizeText.implicitHeight)
                    : 1

                objectName: "dialogText"
                anchors.centerIn: parent
                rotation: dialog.textRotation
                text: dialog.text
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                color: dialog.textColor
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
        // The transition ends with the scale animation, in either direction.
        onRunningChanged: {
            if (!running)
                dialog.fadeEnded()
        }
    }
}
