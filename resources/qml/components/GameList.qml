import QtQuick 2.1
import QtQuick.Controls 1.4
import EBComponents 1.0
import "."

// The right pane once a participant is selected: the six games, the calibration
// and the session's folder.
Item {
    id: gameList

    property alias model: listView.model
    // Why no data file could be written in the session folder, told as soon as the
    // participant is selected rather than at the first game; empty when all is well.
    property string folderProblem

    signal gameClicked(string gameid)

    Visuals {
        id: visuals
    }

    ToolBar {
        id: toolBar

        objectName: "gameListToolBar"
        anchors.top: parent.top
        // The shell is withdrawn before the window at exit.
        title: qsTr("Participant ") + (shellInterface ? shellInterface.activeUserID : "")
        leftControl: Button {
            objectName: "openLogFolderButton"
            height: visuals.buttonHeight
            text: qsTr("Open Session Folder")
            iconSource: "qrc:///images/box.png"
            onClicked: shellInterface.openActiveSessionLogFolder()
        }
        rightControl: Button {
            objectName: "calibrateButton"
            height: visuals.buttonHeight
            text: qsTr("Calibrate Response Time")
            onClicked: gameList.gameClicked("calibrate")
        }
    }

    Text {
        id: folderProblemText

        objectName: "folderProblemText"
        anchors.top: toolBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: visible ? visuals.smallSpace : 0
        height: visible ? implicitHeight : 0
        visible: gameList.folderProblem !== ""
        text: gameList.folderProblem
        color: "#B00020"
        font.pointSize: visuals.smallFontSize
        wrapMode: Text.Wrap
        renderType: visuals.textRenderType
    }

    ScrollView {
        anchors.top: folderProblemText.bottom
        anchors.topMargin: folderProblemText.visible ? visuals.smallSpace : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ListView {
            id: listView

            objectName: "gameListView"
            // The games of the registry, in the list's order and with its names.
            model: GameTable {}
            delegate: GameItemDelegate {
                objectName: "gameRow_" + model.gameid
                onClicked: gameList.gameClicked(model.gameid)
            }
        }
    }
}
