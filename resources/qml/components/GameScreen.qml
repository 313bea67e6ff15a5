import QtQuick 2.1

// A screen that runs a game: the researcher's interrupt area sits in the bottom-right
// corner above the game content (and above its dialogs), hidden until the game shows it.
Screen {
    id: gameScreen

    property alias showInterrupt: interruptArea.visible

    signal interruptClicked

    ButtonArea {
        id: interruptArea

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: 150
        visible: false
        onTriggered: gameScreen.interruptClicked()
    }
}
