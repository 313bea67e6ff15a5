import QtQuick 2.1
import QtQuick.Controls 1.4
import QtQuick.Window 2.2

// Shown instead of the main window when Zuvuzizov is started while it already runs,
// or (with `problem` set) when its data folder cannot be written.
Window {
    id: window

    property string problem: ""

    title: problem !== "" ? qsTr("Zuvuzizov cannot start") : qsTr("Zuvuzizov is already running")
    width: 460
    height: Math.max(170, content.implicitHeight + 40)
    visible: true
    flags: Qt.Dialog

    Column {
        id: content

        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 20

        Text {
            objectName: "message"
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: 16
            text: window.problem !== ""
                  ? window.problem
                  : qsTr("Zuvuzizov is already running. Use the window that is already open; "
                         + "a second copy would share its participants and data folders.")
        }

        Button {
            objectName: "okButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 40
            text: qsTr("OK")
            onClicked: Qt.quit()
        }
    }
}
