import QtQuick 2.1

// A tree of Monkey Towers: the plain tree, or the banana tree the monkeys must reach,
// drawn at its picture's size times `scaleFactor`. Monkeys stand from 90 % of its
// height upward, centred on the trunk: the largest monkey is narrower than the tree,
// so a tree seen whole shows its monkeys whole.
TowerTree {
    id: tree

    property bool hasBananas: false
    property real scaleFactor: 1

    width: picture.width
    height: picture.height
    pieceOffset: 0.5
    standLevel: 0.9

    Image {
        id: picture

        width: sourceSize.width * tree.scaleFactor
        height: sourceSize.height * tree.scaleFactor
        source: tree.hasBananas ? "qrc:/monkeytowers/images/tree_bananas.png"
                                : "qrc:/monkeytowers/images/tree.png"
        smooth: true
    }
}
