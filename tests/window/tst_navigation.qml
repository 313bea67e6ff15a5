import QtQuick 2.1
import QtQuick.Window 2.2
import QtTest 1.2
import "../support/qml"

// The window itself: its size and title, the screen stack, Help, scenes that are
// not there, and the full-screen switch.
MainWindowTestCase {
    id: testCase

    name: "Navigation"

    function init() {
        testSupport.clearSettings()
        clearParticipants()
        openWindow()
    }

    function cleanup() {
        closeWindow()
        shellInterface.stopSession()
        testSupport.clearSettings()
    }

    function selectNewParticipant() {
        mouseClick(part("addButton"))
        mouseClick(part("doneButton"))
        mouseClick(part("rowArea", row(0)))
        tryVerify(function() { return rightPaneItem() && rightPaneItem().objectName === "gameList" })
        return rightPaneItem()
    }

    function test_windowFrame() {
        compare(window.title, "Zuvuzizov")
        compare(window.width, 1024)
        compare(window.height, 710)
        compare(window.minimumWidth, 800)
        compare(window.minimumHeight, 600)
        compare(window.toolBar.height, 0)
        compare(window.statusBar.height, window.statusBar.barHeight)
        compare(statusText(), "Select participant or add new")
        compare(rightPaneItem().objectName, "welcomeInstruction")
    }

    // The window opens within the free area of a small screen, with room for a title
    // bar, and never asks for a minimum that does not fit there.
    function test_openingSizeFitsTheScreen_data() {
        return [
            { tag: "1280x1024", area: Qt.size(1280, 1024), size: Qt.size(1024, 710), minimum: Qt.size(800, 600) },
            { tag: "1024x768 with task bar", area: Qt.size(1024, 728), size: Qt.size(1024, 688), minimum: Qt.size(800, 600) },
            { tag: "800x600", area: Qt.size(800, 600), size: Qt.size(800, 560), minimum: Qt.size(800, 560) },
            { tag: "800x600 with task bar", area: Qt.size(800, 570), size: Qt.size(800, 530), minimum: Qt.size(800, 530) }
        ]
    }

    function test_openingSizeFitsTheScreen(data) {
        closeWindow()
        openWindow(0, 0, data.area)
        compare(Qt.size(window.width, window.height), data.size)
        compare(Qt.size(window.minimumWidth, window.minimumHeight), data.minimum)
        compare(window.openingSize, data.size)
    }

    // A game that went full screen gives back the opening size, not the 1024 x 710 a
    // window manager may restore (here the size the window had before the game).
    function test_gameEndReturnsToTheOpeningSize() {
        closeWindow()
        openWindow(1024, 710, Qt.size(800, 600))
        settings.fullscreenGames = true
        window.showFullScreen()
        tryCompare(window, "visibility", Window.FullScreen)
        window.showNormal()
        tryVerify(function() { return window.visibility !== Window.FullScreen })
        tryCompare(window, "width", 800)
        tryCompare(window, "height", 560)
    }

    function test_gameListOffersEveryGame() {
        var gameList = selectNewParticipant()
        var listView = part("gameListView", gameList)
        compare(listView.count, 6)
        var ids = []
        for (var i = 0; i < listView.count; ++i)
            ids.push(listView.model.get(i).gameid)
        compare(ids, ["cpt", "stroop", "gonogo", "boxes", "monkeytowers", "londontowers"])
        compare(part("gameListToolBar", gameList).title, "Participant 1")
    }

    function test_missingSceneOpensNotAvailableAndComesBack() {
        selectNewParticipant()
        window.startGame("nosuchgame")
        waitForStack(2)
        var screen = stackView().currentItem
        compare(screen.screenName, "games/nosuchgame.qml")
        compare(screen.missingScene, "games/nosuchgame.qml")
        tryCompare(window.statusBar, "height", 0)
        mouseClick(part("notAvailableBackButton", screen))
        waitForStack(1)
        tryCompare(window.statusBar, "height", window.statusBar.barHeight)
        compare(window.toolBar.height, 0)
        // The participant stays selected.
        compare(part("participantList").currentIndex, 0)
        compare(rightPaneItem().objectName, "gameList")
        compare(shellInterface.activeUserID, 1)
    }

    function test_everyGameRowLeadsSomewhere_data() {
        return [
            { tag: "cpt" }, { tag: "stroop" }, { tag: "gonogo" }, { tag: "boxes" },
            { tag: "monkeytowers" }, { tag: "londontowers" }, { tag: "calibrate" }
        ]
    }

    function test_everyGameRowLeadsSomewhere(data) {
        var gameList = selectNewParticipant()
        if (data.tag === "calibrate") {
            mouseClick(part("calibrateButton", gameList))
        } else {
            var listView = part("gameListView", gameList)
            var index = ["cpt", "stroop", "gonogo", "boxes", "monkeytowers", "londontowers"].indexOf(data.tag)
            listView.positionViewAtIndex(index, ListView.Contain)
            listView.forceLayout()
            waitForRendering(listView)
            mouseClick(part("gameRow_" + data.tag, listView))
        }
        waitForStack(2)
        var screen = stackView().currentItem
        verify(screen)
        // Whether the scene exists yet or not, it is a screen named after the game.
        compare(screen.screenName, "games/" + data.tag + ".qml")
        stackView().pop()
        waitForStack(1)
        tryCompare(window.statusBar, "height", window.statusBar.barHeight)
    }

    function test_helpScreen() {
        mouseClick(part("helpButton"))
        waitForStack(2)
        compare(window.toolBar.title, "Help")
        tryCompare(window.statusBar, "height", 0)
        compare(window.toolBar.rightControl, null)
        var text = part("helpText", stackView().currentItem).text
        verify(text.indexOf("Open Documentation (PDF)") >= 0, text)
        verify(text.indexOf("Build: 243") >= 0, text)
        verify(text.indexOf("BUILD") < 0, text)
        mouseClick(part("backButton", window.toolBar))
        waitForStack(1)
        tryCompare(window.toolBar, "height", 0)
        tryCompare(window.statusBar, "height", window.statusBar.barHeight)
    }

    function test_fullScreenFollowsTheSetting() {
        settings.fullscreenGames = false
        window.showFullScreen()
        verify(window.visibility !== Window.FullScreen)
        settings.fullscreenGames = true
        window.showFullScreen()
        tryCompare(window, "visibility", Window.FullScreen)
        window.showNormal()
        tryVerify(function() { return window.visibility !== Window.FullScreen })
    }

    function test_closingTheWindowEndsTheSession() {
        selectNewParticipant()
        var folders = testSupport.foldersIn(settings.dataFolder)
        compare(folders.length, 1)
        window.close()
        verify(!testSupport.exists(folders[0]), "the empty session folder should be gone")
    }
}
