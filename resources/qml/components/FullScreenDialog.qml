import QtQuick 2.1

// Instruction and message overlay of the games: a card with a text, a picture and a
// bottom text over the dark layer, faded in and out.
OverlayDialog {
    id: dialog

    property string text
    property string bottomText
    property int fontSize: visuals.smallFontSize
    property string fontFamily: visuals.funFontFamily
    property url imageSource

    logName: "FullScreenDialog"
    logText: text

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
        onRunningChanged: {
            if (!running)
                dialog.fadeEnded()
        }
    }
}
