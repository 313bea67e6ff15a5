import QtQuick 2.1
import QtMultimedia 5.0
import QtTest 1.2
import "qrc:/qml/components"

// The warning that a game's sounds will not be heard: an error, or a sound that never
// becomes ready, shows it; a sound that plays does not.
TestCase {
    id: testCase

    name: "SoundWarning"
    when: windowShown
    // A TestCase is hidden by default, and so would be every warning in it.
    visible: true
    width: 400
    height: 300

    Component {
        id: warningComponent

        SoundWarning {
            width: 200
            patience: 300
        }
    }

    Component {
        id: standInComponent

        QtObject {
            property int status: SoundEffect.Loading
        }
    }

    SoundEffect {
        id: brokenSound

        source: "qrc:/cpt/sounds/no-such-animal.wav"
    }

    function test_soundThatReportsAnError() {
        var warning = createTemporaryObject(warningComponent, testCase, { probe: brokenSound })
        tryCompare(brokenSound, "status", SoundEffect.Error)
        // At once, without waiting for the patience to run out.
        verify(warning.visible)
        warning.needed = false
        verify(!warning.visible)
    }

    function test_readinessDecides_data() {
        return [
            { tag: "ready at once", status: SoundEffect.Ready, warns: false },
            { tag: "never ready", status: SoundEffect.Loading, warns: true },
            { tag: "nothing to check", status: SoundEffect.Null, warns: false }
        ]
    }

    function test_readinessDecides(data) {
        var standIn = createTemporaryObject(standInComponent, testCase, { status: data.status })
        var warning = createTemporaryObject(warningComponent, testCase, { probe: standIn })
        verify(!warning.visible, "no verdict before the patience has run out")
        wait(500)
        compare(warning.visible, data.warns)
    }

    function test_soundBecomingReadyLateClearsTheWarning() {
        var standIn = createTemporaryObject(standInComponent, testCase)
        var warning = createTemporaryObject(warningComponent, testCase, { probe: standIn })
        tryCompare(warning, "visible", true, 2000)
        standIn.status = SoundEffect.Ready
        verify(!warning.visible)
    }
}
