import QtQuick 2.1

// One game data file in a list: the participant id, and the game above the time of
// the run. Rows are separated by a one-pixel grey line. Press and hold opens the file.
Rectangle {
    id: delegate

    signal clicked(int index)

    // The game's name in the interface language; the file names only its id.
    property string gameTitle: model.gameName

    width: ListView.view ? ListView.view.width : implicitWidth
    height: content.height + 1
    color: "lightgrey"

    Visuals {
        id: visuals
    }

    Rectangle {
        id: content

        width: parent.width
        height: Math.max(userIdText.implicitHeight, details.implicitHeight) + visuals.smallSpace
        color: "white"

        Row {
            anchors.left: parent.left
            anchors.leftMargin: visuals.smallSpace / 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: visuals.smallSpace / 2

            Text {
                id: userIdText

                objectName: "userIdText"
                anchors.verticalCenter: parent.verticalCenter
                text: model.userId
                font.pointSize: visuals.mediumFontSize
                renderType: visuals.textRenderType
            }

            Column {
                id: details

                spacing: 0

                Text {
                    objectName: "gameNameText"
                    text: delegate.gameTitle
                    font.pointSize: visuals.smallFontSize
                    renderType: visuals.textRenderType
                }

                Text {
                    objectName: "testDateText"
                    text: model.testDate
                    font.pointSize: visuals.smallFontSize
                    color: "#444444"
                    renderType: visuals.textRenderType
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: delegate.clicked(index)
        onPressAndHold: shellInterface.openLogFile(model.filePath)
    }
}
