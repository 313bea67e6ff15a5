import QtQuick 2.1
import QtQuick.Controls 1.4
import "."

// The right pane once a participant is selected: the six games, the calibration
// and the session's folder.
Item {
    id: gameList

    property alias model: listView.model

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
            text: qsTr("Open Log Folder")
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

    ScrollView {
        anchors.top: toolBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ListView {
            id: listView

            objectName: "gameListView"
            model: ListModel {
                ListElement {
                    name: qsTr("Farm Animals Game")
                    gameid: "cpt"
                    description: qsTr("An adapted version of a continuous performance test (CPT) with audiovisual stimuli of farm animals and of shortened duration (200 targets)")
                    icon: "qrc:/cpt/images/cpt_thumbnail.png"
                    enabled: true
                }
                ListElement {
                    name: qsTr("Boys and Girls Game")
                    gameid: "stroop"
                    description: qsTr("A test of the Stroop effect using visual stimuli of boys and girls to verbally identify")
                    icon: "qrc:/stroop/images/stroop_thumbnail.png"
                    enabled: true
                }
                ListElement {
                    name: qsTr("Go or No Go Game")
                    gameid: "gonogo"
                    description: qsTr("A Go/No Go test using animal pictures and a changing target")
                    icon: "qrc:/gng/images/gng_dog.svg"
                    enabled: true
                }
                ListElement {
                    name: qsTr("Jack in the Box Game")
                    gameid: "boxes"
                    description: qsTr("A self-ordered search task to measure working memory using a Jack in the Box")
                    icon: "qrc:/boxes/images/boxes_thumbnail.png"
                    enabled: true
                }
                ListElement {
                    name: qsTr("Monkey Towers Game")
                    gameid: "monkeytowers"
                    description: qsTr("Towers of Hanoi using a family of monkeys trying to get to the banana tree")
                    icon: "qrc:/monkeytowers/images/monkeytowers_thumbnail.png"
                    enabled: true
                }
                ListElement {
                    name: qsTr("Sleepy Squirrels Game")
                    gameid: "londontowers"
                    description: qsTr("Towers of London test of executive function using a family of squirrels jumping through the forest")
                    icon: "qrc:/londontowers/images/red_squirrel.svg"
                    enabled: true
                }
            }
            delegate: GameItemDelegate {
                objectName: "gameRow_" + model.gameid
                onClicked: gameList.gameClicked(model.gameid)
            }
        }
    }
}
