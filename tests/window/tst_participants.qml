import QtQuick 2.1
import QtTest 1.2
import "../support/qml"

// The participant pane and editor in the real window, on the real participant table.
MainWindowTestCase {
    id: testCase

    name: "Participants"

    function init() {
        testSupport.clearSettings()
        clearParticipants()
        testSupport.removeAll(settings.dataFolder)
        openWindow()
    }

    function cleanup() {
        closeWindow()
        shellInterface.stopSession()
    }

    function addParticipant() {
        mouseClick(part("addButton"))
        tryVerify(function() { return rightPaneItem() && rightPaneItem().objectName === "participantEditor" })
        return rightPaneItem()
    }

    function leaveEditMode() {
        mouseClick(part("doneButton"))
        compare(part("participantList").editMode, false)
        compare(part("participantList").currentIndex, -1)
        compare(rightPaneItem().objectName, "welcomeInstruction")
        compare(statusText(), "Select participant or add new")
    }

    function sessionFolders() {
        return testSupport.foldersIn(settings.dataFolder)
    }

    // What the table holds, newest first: "userid|birthdate|gender|handedness|flags".
    function storedRows() {
        userModel.refresh()
        var rows = []
        for (var r = 0; r < userModel.rowCount(); ++r) {
            var cells = []
            for (var role = 258; role <= 262; ++role) {
                var value = userModel.data(userModel.index(r, 0), role)
                cells.push(value === null || value === undefined ? "" : String(value))
            }
            rows.push(cells.join("|"))
        }
        return rows
    }

    function typeParticipant(editor, userId, flags, birthDate) {
        retype(part("userIdField", editor), userId)
        retype(part("flagsField", editor), flags)
        retype(part("birthDateField", editor), birthDate)
        mouseClick(part("femaleButton", editor))
        mouseClick(part("leftButton", editor))
    }

    function test_addOnEmptyTableCreatesUserOneAndEditsIt() {
        var list = part("participantList")
        compare(list.count, 0)
        var editor = addParticipant()

        compare(list.count, 1)
        compare(list.editMode, true)
        compare(list.currentIndex, 0)
        compare(rowTitle(0), "1 ")
        compare(editor.editingExisting, true)
        compare(Number(editor.modelData.userid), 1)
        var userIdField = part("userIdField", editor)
        compare(userIdField.text, "1")
        verify(userIdField.activeFocus, "the user ID field should have the focus")
        compare(part("flagsField", editor).text, "")
        compare(part("birthDateField", editor).text, "")
        verify(!part("maleButton", editor).checked && !part("femaleButton", editor).checked)
        compare(statusText(), "Select participant to edit")

        // The next one gets the next free number and goes to the top.
        addParticipant()
        compare(list.count, 2)
        compare(rowTitle(0), "2 ")
        compare(rowTitle(1), "1 ")
    }

    function test_savedFieldsShowAfterRefresh() {
        var editor = addParticipant()
        retype(part("userIdField", editor), "42")
        retype(part("flagsField", editor), "CG")
        retype(part("birthDateField", editor), "2003-01-08")
        mouseClick(part("femaleButton", editor))
        mouseClick(part("leftButton", editor))
        mouseClick(part("saveButton", editor))

        var list = part("participantList")
        compare(list.currentIndex, -1)
        compare(rightPaneItem(), null)
        compare(list.count, 1)
        compare(rowTitle(0), "42 CG")
        compare(part("participantBirthDate", row(0)).text, "Birth Date: 2003-01-08")
        verify(part("participantBirthDate", row(0)).visible)

        // Opened again, the editor shows what was stored.
        mouseClick(part("rowArea", row(0)))
        editor = rightPaneItem()
        compare(editor.objectName, "participantEditor")
        compare(part("userIdField", editor).text, "42")
        compare(part("flagsField", editor).text, "CG")
        compare(part("birthDateField", editor).text, "2003-01-08")
        verify(part("femaleButton", editor).checked)
        verify(!part("maleButton", editor).checked)
        verify(part("leftButton", editor).checked)

        // The stored user ID is a number: the session folder carries it.
        leaveEditMode()
        mouseClick(part("rowArea", row(0)))
        var folders = sessionFolders()
        compare(folders.length, 1)
        verify(/ UID-42$/.test(folders[0]), folders[0])
    }

    // Add twice in a row, or Add with the newest row open: the editor shows the new
    // row and Save stores what was typed into it.
    function test_addAgainEditsTheNewRow_data() {
        return [ { tag: "add twice", selectNewest: false },
                 { tag: "select the newest, then add", selectNewest: true } ]
    }

    function test_addAgainEditsTheNewRow(data) {
        var editor = addParticipant()
        if (data.selectNewest) {
            mouseClick(part("saveButton", editor))
            compare(part("participantList").currentIndex, -1)
            mouseClick(part("rowArea", row(0)))
            compare(part("participantList").currentIndex, 0)
        }
        editor = addParticipant()
        compare(part("participantList").count, 2)
        compare(part("participantList").currentIndex, 0)
        compare(part("userIdField", editor).text, "2")
        compare(editor.participantKey, Number(userModel.data(userModel.index(0, 0), 257)))

        typeParticipant(editor, "150", "CG", "2003-01-08")
        mouseClick(part("saveButton", editor))
        compare(part("participantList").currentIndex, -1)
        compare(storedRows(), ["150|2003-01-08|f|l|CG", "1||||"])
        compare(rowTitle(0), "150 CG")
    }

    function test_birthDatesSaveRefuses_data() {
        var nextYear = new Date().getFullYear() + 1
        return [
            { tag: "not on the calendar", birth: "2019-02-31",
              reason: "2019-02-31 is not a date on the calendar" },
            { tag: "in the future", birth: nextYear + "-01-01",
              reason: nextYear + "-01-01 lies in the future" },
            { tag: "incomplete", birth: "2003-01", reason: "as yyyy-mm-dd" }
        ]
    }

    // The birth date would be dropped from every data file, or be wrong: Save stores
    // nothing, the field takes the focus and its hint, like the message, says why.
    function test_birthDatesSaveRefuses(data) {
        var editor = addParticipant()
        retype(part("flagsField", editor), "typed")
        retype(part("birthDateField", editor), data.birth)
        var hint = part("hint", part("birthDateBand", editor))
        verify(hint.text.indexOf(data.reason) >= 0, hint.text)
        mouseClick(part("userIdField", editor))
        mouseClick(part("saveButton", editor))

        compare(rightPaneItem(), editor)
        compare(part("participantList").currentIndex, 0)
        verify(part("birthDateBand", editor).activeFocus)
        verify(hint.visible)
        compare(String(hint.color), "#b00000")
        var message = part("saveMessage", editor)
        verify(message.visible)
        verify(message.text.indexOf(data.reason) >= 0, message.text)
        compare(storedRows(), ["1||||"])

        // Mended, it saves; an empty birth date is fine too. The refusal goes with the edit.
        retype(part("birthDateField", editor), "")
        verify(!message.visible)
        mouseClick(part("saveButton", editor))
        compare(part("participantList").currentIndex, -1)
        compare(storedRows(), ["1||||typed"])
    }

    function test_emptyUserIdSaveRefuses_data() {
        return [ { tag: "empty", typed: "", reason: "Enter a User ID" },
                 { tag: "zero", typed: "0", reason: "whole number from 1 to 2147483647" } ]
    }

    function test_emptyUserIdSaveRefuses(data) {
        var editor = addParticipant()
        retype(part("userIdField", editor), data.typed)
        retype(part("flagsField", editor), "typed")
        mouseClick(part("saveButton", editor))
        compare(rightPaneItem(), editor)
        verify(part("userIdBand", editor).activeFocus)
        var hint = part("hint", part("userIdBand", editor))
        verify(hint.visible)
        verify(hint.text.indexOf(data.reason) >= 0, hint.text)
        verify(part("saveMessage", editor).text.indexOf(data.reason) >= 0)
        compare(storedRows(), ["1||||"])
        compare(rowTitle(0), "1 ")
    }

    function test_savingWithoutGenderStoresNone() {
        var editor = addParticipant()
        mouseClick(part("saveButton", editor))
        mouseClick(part("rowArea", row(0)))
        editor = rightPaneItem()
        verify(!part("maleButton", editor).checked)
        verify(!part("femaleButton", editor).checked)
        compare(editor.modelData.gender, "")
        compare(editor.modelData.handedness, "")
        // No birth date: only the first line.
        verify(!part("participantBirthDate", row(0)).visible)
    }

    function test_deleteNeedsIconThenDelete() {
        addParticipant()
        addParticipant()
        var list = part("participantList")
        compare(list.count, 2)

        // The icon alone deletes nothing; the row then takes the confirmation back.
        mouseClick(part("deleteIconArea", row(0)))
        tryCompare(row(0), "state", "deleteConfirm")
        tryVerify(function() { return part("deleteButton", row(0)).width > 40 })
        mouseClick(part("rowArea", row(0)))
        tryCompare(row(0), "state", "editing")
        tryCompare(part("deleteButton", row(0)), "width", 0)
        compare(list.count, 2)
        compare(userModel.rowCount(), 2)

        // Icon, then Delete: the participant shown in that row goes.
        mouseClick(part("deleteIconArea", row(0)))
        tryCompare(part("deleteButton", row(0)), "width", part("deleteButton", row(0)).naturalWidth)
        mouseClick(part("deleteButton", row(0)))
        compare(list.count, 1)
        compare(userModel.rowCount(), 1)
        compare(rowTitle(0), "1 ")
        compare(list.currentIndex, -1)
        compare(row(0).state, "editing")
    }

    function test_deleteControlsHiddenOutsideEditMode() {
        addParticipant()
        leaveEditMode()
        compare(row(0).state, "")
        tryCompare(part("deleteButton", row(0)), "visible", false)
        tryCompare(part("deleteIconArea", row(0)), "enabled", false)
    }

    function test_selectionStartsAndEndsSessions() {
        addParticipant()
        addParticipant()
        leaveEditMode()
        compare(statusText(), "Select participant or add new")
        compare(sessionFolders().length, 0)
        var spy = createTemporaryObject(spyComponent, testCase)

        mouseClick(part("rowArea", row(1)))
        compare(shellInterface.activeUserID, 1)
        compare(spy.count, 1)
        var first = sessionFolders()
        compare(first.length, 1)
        verify(/ UID-1$/.test(first[0]), first[0])
        compare(rightPaneItem().objectName, "gameList")
        compare(statusText(), "Select game to start")
        verify(!part("folderProblemText", rightPaneItem()).visible)

        // The same row again: nothing new.
        mouseClick(part("rowArea", row(1)))
        compare(spy.count, 1)
        compare(sessionFolders(), first)

        // Another participant: the first (empty) session folder goes.
        mouseClick(part("rowArea", row(0)))
        compare(shellInterface.activeUserID, 2)
        compare(spy.count, 2)
        var second = sessionFolders()
        compare(second.length, 1)
        verify(/ UID-2$/.test(second[0]), second[0])
        verify(!testSupport.exists(first[0]))
        // A spy left connected would hear the next test's selections after it is gone.
        spy.target = null
    }

    // A data folder that cannot take files is told when the participant is selected,
    // naming the folder, not first when a game starts.
    function test_unusableDataFolderToldOnSelection() {
        addParticipant()
        leaveEditMode()
        var blocker = testSupport.rootPath() + "/not-a-folder"
        verify(testSupport.writeFile(blocker, "a file where the data folder should be"))
        settings.dataFolder = blocker + "/study"
        mouseClick(part("rowArea", row(0)))
        compare(shellInterface.activeUserID, 1)
        compare(rightPaneItem().objectName, "gameList")
        var note = part("folderProblemText", rightPaneItem())
        verify(note.visible)
        verify(note.text.indexOf(blocker) >= 0, note.text)
        verify(note.text.indexOf("is a file, not a folder") >= 0, note.text)
        testSupport.removeAll(blocker)
    }

    function test_editModeSelectionStartsNoSession() {
        addParticipant()
        part("participantList").clearSelection()
        mouseClick(part("rowArea", row(0)))
        compare(rightPaneItem().objectName, "participantEditor")
        compare(sessionFolders().length, 0)
        compare(shellInterface.activeUserID, 0)
    }

    function test_ageHint_data() {
        return [
            { tag: "day before the tenth birthday", birth: "2003-01-08", today: new Date(2013, 0, 7), hint: "Age: 9" },
            { tag: "tenth birthday", birth: "2003-01-08", today: new Date(2013, 0, 8), hint: "Age: 10" },
            { tag: "month before the birthday month", birth: "2003-02-01", today: new Date(2013, 0, 31), hint: "Age: 9" },
            { tag: "born today", birth: "2013-01-08", today: new Date(2013, 0, 8), hint: "Age: 0" },
            { tag: "born tomorrow", birth: "2013-01-09", today: new Date(2013, 0, 8), hint: "Age: Invalid date" },
            { tag: "incomplete", birth: "2003-01", today: new Date(2013, 0, 8),
              hint: "Enter the birth date as yyyy-mm-dd, for example 2003-01-08." },
            { tag: "empty", birth: "", today: new Date(2013, 0, 8),
              hint: "Enter the participant's birth date in the format yyyy-mm-dd.  For example January 8, 2003 is 2003-01-08." }
        ]
    }

    function test_ageHint(data) {
        var editor = addParticipant()
        editor.today = data.today
        var field = part("birthDateField", editor)
        var hint = part("hint", part("birthDateBand", editor))
        verify(!hint.visible, "the hint shows only while the field has the focus")
        retype(field, data.birth)
        verify(hint.visible)
        compare(hint.text, data.hint)
        compare(part("birthDateBand", editor).activeFocus, true)
    }

    function test_ageHintUsesTodayByDefault() {
        var editor = addParticipant()
        var now = new Date()
        // Born on the 1st of January ten years ago: ten from that day on, all year.
        retype(part("birthDateField", editor), (now.getFullYear() - 10) + "-01-01")
        compare(part("hint", part("birthDateBand", editor)).text, "Age: 10")
        retype(part("birthDateField", editor), (now.getFullYear() - 10) + "-12-31")
        var expected = now.getMonth() === 11 && now.getDate() === 31 ? 10 : 9
        compare(part("hint", part("birthDateBand", editor)).text, "Age: " + expected)
    }

    function test_flagsRefuseCommasAndLineBreaks() {
        var editor = addParticipant()
        var field = part("flagsField", editor)
        var hint = part("hint", part("flagsBand", editor))
        retype(field, "CG")
        verify(hint.visible)
        verify(hint.text.indexOf("cannot be used in Flags") < 0, hint.text)

        typeText(",")
        compare(field.text, "CG")
        verify(hint.text.indexOf("Commas, line breaks and control characters cannot be used in Flags") >= 0, hint.text)
        typeText("2")
        compare(field.text, "CG2")

        // Pasted text loses its commas, line breaks and control characters where they were.
        field.cursorPosition = 2
        field.insert(2, "a,b\nc\r\u0000d\t")
        compare(field.text, "CGabcd2")
        compare(field.cursorPosition, 6)

        // Other punctuation stays free text.
        retype(field, "G1; x-y/z")
        compare(field.text, "G1; x-y/z")

        mouseClick(part("saveButton", editor))
        compare(rowTitle(0), "1 G1; x-y/z")
    }

    // A spreadsheet would run such Flags as a formula: the editor refuses them with
    // the reason, and keeps old values with a leading minus and these characters inside.
    function test_flagsRefuseFormulas_data() {
        return [
            { tag: "equals", flags: "=1+2", refused: true },
            { tag: "plus", flags: "+SUM(A1:A9)", refused: true },
            { tag: "at", flags: "@SUM(A1)", refused: true },
            { tag: "minus", flags: "-", refused: false },
            { tag: "minus one", flags: "-1", refused: false },
            { tag: "inside", flags: "a=b+c@d", refused: false }
        ]
    }

    function test_flagsRefuseFormulas(data) {
        var editor = addParticipant()
        var field = part("flagsField", editor)
        var hint = part("hint", part("flagsBand", editor))
        retype(field, data.flags)
        compare(field.text, data.flags)
        var reason = "Flags cannot begin with =, + or @: a spreadsheet opening the summary files would run the value as a formula."
        compare(hint.text === reason, data.refused)
        mouseClick(part("saveButton", editor))
        if (data.refused) {
            compare(rightPaneItem(), editor)
            compare(part("saveMessage", editor).text, "Not saved: " + reason)
            verify(field.activeFocus)
            compare(storedRows(), ["1||||"])
            // Taking the first character away is enough.
            keyClick(Qt.Key_Home)
            keyClick(Qt.Key_Delete)
            mouseClick(part("saveButton", editor))
            compare(storedRows(), ["1||||" + data.flags.substring(1)])
        } else {
            compare(storedRows(), ["1||||" + data.flags])
        }
    }

    // The rule holds where values are stored, whoever stores them.
    function test_commaSetFromOutsideTheEditorIsRefused() {
        addParticipant()
        mouseClick(part("saveButton", rightPaneItem()))
        verify(!userModel.setData(userModel.index(0, 0), "A,B", 262))
        verify(userModel.failure.indexOf("cannot be used in Flags") >= 0, userModel.failure)
        verify(!userModel.commit())
        verify(!userModel.updateUser(Number(userModel.data(userModel.index(0, 0), 257)),
                                     { "flags": "A\u0000B" }))
        compare(storedRows(), ["1||||"])
    }

    Component {
        id: spyComponent

        SignalSpy {
            target: shellInterface
            signalName: "activeUserIDChanged"
        }
    }
}
