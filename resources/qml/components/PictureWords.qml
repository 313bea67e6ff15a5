import QtQuick 2.1

// Words set over a picture that is drawn without them, so that they follow the
// interface language. `box` is where the words go, in the picture's own pixels; they
// wrap and shrink to fit it, however long the language makes them.
Text {
    id: words

    property Image picture: parent
    property rect box
    // A title in the games' lettering; otherwise the pictures' blue handwriting.
    property bool title: false
    readonly property real scaleX: picture && picture.sourceSize.width > 0
                                   ? picture.paintedWidth / picture.sourceSize.width : 1
    readonly property real scaleY: picture && picture.sourceSize.height > 0
                                   ? picture.paintedHeight / picture.sourceSize.height : 1

    x: (picture ? (picture.width - picture.paintedWidth) / 2 : 0) + box.x * scaleX
    y: (picture ? (picture.height - picture.paintedHeight) / 2 : 0) + box.y * scaleY
    width: box.width * scaleX
    height: box.height * scaleY
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit
    minimumPixelSize: 8
    font.pixelSize: Math.max(8, height * (title ? 0.8 : 0.7))
    font.family: title ? visuals.cooperBlackFont.name : visuals.funFontFamily
    font.bold: !title
    color: title ? "#f8312f" : "#1c5cd7"
    style: title ? Text.Outline : Text.Normal
    styleColor: "white"

    Visuals {
        id: visuals
    }
}
