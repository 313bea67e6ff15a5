import QtQuick 2.1
import "../components"

// Monkey Towers: bring the monkey family onto the banana tree, one monkey at a time,
// never a monkey on a smaller one. Intro, practice towers, the fourteen scored
// puzzles, and the researcher's skip area in a scored run.
TowerScreen {
    gameId: "monkeytowers"
    controller: monkeyTowersController
    introPicture: "qrc:/monkeytowers/images/monkeytowers_intro.png"
    introTitle: qsTr("Monkey Towers")
    playField: "../components/MonkeyTowersGame.qml"
    winPicture: "qrc:/monkeytowers/images/monkey_win.png"
    skippable: true
}
