import QtQuick 2.1

// The screen of a tower game: the intro with its picture, the practice and scored runs
// played by a fresh game item, the end dialog, and, where the game has one, the
// researcher's skip. The two tower games differ only in what they set here.
GameScreen {
    id: screen

    property QtObject controller: null
    property url introPicture
    // Set over the intro picture, which carries no words.
    property string introTitle
    property url winPicture
    property color winBackdrop: "#55000000"
    // The researcher's skip in a scored run: a double click ends the current puzzle as
    // it stands.
    property bool skippable: false

    endDialog: Component {
        ImageDialog {
            color: screen.winBackdrop
            imageSource: screen.winPicture
            soundSource: "qrc:/monkeytowers/sounds/applause.wav"
        }
    }
    // The puzzles are laid out before the game item exists, so it never shows the
    // last run's puzzle.
    onRunStarting: {
        if (practice)
            controller.startPractice()
        else
            controller.startGame()
    }

    introContent: Image {
        source: screen.introPicture
        smooth: true

        PictureWords {
            objectName: "introTitle"
            box: Qt.rect(20, 10, parent.sourceSize.width - 40, 54)
            title: true
            text: screen.introTitle
        }
    }

    ButtonArea {
        objectName: "skipArea"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        z: 150
        visible: screen.skippable && screen.state === "playing"
        onTriggered: screen.controller.nextTrial(true)
    }
}
