import QtQuick 2.1

// What the right pane shows before a participant is chosen: the logo, and arrows
// towards the participant list and the help button.
Item {
    id: welcome

    Image {
        id: startArrow

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 15
        width: Math.min(implicitWidth, parent.width)
        fillMode: Image.PreserveAspectFit
        source: "qrc:/images/startarrow.png"

        // On the arrow's body, right of its head.
        PictureWords {
            objectName: "startArrowText"
            box: Qt.rect(40, 0, 261, 40)
            color: "white"
            text: qsTr("Select or add a participant")
        }
    }

    Image {
        id: helpArrow

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 15
        source: "qrc:/images/helparrow.png"
    }

    Image {
        id: logo

        // The logo keeps clear of both arrows and shrinks with the window.
        readonly property real room: Math.min(
            parent.width - 2 * 32,
            parent.height - 2 * Math.max(startArrow.height + 15, helpArrow.height) - 16)

        anchors.centerIn: parent
        width: Math.max(0, Math.min(implicitWidth, room))
        height: Math.max(0, Math.min(implicitHeight, room))
        fillMode: Image.PreserveAspectFit
        smooth: true
        source: "qrc:/documentation/gameslogo.png"
    }
}
