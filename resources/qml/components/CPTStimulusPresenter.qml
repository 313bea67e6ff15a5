import QtQuick 2.1

// Farm Animals: five animals at the centre, sheep first (the target). A touch only hides
// the animal; the clock runs on, so touching never changes when the next one comes.
StimulusPresenter {
    id: presenter

    onlyHideStimOnClick: true
    // Without pictures the child answers by touching anywhere.
    respondAnywhere: !visual

    stimuli: [
        { identifier: "sheep", picture: "qrc:/cpt/images/sheep.png", sound: "qrc:/cpt/sounds/sheep.wav" },
        { identifier: "cat", picture: "qrc:/cpt/images/cat.png", sound: "qrc:/cpt/sounds/cat.wav" },
        { identifier: "dog", picture: "qrc:/cpt/images/dog.png", sound: "qrc:/cpt/sounds/dog.wav" },
        { identifier: "horse", picture: "qrc:/cpt/images/horse.png", sound: "qrc:/cpt/sounds/horse.wav" },
        { identifier: "cow", picture: "qrc:/cpt/images/cow.png", sound: "qrc:/cpt/sounds/cow.wav" }
    ]
}
