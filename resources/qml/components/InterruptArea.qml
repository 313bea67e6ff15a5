import QtQuick 2.1

// The researcher's way to stop a game: the faint square in a corner, with a small stop
// mark. For a few seconds after the pointer comes over it or a tap lands on it, it
// brightens and says what to do, so a researcher who looks for it finds it; to a child
// it stays a pale square that one tap, or a flood of them, does not trigger. Timed
// rather than held while hovered: after a tap on a touch screen the pointer counts as
// hovering until the next one, and the square would stay bright for the whole game.
ButtonArea {
    id: area

    readonly property bool revealed: revealTimer.running || armed

    color: revealed ? "#90AAAAAA" : "#30AAAAAA"
    onHoveredChanged: {
        if (hovered)
            revealTimer.restart()
    }
    onPressedChanged: {
        if (pressed)
            revealTimer.restart()
    }

    Timer {
        id: revealTimer

        interval: 3000
    }

    Visuals {
        id: visuals
    }

    Rectangle {
        objectName: "stopMark"
        anchors.centerIn: parent
        width: 14
        height: 14
        radius: 2
        color: area.revealed ? "#CC444444" : "#40777777"
    }

    Text {
        objectName: "interruptHint"
        anchors.right: parent.left
        anchors.rightMargin: visuals.smallSpace
        anchors.verticalCenter: parent.verticalCenter
        visible: area.revealed
        text: area.armed ? qsTr("Tap again to stop the game") : qsTr("Double-tap to stop the game")
        color: "#444444"
        font.pointSize: visuals.smallFontSize
        renderType: visuals.textRenderType
    }
}
