import QtQuick 2.1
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

    Column {
        anchors.centerIn: parent
        spacing: visuals.largeSpace

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("What sound does each animal make?")
            color: "red"
            font.bold: true
            font.pointSize: 48
            font.family: visuals.bookwormFont.name
        }

        Item {
            id: field

            readonly property real animalHeight: height / 3

            anchors.horizontalCenter: parent.horizontalCenter
            width: 550
            height: 500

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

        Row {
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
