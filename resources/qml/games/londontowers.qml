import QtQuick 2.1
import "../components"

// Sleepy Squirrels: move the squirrels one at a time until the trees look like the
// picture, in as few moves as possible. Intro, an optional practice, the fourteen
// puzzles, and the sleeping squirrel when the researcher stops early.
TowerScreen {
    gameId: "londontowers"
    controller: londonTowersController
    introPicture: "qrc:/londontowers/images/londontowers_intro.png"
    introTitle: qsTr("Sleepy Squirrels")
    introGap: 40
    playField: "../components/LondonTowersGame.qml"
    winPicture: "qrc:/londontowers/images/squirrel_win.png"
    winBackdrop: "#CC000000"
}
