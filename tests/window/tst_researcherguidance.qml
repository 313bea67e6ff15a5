import QtQuick 2.1
import QtTest 1.2
import "../support/qml"

// What the window tells the researcher, at the smallest window and at the initial
// one: labels drawn whole, a Save button that stays where it was, where a new data
// folder applies, and how to stop a game.
MainWindowTestCase {
    id: testCase

    name: "ResearcherGuidance"

    function init() {
        testSupport.clearSettings()
        clearParticipants()
    }

    function cleanup() {
        closeWindow()
        shellInterface.stopSession()
    }

    function sizes_data() {
        return [ { tag: "800x600", width: 800, height: 600 },
                 { tag: "1024x710", width: 1024, height: 710 } ]
    }

    // The text needs no more width than its box gives it (a wrapped text: once
    // wrapped), and the box lies inside `container`.
    function verifyFits(text, container, what) {
        verify(text.visible, what + " is not shown")
        var needed = text.wrapMode !== undefined && text.wrapMode !== Text.NoWrap
                ? text.contentWidth : text.implicitWidth
        verify(needed <= text.width + 0.01, what + " needs " + needed + " but has " + text.width)
        var topLeft = text.mapToItem(container, 0, 0)
        verify(topLeft.x >= 0 && topLeft.x + text.width <= container.width + 0.01,
               what + " sticks out sideways: x " + topLeft.x + ", width " + text.width
               + " in " + container.width)
        verify(topLeft.y >= 0 && topLeft.y + text.height <= container.height + 0.01,
               what + " sticks out vertically: y " + topLeft.y + ", height " + text.height
               + " in " + container.height)
    }

    function openEditor(data) {
        openWindow(data.width, data.height)
        compare(window.width, data.width)
        compare(window.height, data.height)
        mouseClick(part("addButton"))
        tryVerify(function() { return rightPaneItem() && rightPaneItem().objectName === "participantEditor" })
        waitForRendering(rootItem())
        return rightPaneItem()
    }

    function test_editorLabelsFit_data() {
        return sizes_data()
    }

    // Each label is checked while its field has the focus, when it is drawn in bold.
    function test_editorLabelsFit(data) {
        var editor = openEditor(data)
        var bands = [ ["userIdBand", "userIdField"], ["flagsBand", "flagsField"],
                      ["birthDateBand", "birthDateField"], ["genderBand", "maleButton"],
                      ["handednessBand", "rightButton"] ]
        var pane = part("rightPane")
        for (var i = 0; i < bands.length; ++i) {
            var band = part(bands[i][0], editor)
            var label = part("label", band)
            verifyFits(label, pane, bands[i][0] + " label")
            // Its control starts right of it, covering nothing of it.
            var control = part(bands[i][1], editor)
            verify(control.mapToItem(band, 0, 0).x >= label.x + label.width,
                   bands[i][0] + ": the control lies over the label")
            mouseClick(control)
            verify(band.activeFocus, bands[i][0] + " did not take the focus")
            verify(label.font.bold)
            verifyFits(label, pane, bands[i][0] + " label in bold")
        }
        verifyFits(part("saveButton", editor), pane, "the Save button")
    }

    function test_saveStaysWhereItIs_data() {
        return sizes_data()
    }

    // Hints that appear or grow, in red or not, never move Save.
    function test_saveStaysWhereItIs(data) {
        var editor = openEditor(data)
        var save = part("saveButton", editor)
        var before = save.mapToItem(null, 0, 0)
        function verifySaveInPlace(step) {
            waitForRendering(rootItem())
            var now = save.mapToItem(null, 0, 0)
            compare(now.x, before.x, step)
            compare(now.y, before.y, step)
        }

        mouseClick(part("flagsField", editor))
        typeText("CG,")
        var flagsHint = part("hint", part("flagsBand", editor))
        verify(flagsHint.visible)
        compare(String(flagsHint.color), "#b00000")
        verifySaveInPlace("red Flags warning")

        retype(part("birthDateField", editor), "2019-02-31")
        verify(part("hint", part("birthDateBand", editor)).text.indexOf("not a date on the calendar") > 0)
        verifySaveInPlace("birth date refusal")
        retype(part("birthDateField", editor), "")
        verifySaveInPlace("birth date format hint")

        retype(part("userIdField", editor), "")
        verifySaveInPlace("user ID refusal")

        // A refused Save shows its reason beside the button, not above it.
        mouseClick(save)
        verify(part("saveMessage", editor).visible)
        verifySaveInPlace("refused Save")
    }

    function test_animalSoundsTitleFits_data() {
        return sizes_data()
    }

    function test_animalSoundsTitleFits(data) {
        openWindow(data.width, data.height)
        stackView().push(Qt.resolvedUrl("qrc:/qml/games/animalsounds.qml"))
        waitForStack(2)
        var page = stackView().currentItem
        var title = part("animalSoundsTitle", page)
        verifyFits(title, page, "the Animal Sounds title")
        verify(title.font.pointSize >= 20, "the title shrank to " + title.font.pointSize)
        verifyFits(part("closeButton", page), page, "the Close button")
        verifyFits(part("animalField", page), page, "the animals")
        mouseClick(part("closeButton", page))
        waitForStack(1)
    }

    function test_settingsSayWhenANewDataFolderApplies() {
        openWindow(800, 600)
        mouseClick(part("settingsButton"))
        waitForStack(2)
        var note = part("dataFolderNote", stackView().currentItem)
        verify(note.text.indexOf("A new data folder applies from the next participant selected") === 0, note.text)
        verifyFits(note, stackView().currentItem, "the data folder note")
        mouseClick(part("cancelButton", window.toolBar))
        waitForStack(1)
    }

    function test_helpSaysHowToStopAGame() {
        openWindow(800, 600)
        mouseClick(part("helpButton"))
        waitForStack(2)
        var text = part("helpText", stackView().currentItem)
        verify(text.text.indexOf("Researcher: double-tap the bottom-right corner to stop the game.") > 0, text.text)
        mouseClick(part("backButton", window.toolBar))
        waitForStack(1)
    }
}
