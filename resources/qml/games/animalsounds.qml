import QtQuick 2.5
import QtQuick.Controls 1.4
import "../components"

// Lets the child hear each animal's call before playing: touch an animal to hear it;
// with the pictures hidden the child finds the animals by their sound.
Rectangle {
    id: page

    color: "white"

    Visuals {
        id: visuals
    }

    // The title at its full size, measured to shrink it until it fits the page width.
    TextMetrics {
        id: titleMetrics

        text: title.text
        font.bold: true
        font.pointSize: 48
        font.family: visuals.bookwormFont.name
    }

    Column {
        id: content

        anchors.centerIn: parent
        spacing: visuals.largeSpace

        Text {
            id: title

            readonly property real room: page.width - 2 * visuals.largeSpace

            objectName: "animalSoundsTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, room)
            text: qsTr("What sound does each animal make?")
            color: "red"
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            // Hinting makes widths grow a little less than in proportion: keep a margin.
            font.pointSize: Math.max(12, Math.min(48, Math.floor(48 * 0.95 * room / titleMetrics.advanceWidth)))
            font.family: visuals.bookwormFont.name
        }

        Item {
            id: field

            readonly property real animalHeight: height / 3

            objectName: "animalField"
            anchors.horizontalCenter: parent.horizontalCenter
            // As large as the page leaves room for, up to the drawn size of 550 x 500.
            height: Math.max(150, Math.min(500, page.height - title.height - buttons.height
                                           - warningRoom.height - 3 * content.spacing
                                           - 2 * visuals.smallSpace))
            width: height * 1.1

            Animal {
                objectName: "horse"
                anchors.left: parent.left
                anchors.top: parent.top
                width: field.animalHeight * 1.3
                height: field.animalHeight
                imageSource: "qrc:/cpt/images/horse.png"
                soundSource: "qrc:/cpt/sounds/horse.wav"
                showImage: !hideButton.checked
            }

            Animal {
                objectName: "dog"
                anchors.right: parent.right
                anchors.top: parent.top
                width: field.animalHeight * 1.3
                height: field.animalHeight
                imageSource: "qrc:/cpt/images/dog.png"
                soundSource: "qrc:/cpt/sounds/dog.wav"
                showImage: !hideButton.checked
            }

            Animal {
                objectName: "sheep"
                anchors.centerIn: parent
                width: field.animalHeight * 1.2
                height: field.animalHeight
                imageSource: "qrc:/cpt/images/sheep.png"
                soundSource: "qrc:/cpt/sounds/sheep.wav"
                showImage: !hideButton.checked
            }

            Animal {
                objectName: "cow"
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.bottom: parent.bottom
                width: field.animalHeight * 1.3
                height: field.animalHeight
                imageSource: "qrc:/cpt/images/cow.png"
                soundSource: "qrc:/cpt/sounds/cow.wav"
                showImage: !hideButton.checked
            }

            Animal {
                objectName: "cat"
                anchors.right: parent.right
                anchors.rightMargin: -20
                anchors.bottom: parent.bottom
                width: field.animalHeight * 1.3
                height: field.animalHeight
                imageSource: "qrc:/cpt/images/cat.png"
                soundSource: "qrc:/cpt/sounds/cat.wav"
                showImage: !hideButton.checked
            }
        }

        // Touching an animal plays nothing without a sound output: the researcher is
        // told here too. Its room is kept so that nothing moves when it shows.
        Item {
            id: warningRoom

            objectName: "soundWarningRoom"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(page.width - 2 * visuals.largeSpace, soundWarning.implicitWidth)
            height: soundWarning.implicitHeight

            SoundWarning {
                id: soundWarning

                objectName: "soundWarning"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                source: "qrc:/cpt/sounds/sheep.wav"
                text: qsTr("<b>No sound output.</b> The child will not hear the animals.")
            }
        }

        Row {
            id: buttons

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: visuals.smallSpace

            Button {
                id: hideButton

                objectName: "hidePicturesButton"
                width: 2 * visuals.buttonWidth
                height: visuals.buttonHeight
                checkable: true
                text: checked ? qsTr("Show Pictures") : qsTr("Hide Pictures")
            }

            Button {
                objectName: "closeButton"
                width: visuals.buttonWidth
                height: visuals.buttonHeight
                text: qsTr("Close")
                onClicked: stackView.pop()
            }
        }
    }
}
