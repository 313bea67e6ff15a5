import QtQuick 2.1

// Bottom bar: a control at each end and the status text centred between them.
// Hiding folds it to height 0.
Rectangle {
    id: statusBar

    property Component leftControl
    property Component rightControl
    property string statusText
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
        GradientStop { position: 0.0; color: "#DCDCE2" }
        GradientStop { position: 1.0; color: "#F0F0F4" }
    }

    Visuals {
        id: visuals
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: "#A0A0A8"
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: visuals.smallSpace / 2
        anchors.rightMargin: visuals.smallSpace / 2
        height: statusBar.barHeight

        Loader {
            id: leftLoader

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: statusBar.leftControl
        }

        Text {
            id: statusLabel

            objectName: "statusText"
            anchors.left: leftLoader.right
            anchors.right: rightLoader.left
            anchors.leftMargin: visuals.smallSpace
            anchors.rightMargin: visuals.smallSpace
            anchors.verticalCenter: parent.verticalCenter
            text: statusBar.statusText
            font.pointSize: visuals.mediumFontSize
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: "#202028"
            renderType: visuals.textRenderType
        }

        Loader {
            id: rightLoader

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: statusBar.rightControl
        }
    }

    states: [
        State {
            name: "visible"
            PropertyChanges { target: statusBar; height: barHeight }
        },
        State {
            name: "invisible"
            PropertyChanges { target: statusBar; height: 0 }
        }
    ]
    transitions: Transition {
        NumberAnimation { property: "height"; duration: 200; easing.type: Easing.InOutQuad }
    }
}
