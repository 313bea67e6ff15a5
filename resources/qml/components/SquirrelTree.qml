import QtQuick 2.1

// A tree of Sleepy Squirrels, holding at most `capacity` squirrels. Its picture is
// drawn from the tree of that capacity, as tall as the tree is made.
TowerTree {
    id: tree

    property int capacity: 3
    readonly property var heightScaleFactors: [1.083, 1.321, 1.572]
    readonly property real heightScaleFactor: heightScaleFactors[Math.max(0, Math.min(2, capacity - 1))]

    width: height / heightScaleFactor
    pieceOffset: 0.8
    standLevel: 1

    Image {
        anchors.fill: parent
        source: "qrc:/londontowers/images/tree" + tree.capacity + ".svg"
        sourceSize.width: 500
        sourceSize.height: 500 * tree.heightScaleFactor
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
