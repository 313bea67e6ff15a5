import QtQuick 2.1

// Go or No Go: a dog or a koala in one of the corners of the central rectangle. A touch
// only hides the picture; the clock runs on. The pictures are drawn at twice their
// original size unless the compatibility setting asks for the old look.
StimulusPresenter {
    id: presenter

    property bool compatibilityMode: settings.compatibilityMode
    readonly property int sizeFactor: compatibilityMode ? 1 : 2

    onlyHideStimOnClick: true
    stimuli: [
        { identifier: "dog", picture: "qrc:/gng/images/gng_dog.svg",
          width: 112 * sizeFactor, height: 150 * sizeFactor },
        { identifier: "koala", picture: "qrc:/gng/images/gng_koala.svg",
          width: 92 * sizeFactor, height: 150 * sizeFactor }
    ]
}
