import QtQuick 2.1
import QtQuick.Controls 1.4

// Tells the researcher, before a scored run, that its data file cannot be written and
// why. The researcher may still let the child play (nothing will be recorded) or go
// back and fix the data folder. It covers the intro and takes every touch meanwhile,
// so a child tapping the screen cannot start the game by accident.
Rectangle {
    id: dialog

    property alias text: reason.text
    readonly property bool shown: visible

    signal playAnyway
    signal cancelled

    function open(problem) {
        text = problem
        visible = true
    }

    function close() {
        visible = false
    }

    visible: false
    color: "#E6FFFFFF"

    Visuals {
        id: visuals
    }

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * visuals.largeSpace, 560)
        height: content.height + 2 * visuals.largeSpace
        color: "white"
        border.color: "#B00020"
        border.width: 2
        radius: 6

        Column {
            id: content

            anchors.centerIn: parent
            width: parent.width - 2 * visuals.largeSpace
            spacing: visuals.smallSpace

            Text {
                width: parent.width
                text: qsTr("Nothing of this run will be recorded")
                color: "#B00020"
                font.pointSize: visuals.mediumFontSize
                font.bold: true
                wrapMode: Text.Wrap
                renderType: visuals.textRenderType
            }

            Text {
                id: reason

                objectName: "dataFileProblemText"
                width: parent.width
                font.pointSize: visuals.smallFontSize
                wrapMode: Text.Wrap
                renderType: visuals.textRenderType
            }

            Text {
                width: parent.width
                text: qsTr("Choose another data folder in Settings, or free space on the disk, then start again.")
                color: "#555555"
                font.pointSize: visuals.smallFontSize
                wrapMode: Text.Wrap
                renderType: visuals.textRenderType
            }

            Item {
                width: parent.width
                height: visuals.smallSpace
            }

            Row {
                anchors.right: parent.right
                spacing: visuals.smallSpace

                Button {
                    objectName: "playAnywayButton"
                    width: 2 * visuals.buttonWidth
                    height: visuals.buttonHeight
                    text: qsTr("Play anyway")
                    onClicked: {
                        dialog.close()
                        dialog.playAnyway()
                    }
                }

                Button {
                    objectName: "cancelRunButton"
                    width: visuals.buttonWidth
                    height: visuals.buttonHeight
                    text: qsTr("Cancel")
                    onClicked: {
                        dialog.close()
                        dialog.cancelled()
                    }
                }
            }
        }
    }
}
