import QtQuick 2.1
import QtQuick.Controls 1.4
import EBComponents 1.0 as EB
import "../components"

// The help page: logo, a link to the documentation PDF, credits and the build number.
Screen {
    id: screen

    color: "white"
    Component.onCompleted: helpText.text = shellInterface.helpText(EB.Languages.current)
    Stack.onStatusChanged: {
        if (Stack.status === Stack.Activating) {
            mainApplicationWindow.statusBar.hide()
            mainApplicationWindow.toolBar.title = qsTr("Help")
            mainApplicationWindow.toolBar.leftControl = backButton
            mainApplicationWindow.toolBar.rightControl = null
            mainApplicationWindow.toolBar.show()
        }
    }

    Visuals {
        id: visuals
    }

    Component {
        id: backButton

        Button {
            objectName: "backButton"
            height: visuals.buttonHeight
            width: visuals.buttonWidth
            text: qsTr("Back")
            onClicked: stackView.pop()
        }
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, page.height + 2 * visuals.largeSpace)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: page

            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(visuals.largeSpace, (flickable.height - height) / 2)
            width: Math.min(flickable.width - 2 * visuals.largeSpace, 700)
            spacing: visuals.largeSpace

            Text {
                id: helpText

                objectName: "helpText"
                width: parent.width
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pointSize: visuals.mediumFontSize
                // Says where the manual was looked for when it cannot be shown.
                onLinkActivated: helpFileProblem.text = shellInterface.openHelpFile()

                MouseArea {
                    // Only shows the pointing hand over links; clicks go to the text.
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }

            Text {
                id: helpFileProblem

                objectName: "helpFileProblem"
                width: parent.width
                visible: text !== ""
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: "#A00000"
                font.pointSize: visuals.smallFontSize
            }
        }
    }
}
