import QtQuick 2.1

// A faint square that reacts only to a double click or double tap, so a child
// cannot end a game by touching it once.
Rectangle {
    id: buttonArea

    signal triggered

    width: 50
    height: 50
    color: "#30AAAAAA"

    MouseArea {
        anchors.fill: parent
        onDoubleClicked: buttonArea.triggered()
    }
}
