import QtQuick 2.1
import QtMultimedia 5.0

// A picture that plays its animal's call whenever it is touched; with showImage off
// it shows a question mark so the child has to recognise the animal by its sound.
Image {
    id: animal

    property url imageSource: ""
    property url soundSource: ""
    property bool showImage: true

    source: showImage ? imageSource : "qrc:/cpt/images/questionmark.svg"
    // Rasterised at the displayed size, so the question mark stays sharp.
    sourceSize.width: width
    sourceSize.height: height
    fillMode: Image.PreserveAspectFit
    smooth: true

    MouseArea {
        anchors.fill: parent
        onClicked: sound.play()
    }

    SoundEffect {
        id: sound

        source: animal.soundSource
    }
}
