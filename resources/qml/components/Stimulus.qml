import QtQuick 2.1
import QtMultimedia 5.0

// One picture with an optional sound. The item itself has no size: its position is
// the centre of the picture. The sound is loaded when its source is set, so that
// playing it costs nothing at the moment the picture appears. A condition without
// sound mutes it rather than clearing the source: a sound effect whose source changes
// while its sound is still loading can leave Qt's sample cache waiting forever when
// the next sound effect is destroyed, and the program hangs.
Item {
    id: stimulus

    property bool present: false
    property url imageSource: ""
    property url soundSource: ""
    property bool muted: false
    property string identifier: ""
    property real imageWidth: 0
    property real imageHeight: 0
    readonly property alias picture: picture
    readonly property alias soundEffect: sound

    signal pressed()

    width: 0
    height: 0

    onPresentChanged: {
        if (present && !muted && soundSource != "")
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
