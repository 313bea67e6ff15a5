import QtQuick 2.1
import QtQuick.Controls 1.4
import "../components"

// Stands in for a scene that is not part of this build (yet), or failed to load,
// so choosing it never leaves the researcher stranded.
Screen {
    id: screen

    property string missingScene

    color: "white"
    Stack.onStatusChanged: {
        if (Stack.status === Stack.Activating) {
            mainApplicationWindow.statusBar.hide()
            mainApplicationWindow.toolBar.title = qsTr("Not yet available")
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

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * visuals.largeSpace, 600)
        spacing: visuals.largeSpace

        Text {
            width: parent.width
            text: qsTr("This part of Zuvuzizov is not yet available.")
            font.pointSize: visuals.largeFontSize
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            renderType: visuals.textRenderType
        }

        Text {
            width: parent.width
            text: qsTr("It will appear here in a later build. Nothing was recorded.")
            font.pointSize: visuals.mediumFontSize
            color: "#444444"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            renderType: visuals.textRenderType
        }

        Button {
            objectName: "notAvailableBackButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: visuals.buttonWidth * 2
            height: visuals.buttonHeight
            text: qsTr("Back")
            onClicked: stackView.pop()
        }
    }
}
