import QtQuick 2.1

// One place in the score column: an empty green circle that fills with a star, which
// springs up when the child finds Jack.
Rectangle {
    id: badge

    property bool show: false

    width: 60
    height: 60
    radius: width / 2
    color: "transparent"
    border.color: "green"
    border.width: 3

    Image {
        id: star

        objectName: "star"
        anchors.centerIn: parent
        width: 50
        height: 50
        sourceSize.width: 50
        sourceSize.height: 50
        source: "qrc:/boxes/images/star.svg"
        smooth: true
        scale: 0.01
        opacity: 0
    }

    states: State {
        name: "shown"
        when: badge.show
        PropertyChanges { target: star; scale: 1; opacity: 1 }
    }
    transitions: Transition {
        to: "shown"
        NumberAnimation { target: star; property: "scale"; duration: 1250; easing.type: Easing.OutElastic }
        NumberAnimation { target: star; property: "opacity"; duration: 250 }
    }
}
