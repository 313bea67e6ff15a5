import QtQuick 2.1

// Top bar: a control at each end and a title centred over the bar. Screens set the
// controls and the title, and show or hide the bar; hiding folds it to height 0.
Rectangle {
    id: toolBar

    property Component leftControl
    property Component rightControl
    property string title
    readonly property int barHeight: visuals.buttonHeight + visuals.smallSpace
    readonly property alias leftItem: leftLoader.item
    readonly property alias rightItem: rightLoader.item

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
        GradientStop { position: 0.0; color: "#FAFAFA" }
        GradientStop { position: 1.0; color: "#DCDCE2" }
    }

    Visuals {
        id: visuals
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#A0A0A8"
    }

    Item {
        id: controls

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: visuals.smallSpace / 2
        anchors.rightMargin: visuals.smallSpace / 2
        height: toolBar.barHeight

        Loader {
            id: leftLoader

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: toolBar.leftControl
        }

        Loader {
            id: rightLoader

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: toolBar.rightControl
        }

        Text {
            // The title keeps clear of both controls: it shrinks rather than overlaps.
            readonly property real sideWidth: Math.max(leftLoader.item ? leftLoader.width : 0,
                                                       rightLoader.item ? rightLoader.width : 0)

            anchors.centerIn: parent
            width: Math.max(0, parent.width - 2 * sideWidth - 2 * visuals.smallSpace)
            height: parent.height * 0.8
            text: toolBar.title
            font.pointSize: 48
            minimumPointSize: 8
            fontSizeMode: Text.Fit
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#202028"
            elide: Text.ElideRight
            renderType: visuals.textRenderType
        }
    }

    states: [
        State {
            name: "visible"
            PropertyChanges { target: toolBar; height: barHeight }
        },
        State {
            name: "invisible"
            PropertyChanges { target: toolBar; height: 0 }
        }
    ]
    transitions: Transition {
        NumberAnimation { property: "height"; duration: 200; easing.type: Easing.InOutQuad }
    }
}
