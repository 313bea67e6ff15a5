import QtQuick 2.1

// What the window's bars share: a control loaded at each end, a rule along the edge
// that meets the content, and hiding that folds the bar to height 0. The bar's own
// middle goes in as its children, laid across the room between the two controls.
Rectangle {
    id: bar

    property Component leftControl
    property Component rightControl
    property color topColor
    property color bottomColor
    // The rule along the top edge (a bottom bar) or the bottom edge (a top bar).
    property bool ruleAtTop: false
    readonly property int barHeight: visuals.buttonHeight + visuals.smallSpace
    readonly property alias leftItem: leftLoader.item
    readonly property alias rightItem: rightLoader.item
    // Widths the controls take at the ends, for the middle to keep clear of.
    readonly property real leftWidth: leftLoader.width
    readonly property real rightWidth: rightLoader.width
    readonly property Visuals visuals: Visuals {}
    default property alias middle: controls.data

    function show() {
        state = "visible"
    }

    function hide() {
        state = "invisible"
    }

    width: parent ? parent.width : implicitWidth
    height: barHeight
    visible: height > 0
    clip: true
    state: "visible"
    gradient: Gradient {
        GradientStop { position: 0.0; color: bar.topColor }
        GradientStop { position: 1.0; color: bar.bottomColor }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        y: bar.ruleAtTop ? 0 : parent.height - height
        height: 1
        color: "#A0A0A8"
    }

    Item {
        id: controls

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: bar.visuals.smallSpace / 2
        anchors.rightMargin: bar.visuals.smallSpace / 2
        height: bar.barHeight

        Loader {
            id: leftLoader

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: bar.leftControl
        }

        Loader {
            id: rightLoader

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: bar.rightControl
        }
    }

    states: [
        State {
            name: "visible"
            PropertyChanges { target: bar; height: barHeight }
        },
        State {
            name: "invisible"
            PropertyChanges { target: bar; height: 0 }
        }
    ]
    transitions: Transition {
        NumberAnimation { property: "height"; duration: 200; easing.type: Easing.InOutQuad }
    }
}
