import QtQuick 2.1
import QtQuick.Window 2.2

Window {
    id: mainApplicationWindow

    width: 1024
    height: 710
    minimumWidth: 800
    minimumHeight: 600
    title: qsTr("Zuvuzizov")

    Component.onCompleted: {
        console.log("Platform " + shellInterface.platform)
        visible = true
    }
    onClosing: shellInterface.stopSession()

    Text {
        anchors.centerIn: parent
        text: qsTr("%1 participants, build %2").arg(userModel.rowCount()).arg(settings.build)
    }
}
