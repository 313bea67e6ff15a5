import QtQuick 2.1
import QtQuick.Controls 1.4

// Tells the researcher, before a run, what will go wrong with it and why: by default
// that its data file cannot be written. The researcher may still let the child play
// or go back and fix the cause. It covers the intro and takes every touch meanwhile,
// so a child tapping the screen cannot start the game by accident.
Rectangle {
    id: dialog

    property alias title: heading.text
    property alias text: reason.text
    property alias advice: adviceText.text
    readonly property bool shown: visible

    signal playAnyway
    signal cancelled

    function open(problem) {
        text = problem
        visible = true
        // For the keys: Return plays anyway, Escape cancels.
        forceActiveFocus()
    }

    function close() {
        visible = false
    }

    function choosePlayAnyway() {
        close()
        playAnyway()
    }

    function chooseCancel() {
        close()
        cancelled()
    }

    visible: false
    color: "#E6FFFFFF"
    Keys.onReturnPressed: choosePlayAnyway()
    Keys.onEnterPressed: choosePlayAnyway()
    Keys.onEscapePressed: chooseCancel()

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
                id: heading

                objectName: "problemTitle"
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
                visible: text !== ""
                wrapMode: Text.Wrap
                renderType: visuals.textRenderType
            }

            Text {
                id: adviceText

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
                    isDefault: true
                    onClicked: dialog.choosePlayAnyway()
                }

                Button {
                    objectName: "cancelRunButton"
                    width: visuals.buttonWidth
                    height: visuals.buttonHeight
                    text: qsTr("Cancel")
                    onClicked: dialog.chooseCancel()
                }
            }
        }
    }
}
