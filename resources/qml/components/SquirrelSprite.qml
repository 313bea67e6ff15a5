import QtQuick 2.1
import LondonTowers 1.0

// One squirrel: its picture at the size its data gives.
TowerPiece {
    id: sprite

    property Squirrel squirrelData

    function standOnTree() {
        squirrelData.status = Squirrel.OnTree
    }

    function hangOnVine() {
        squirrelData.status = Squirrel.OnVine
    }

    width: squirrelData ? squirrelData.width : 0
    height: squirrelData ? squirrelData.height : 0
    Component.onCompleted: {
        x = squirrelData.x
        y = squirrelData.y
    }

    Image {
        anchors.fill: parent
        source: sprite.squirrelData ? sprite.squirrelData.spriteURL : ""
        sourceSize.width: Math.max(1, sprite.width)
        sourceSize.height: Math.max(1, sprite.height)
        smooth: true
    }
}
