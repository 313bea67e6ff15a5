import QtQuick 2.1
import QtTest 1.2

// Opens the real main window with a session on the test's temporary folders, pushes a
// game scene on its stack the way the game list does, and reads back what the game
// wrote.
TestCase {
    id: testCase

    property var window: null

    function openWindow() {
        testSupport.clearSettings()
        testSupport.removeAll(settings.dataFolder)
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
        verify(window, "the main window was not created")
        window.requestActivate()
        tryCompare(window, "active", true)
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

    // Pushes games/<gameid>.qml and waits until it is the active screen.
    function openGame(gameid) {
        window.startGame(gameid)
        var stack = part("stackView", window.contentItem)
        tryCompare(stack, "depth", 2)
        tryCompare(stack, "busy", false)
        var game = stack.currentItem
        compare(game.screenName, "games/" + gameid + ".qml")
        return game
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

    function part(name, parent) {
        var found = findIn(parent, name)
        verify(found, "no item named " + name)
        return found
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

    when: windowShown
}
