import QtQuick 2.1
import MonkeyTowers 1.0

// One tree of Monkey Towers: it stacks its monkeys' items from 90 % of its height
// upward, lets only the top one be dragged, and takes drops. Which move is legal is
// the trial's to judge; the tree only shows where the monkeys are.
DropArea {
    id: tree

    property int treeNumber
    property bool hasBananas: false
    // Monkey items, bottom first.
    property var monkeys: []
    property real scaleFactor: 1

    signal dragDropped(var monkey, var tree)
    signal mousePressed

    function numMonkeys() {
        return monkeys.length
    }

    function getTopMonkey() {
        return monkeys.length > 0 ? monkeys[monkeys.length - 1] : null
    }

    function clear() {
        monkeys = []
    }

    function containsMonkey(monkey) {
        return monkeys.indexOf(monkey) >= 0
    }

    function pushMonkey(monkey) {
        var stacked = monkeys.slice()
        stacked.push(monkey)
        monkeys = stacked
        monkey.monkeyData.status = Monkey.OnTree
        updateDraggable()
        reposition()
    }

    function popMonkey() {
        if (monkeys.length === 0)
            return null
        var stacked = monkeys.slice()
        var top = stacked.pop()
        monkeys = stacked
        top.draggable = false
        updateDraggable()
        return top
    }

    function updateDraggable() {
        for (var i = 0; i < monkeys.length; ++i)
            monkeys[i].draggable = i === monkeys.length - 1
    }

    // Monkey items share the tree's parent.
    function reposition() {
        var top = y + 0.9 * height
        for (var i = 0; i < monkeys.length; ++i) {
            var monkey = monkeys[i]
            top -= monkey.height
            monkey.x = x + width / 2 - 0.82 * monkey.width
            monkey.y = top
        }
    }

    width: picture.width
    height: picture.height
    onXChanged: reposition()
    onYChanged: reposition()
    onWidthChanged: reposition()
    onHeightChanged: reposition()
    onDropped: {
        drop.accept(Qt.MoveAction)
        tree.dragDropped(drop.source, tree)
    }

    Image {
        id: picture

        width: sourceSize.width * tree.scaleFactor
        height: sourceSize.height * tree.scaleFactor
        source: tree.hasBananas ? "qrc:/monkeytowers/images/tree_bananas.png"
                                : "qrc:/monkeytowers/images/tree.png"
        smooth: true
    }

    MouseArea {
        anchors.fill: parent
        onPressed: tree.mousePressed()
    }
}
