import QtQuick 2.1

// Stands in the right pane instead of the game list when the selected participant
// cannot start a session, and says why.
Rectangle {
    id: notice

    property alias text: reason.text

    color: "white"

    Visuals {
        id: visuals
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * visuals.largeSpace, 500)
        spacing: visuals.smallSpace

        Text {
            width: parent.width
            text: qsTr("No game can be started for this participant")
            font.pointSize: visuals.mediumFontSize
            font.bold: true
            wrapMode: Text.Wrap
        }

        Text {
            id: reason

            objectName: "participantNoticeText"
            width: parent.width
            color: "#B00000"
            font.pointSize: visuals.smallFontSize
            wrapMode: Text.Wrap
        }
    }
}
