import QtQuick 2.1
import QtMultimedia 5.0

// Says before Start that sounds will not be heard. Without an audio device or sound
// server a game plays on silently and its data file looks like any other, so the
// researcher has to learn it here. A sound effect on one of the game's own sounds is
// the probe: an error, or no readiness within `patience`, means no working output.
Text {
    id: warning

    // One of the game's sounds.
    property url source
    // False while nothing on screen depends on sound (e.g. a condition without sound).
    property bool needed: true
    // What is watched: anything with a SoundEffect's `status`. Tests put stand-ins here.
    property var probe: probeEffect
    property int patience: 2000
    // Known to play: anything short of that (still loading, or failed) is no sound yet.
    readonly property bool soundWorks: probe !== null && probe.status === SoundEffect.Ready
    readonly property bool soundFails: probe !== null && probe.status !== SoundEffect.Null
                                       && (probe.status === SoundEffect.Error
                                           || (probe.status !== SoundEffect.Ready && patienceTimer.ranOut))

    visible: needed && soundFails
    wrapMode: Text.WordWrap
    textFormat: Text.StyledText
    color: "#B00020"
    font.pointSize: visuals.smallFontSize
    renderType: visuals.textRenderType
    text: qsTr("<b>No sound output.</b> The child will not hear the game's sounds.")

    Visuals {
        id: visuals
    }

    SoundEffect {
        id: probeEffect

        source: warning.source
    }

    Timer {
        id: patienceTimer

        property bool ranOut: false

        interval: warning.patience
        running: true
        onTriggered: ranOut = true
    }
}
