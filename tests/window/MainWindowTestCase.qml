import QtQuick 2.1
import QtTest 1.2

// Opens the real main window on the test's temporary database and settings, and
// finds its parts by object name.
TestCase {
    id: testCase

    property var window: null

    function openWindow(width, height) {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null)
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

    function closeWindow() {
        if (!window)
            return
        window.close()
        window.destroy()
        window = null
        wait(0)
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

    when: windowShown
}
