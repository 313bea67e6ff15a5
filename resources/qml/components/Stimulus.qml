import QtQuick 2.1
import QtMultimedia 5.0

// One picture with an optional sound. The item itself has no size: its position is
// the centre of the picture. The sound is loaded when its source is set, so that
// playing it costs nothing at the moment the picture appears.
Item {
    id: stimulus

    property bool present: false
    property url imageSource: ""
    property url soundSource: ""
    property string identifier: ""
    property real imageWidth: 0
    property real imageHeight: 0
    readonly property alias picture: picture

    signal pressed()

    width: 0
    height: 0

    onPresentChanged: {
        if (present && soundSource != "")
            sound.play()
    }

    Image {
        id: picture

        anchors.centerIn: parent
        width: stimulus.imageWidth > 0 ? stimulus.imageWidth : implicitWidth
        height: stimulus.imageHeight > 0 ? stimulus.imageHeight : implicitHeight
        sourceSize.width: stimulus.imageWidth
        sourceSize.height: stimulus.imageHeight
        source: stimulus.imageSource
        smooth: true
        // Only a visible picture can be pressed, so a stimulus is touchable only
        // while it is presented.
        visible: stimulus.present && stimulus.imageSource != ""

        MouseArea {
            anchors.fill: parent
            onPressed: stimulus.pressed()
        }
    }

    SoundEffect {
        id: sound

        source: stimulus.soundSource
    }
}
