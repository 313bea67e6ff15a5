import QtQuick 2.1

// Go or No Go: a dog or a koala in one of the corners of the central rectangle. A touch
// only hides the picture; the clock runs on. The pictures are drawn at twice their
// original size unless the compatibility setting asks for the old look, and smaller
// where the window leaves no room for that.
StimulusPresenter {
    id: presenter

    property bool compatibilityMode: settings.compatibilityMode
    readonly property int sizeFactor: compatibilityMode ? 1 : 2
    // The largest picture's half size at `sizeFactor`.
    readonly property real halfWidth: 112 * sizeFactor / 2
    readonly property real halfHeight: 150 * sizeFactor / 2
    // Room the researcher's double-tap squares take at the bottom corners, from the
    // presenter's edges, with a margin.
    property real cornerClearance: 55
    // Every picture drawn at one scale: inside the presenter wherever it stands, and
    // clear of the corners either above them or beside them.
    readonly property real fit: {
        var roomX = width / 2 - stimRect.width / 2
        var roomY = height / 2 - stimRect.height / 2
        var inside = Math.min((roomX - 5) / halfWidth, (roomY - 5) / halfHeight)
        var clear = Math.max((roomX - cornerClearance) / halfWidth, (roomY - cornerClearance) / halfHeight)
        return Math.max(0.1, Math.min(1, inside, clear))
    }

    onlyHideStimOnClick: true
    stimuli: [
        { identifier: "dog", picture: "qrc:/gng/images/gng_dog.svg",
          width: 112 * sizeFactor, height: 150 * sizeFactor },
        { identifier: "koala", picture: "qrc:/gng/images/gng_koala.svg",
          width: 92 * sizeFactor, height: 150 * sizeFactor }
    ]
    // A stimulus is drawn about its position, so scaling keeps each picture centred on
    // its corner.
    Component.onCompleted: {
        for (var i = 0; i < stimuli.length; ++i) {
            var stimulus = stimulusAt(i)
            if (stimulus)
                stimulus.scale = Qt.binding(function() { return presenter.fit })
        }
    }
}
