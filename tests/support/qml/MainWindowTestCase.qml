import QtQuick 2.1
import QtTest 1.2

// Opens the real main window on the test's temporary database, settings and data
// folder, finds its parts by object name, pushes game scenes on its stack the way the
// game list does, and reads back what a game wrote.
TestCase {
    id: testCase

    property var window: null

    // The window sizes itself to the screen's free area; unless a test names one, it is
    // that of a 1280 x 1024 screen, on which it opens at 1024 x 710.
    function openWindow(width, height, availableArea) {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, {
            "availableArea": availableArea ? availableArea : Qt.size(1280, 1024)
        })
        verify(window, "the main window was not created")
        if (width) {
            window.width = width
            window.height = height
        }
        window.requestActivate()
        tryCompare(window, "active", true)
        waitForRendering(rootItem())
        return window
    }

    // For game tests: a clean settings store and data folder, the window, and a session
    // for the first participant (added when the table is empty) whose game data files
    // land in that folder.
    function openGameWindow(width, height) {
        testSupport.clearSettings()
        testSupport.removeAll(settings.dataFolder)
        openWindow(width, height)
        // Sessions start only for a participant in the table.
        userModel.refresh()
        if (userModel.rowCount() === 0) {
            verify(userModel.addUser())
            userModel.refresh()
        }
        shellInterface.startSession(userModel.data(userModel.index(0, 0), 257))
        verify(shellInterface.activeUserID > 0, "no session started")
        return window
    }

    function closeWindow() {
        if (!window)
            return
        window.close()
        window.destroy()
        window = null
        wait(0)
    }

    // Leaves no session folder or data file behind for the tests that follow.
    function closeGameWindow() {
        closeWindow()
        shellInterface.stopSession()
        testSupport.removeAll(settings.dataFolder)
    }

    // Runs `action` once the frame being prepared has reached the screen: a touch or key
    // before that comes before the child could see the picture, and answers nothing.
    function whenShown(action) {
        var shown = function() {
            window.frameSwapped.disconnect(shown)
            Qt.callLater(action)
        }
        window.frameSwapped.connect(shown)
    }

    // The researcher's two taps on `item` (at its centre): the first arms it, the second,
    // after a pause no flood of touches leaves, triggers it.
    function researcherTaps(item) {
        mouseClick(item)
        wait(600)
        mouseClick(item)
    }

    // The same on a corner of `item`, "bottomRight" or "bottomLeft", looked up at each tap:
    // the window may still be growing to full screen.
    function researcherCornerTaps(item, corner) {
        for (var i = 0; i < 2; ++i) {
            if (i > 0)
                wait(600)
            mouseClick(item, corner === "bottomLeft" ? 25 : item.width - 25, item.height - 25)
        }
    }

    function rootItem() {
        var item = window.contentItem
        while (item.parent)
            item = item.parent
        return item
    }

    function findIn(parent, name) {
        if (!parent || parent.children === undefined)
            return null
        for (var i = 0; i < parent.children.length; ++i) {
            if (parent.children[i].objectName === name)
                return parent.children[i]
        }
        for (i = 0; i < parent.children.length; ++i) {
            var found = findIn(parent.children[i], name)
            if (found)
                return found
        }
        return null
    }

    // The named item below `parent` (the whole window when omitted); fails when absent.
    function part(name, parent) {
        var found = findIn(parent ? parent : rootItem(), name)
        verify(found, "no item named " + name)
        return found
    }

    function clearParticipants() {
        userModel.refresh()
        while (userModel.rowCount() > 0) {
            verify(userModel.removeRow(0))
            userModel.refresh()
        }
    }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // Clicks a text field, selects what it holds and types over it.
    function retype(field, text) {
        mouseClick(field)
        verify(field.activeFocus, "the field did not take the keyboard focus")
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Delete)
        typeText(text)
    }

    function stackView() {
        return part("stackView")
    }

    function waitForStack(depth) {
        tryCompare(stackView(), "depth", depth)
        tryCompare(stackView(), "busy", false)
        waitForRendering(rootItem())
    }

    function rightPaneItem() {
        return part("rightPaneLoader").item
    }

    // The live delegate of participant row `index` (rows of a reset model may linger
    // until they are deleted, hidden).
    function row(index) {
        var listView = part("participantListView")
        listView.forceLayout()
        var rows = listView.contentItem.children
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].objectName === "participantRow_" + index && rows[i].visible)
                return rows[i]
        }
        fail("no participant row " + index)
    }

    function rowTitle(index) {
        return part("participantTitle", row(index)).text
    }

    function statusText() {
        return part("statusText", window.statusBar).text
    }

    // Pushes games/<gameid>.qml and waits until it is the active screen.
    function openGame(gameid) {
        window.startGame(gameid)
        waitForStack(2)
        var game = stackView().currentItem
        compare(game.screenName, "games/" + gameid + ".qml")
        return game
    }

    // Clicks a full-screen dialog once it has faded in (earlier clicks are ignored).
    function dismiss(dialog) {
        tryCompare(dialog, "opacity", 1)
        mouseClick(dialog)
    }

    // The game data files written in this test's data folder.
    function dataFiles(gameid) {
        var files = testSupport.filesBelow(settings.dataFolder)
        return files.filter(function(path) {
            return path.substring(path.lastIndexOf("/") + 1).indexOf(gameid + " ") === 0
        })
    }

    function readLines(path) {
        var lines = testSupport.readFile(path).split("\n")
        if (lines.length > 0 && lines[lines.length - 1] === "")
            lines.pop()
        return lines
    }

    // The record lines between the column line and the end.
    function recordLines(lines) {
        var marker = lines.indexOf("***DATA***")
        verify(marker >= 0, "no data marker")
        return lines.slice(marker + 2)
    }

    // Where a text's glyphs are drawn, which may be narrower than its box or, for a
    // text that neither wraps nor is clipped, wider.
    function paintedRect(text) {
        var w = text.contentWidth
        var h = text.contentHeight
        var x = 0
        var y = 0
        if (text.horizontalAlignment === Text.AlignRight)
            x = text.width - w
        else if (text.horizontalAlignment === Text.AlignHCenter)
            x = (text.width - w) / 2
        if (text.verticalAlignment === Text.AlignBottom)
            y = text.height - h
        else if (text.verticalAlignment === Text.AlignVCenter)
            y = (text.height - h) / 2
        var topLeft = text.mapToItem(null, x, y)
        var bottomRight = text.mapToItem(null, x + w, y + h)
        return {
            x: Math.min(topLeft.x, bottomRight.x), y: Math.min(topLeft.y, bottomRight.y),
            width: Math.abs(bottomRight.x - topLeft.x), height: Math.abs(bottomRight.y - topLeft.y)
        }
    }

    when: windowShown
}
