import QtQuick 2.1
import QtTest 1.2
import "../support/qml"

// The Settings screen writes only on Save, and only what differs from the store.
MainWindowTestCase {
    id: testCase

    readonly property string storeFile: testSupport.rootPath() + "/config/Vuzizudiv/Zuvuzizov.conf"

    name: "SettingsScreen"

    function init() {
        testSupport.clearSettings()
        openWindow()
    }

    function cleanup() {
        closeWindow()
        testSupport.clearSettings()
    }

    // What the store holds on disk once pending writes are flushed.
    function storedText() {
        wait(50)
        return testSupport.readFile(storeFile)
    }

    function openSettingsScreen() {
        mouseClick(part("settingsButton"))
        waitForStack(2)
        var screen = stackView().currentItem
        compare(window.toolBar.title, "Settings")
        tryCompare(window.statusBar, "height", 0)
        tryCompare(window.toolBar, "height", window.toolBar.barHeight)
        return screen
    }

    function test_saveOnFreshStoreWritesNothing() {
        var screen = openSettingsScreen()
        compare(part("dataFolderField", screen).text, settings.dataFolder)
        verify(part("fullscreenCheck", screen).checked)
        verify(!part("compatibilityCheck", screen).checked)
        mouseClick(part("saveButton", window.toolBar))
        waitForStack(1)
        var text = storedText()
        verify(text.indexOf("dataFolder") < 0, text)
        verify(text.indexOf("fullscreenGames") < 0, text)
        verify(text.indexOf("compatibilityMode") < 0, text)
    }

    // The explanation stands right under its check box and wraps within the screen,
    // also in the smallest window.
    function test_compatibilityNoteSitsUnderItsCheckBox() {
        closeWindow()
        openWindow(800, 560)
        var screen = openSettingsScreen()
        var check = part("compatibilityCheck", screen)
        var note = part("compatibilityNote", screen)
        verify(note.visible)
        var checkBottom = check.mapToItem(screen, 0, check.height).y
        var noteTop = note.mapToItem(screen, 0, 0).y
        verify(noteTop >= checkBottom && noteTop <= checkBottom + 16, noteTop + " vs " + checkBottom)
        var left = note.mapToItem(screen, 0, 0).x
        verify(left >= 0 && left + note.width <= screen.width)
        verify(note.contentWidth <= note.width + 1, note.contentWidth + " > " + note.width)
        verify(note.mapToItem(screen, 0, note.height).y <= screen.height)
        verify(note.lineCount > 1, "the text was expected to wrap in half of an 800 wide window")
    }

    function test_saveWritesChangedValues() {
        var screen = openSettingsScreen()
        mouseClick(part("compatibilityCheck", screen))
        mouseClick(part("fullscreenCheck", screen))
        screen.folderChosen("file:///srv/studies/Wave%202")
        compare(part("dataFolderField", screen).text, "/srv/studies/Wave 2")
        mouseClick(part("saveButton", window.toolBar))
        waitForStack(1)
        compare(settings.dataFolder, "/srv/studies/Wave 2")
        compare(settings.fullscreenGames, false)
        compare(settings.compatibilityMode, true)
        var text = storedText()
        verify(text.indexOf("dataFolder=/srv/studies/Wave 2") >= 0, text)
        verify(text.indexOf("compatibilityMode=true") >= 0, text)
        verify(text.indexOf("fullscreenGames=false") >= 0, text)
    }

    // Private by default; the researcher opts in to group-readable data here.
    function test_groupReadableDataIsOptIn() {
        var screen = openSettingsScreen()
        var check = part("groupReadableCheck", screen)
        verify(!check.checked)
        verify(check.mapToItem(screen, 0, check.height).y <= screen.height)
        mouseClick(check)
        mouseClick(part("saveButton", window.toolBar))
        waitForStack(1)
        compare(settings.groupReadableData, true)
        var text = storedText()
        verify(text.indexOf("groupReadableData=true") >= 0, text)
        settings.clearValue("groupReadableData")
    }

    function test_cancelWritesNothing() {
        var screen = openSettingsScreen()
        mouseClick(part("compatibilityCheck", screen))
        mouseClick(part("fullscreenCheck", screen))
        screen.folderChosen("file:///srv/elsewhere")
        mouseClick(part("cancelButton", window.toolBar))
        waitForStack(1)
        compare(settings.fullscreenGames, true)
        compare(settings.compatibilityMode, false)
        verify(settings.dataFolder !== "/srv/elsewhere")
        var text = storedText()
        verify(text.indexOf("dataFolder") < 0, text)
        verify(text.indexOf("fullscreenGames") < 0, text)
        verify(text.indexOf("compatibilityMode") < 0, text)
    }

    function test_returningRestoresTheShellBars() {
        openSettingsScreen()
        mouseClick(part("cancelButton", window.toolBar))
        waitForStack(1)
        tryCompare(window.toolBar, "height", 0)
        tryCompare(window.statusBar, "height", window.statusBar.barHeight)
        verify(part("processDataButton", window.statusBar))
        verify(part("settingsButton", window.statusBar))
        verify(part("helpButton", window.statusBar))
        compare(window.toolBar.leftControl, null)
    }
}
