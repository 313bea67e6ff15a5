import QtQuick 2.1

// One tree of a tower game: it stacks its pieces bottom first, stands them one above
// the other and takes the pieces dropped on it. Only the top piece of a tree that
// supports dragging can be picked up. The game's tree adds the picture.
DropArea {
    id: tree

    property int treeNumber
    property var pieces: []
    property bool supportsDrag: true
    // A piece's left edge stands at half the tree's width minus this share of its own
    // width; the bottom piece stands on this share of the tree's height.
    property real pieceOffset: 0.8
    property real standLevel: 1

    // Named as both tower games' trees were given it; `monkey` is any dropped piece.
    signal dragDropped(var monkey, var tree)
    signal mousePressed

    function numPieces() {
        return pieces.length
    }

    function getTopPiece() {
        return pieces.length > 0 ? pieces[pieces.length - 1] : null
    }

    function containsPiece(piece) {
        return pieces.indexOf(piece) >= 0
    }

    function clear() {
        pieces = []
    }

    function pushPiece(piece) {
        var list = pieces
        list.push(piece)
        pieces = list
        piece.standOnTree()
        updateDraggable()
        reposition()
    }

    function popPiece() {
        if (pieces.length === 0)
            return null
        var list = pieces
        var piece = list.pop()
        pieces = list
        updateDraggable()
        return piece
    }

    function updateDraggable() {
        for (var i = 0; i < pieces.length; ++i)
            pieces[i].draggable = supportsDrag && i === pieces.length - 1
    }

    // Pieces live in the game item, so positions are mapped from this tree to it.
    function reposition() {
        var below = 0
        for (var i = 0; i < pieces.length; ++i) {
            var piece = pieces[i]
            var origin = tree.mapToItem(piece.parent, 0, 0)
            piece.moveTo(origin.x + tree.width / 2 - pieceOffset * piece.width,
                         origin.y + standLevel * tree.height - piece.height - below)
            below += piece.height
        }
    }

    enabled: supportsDrag
    keys: ["towerPiece"]
    onXChanged: reposition()
    onYChanged: reposition()
    onWidthChanged: reposition()
    onHeightChanged: reposition()
    onDropped: {
        drop.accept(Qt.MoveAction)
        tree.dragDropped(drop.source, tree)
    }

    MouseArea {
        anchors.fill: parent
        onPressed: tree.mousePressed()
    }
}
