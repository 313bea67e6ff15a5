import QtQuick 2.1

// Farm Animals: five animals at the centre, sheep first (the target). A touch only hides
// the animal; the clock runs on, so touching never changes when the next one comes.
StimulusPresenter {
    id: presenter

    onlyHideStimOnClick: true
    // Without pictures the child answers by touching anywhere.
    respondAnywhere: !visual

    Stimulus {
        identifier: "sheep"
        x: presenter.center.x
        y: presenter.center.y
        imageSource: presenter.visual ? "qrc:/cpt/images/sheep.png" : ""
        soundSource: presenter.auditory ? "qrc:/cpt/sounds/sheep.wav" : ""
        onPressed: presenter.handleMousePress()
    }

    Stimulus {
        identifier: "cat"
        x: presenter.center.x
        y: presenter.center.y
        imageSource: presenter.visual ? "qrc:/cpt/images/cat.png" : ""
        soundSource: presenter.auditory ? "qrc:/cpt/sounds/cat.wav" : ""
        onPressed: presenter.handleMousePress()
    }

    Stimulus {
        identifier: "dog"
        x: presenter.center.x
        y: presenter.center.y
        imageSource: presenter.visual ? "qrc:/cpt/images/dog.png" : ""
        soundSource: presenter.auditory ? "qrc:/cpt/sounds/dog.wav" : ""
        onPressed: presenter.handleMousePress()
    }

    Stimulus {
        identifier: "horse"
        x: presenter.center.x
        y: presenter.center.y
        imageSource: presenter.visual ? "qrc:/cpt/images/horse.png" : ""
        soundSource: presenter.auditory ? "qrc:/cpt/sounds/horse.wav" : ""
        onPressed: presenter.handleMousePress()
    }

    Stimulus {
        identifier: "cow"
        x: presenter.center.x
        y: presenter.center.y
        imageSource: presenter.visual ? "qrc:/cpt/images/cow.png" : ""
        soundSource: presenter.auditory ? "qrc:/cpt/sounds/cow.wav" : ""
        onPressed: presenter.handleMousePress()
    }
}
