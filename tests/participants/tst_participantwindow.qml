import QtQuick 2.1
import QtTest 1.2
import "../support/qml"

// The participant pane in the real window when the database is not on our side:
// locked by another program, read-only, of another layout, or changed by another copy.
MainWindowTestCase {
    id: testCase

    readonly property string locked: "the database is locked by another program"
    readonly property string readOnly: "the database is read-only"

    name: "ParticipantFaults"

    function init() {
        verify(databaseFaults.restore())
        testSupport.clearSettings()
        clearParticipants()
        testSupport.removeAll(settings.dataFolder)
    }

    function cleanup() {
        databaseFaults.unlock()
        closeWindow()
        shellInterface.stopSession()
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

    function keyOfRow(index) {
        return Number(userModel.data(userModel.index(index, 0), 257))
    }

    // Participants 3 and 12, as a researcher would have them.
    function addThreeAndTwelve() {
        verify(userModel.addUser())
        verify(userModel.addUser())
        userModel.refresh()
        verify(userModel.updateUser(keyOfRow(1), { "userid": 3, "flags": "first" }))
        verify(userModel.updateUser(keyOfRow(0), { "userid": 12, "flags": "second" }))
        compare(storedRows(), ["12||||second", "3||||first"])
    }

    function sessionFolders() {
        return testSupport.foldersIn(settings.dataFolder)
    }

    function bannerText() {
        var banner = part("participantBanner")
        return banner.visible ? part("participantBannerText", banner).text : ""
    }

    function openEditorOn(index) {
        mouseClick(part("editButton"))
        mouseClick(part("rowArea", row(index)))
        var editor = rightPaneItem()
        compare(editor.objectName, "participantEditor")
        return editor
    }

    function typeAndSave(editor) {
        retype(part("userIdField", editor), "150")
        retype(part("flagsField", editor), "new child")
        retype(part("birthDateField", editor), "2010-06-30")
        mouseClick(part("maleButton", editor))
        mouseClick(part("saveButton", editor))
    }

    // Another program holds the write lock: Add opens no editor, so nobody's record is
    // opened as "the new participant", and the window says why.
    function test_lockedAddOpensNoEditor() {
        addThreeAndTwelve()
        openWindow()
        verify(databaseFaults.lock())
        mouseClick(part("addButton"))
        var list = part("participantList")
        compare(list.editMode, true)
        compare(list.currentIndex, -1)
        compare(rightPaneItem().objectName, "welcomeInstruction")
        compare(bannerText(), "The new participant could not be added: " + locked)
        compare(list.count, 2)
        databaseFaults.unlock()
        compare(storedRows(), ["12||||second", "3||||first"])

        // Once the lock is gone, Add works and the message goes.
        mouseClick(part("addButton"))
        compare(rightPaneItem().objectName, "participantEditor")
        compare(part("userIdField", rightPaneItem()).text, "13")
        compare(bannerText(), "")
    }

    // The insert goes through but the list cannot be read again: the editor must not
    // open on row 0, which is still participant 12.
    function test_addWhoseRowCannotBeReadOpensNoEditor() {
        addThreeAndTwelve()
        openWindow()
        verify(databaseFaults.lock())
        mouseClick(part("addButton"))
        compare(bannerText(), "The new participant could not be added: " + locked)
        databaseFaults.unlock()
        databaseFaults.lockWhenFailureClears()
        mouseClick(part("addButton"))
        compare(part("participantList").currentIndex, -1)
        compare(rightPaneItem().objectName, "welcomeInstruction")
        compare(bannerText(), "The participant list could not be read again: " + locked)
        compare(rowTitle(0), "12 second")
        databaseFaults.unlock()
        compare(storedRows(), ["13||||", "12||||second", "3||||first"])
    }

    function test_failedSaveChangesNothingAndKeepsWhatWasTyped_data() {
        return [ { tag: "locked", fault: "lock", reason: locked },
                 { tag: "read-only", fault: "readOnly", reason: readOnly } ]
    }

    function test_failedSaveChangesNothingAndKeepsWhatWasTyped(data) {
        addThreeAndTwelve()
        var bytes = databaseFaults.fileHex(databaseFaults.databasePath())
        openWindow()
        var editor = openEditorOn(0)
        if (data.fault === "lock")
            verify(databaseFaults.lock())
        else
            verify(databaseFaults.reopenReadOnly())
        typeAndSave(editor)

        compare(rightPaneItem(), editor)
        compare(part("participantList").currentIndex, 0)
        compare(part("saveMessage", editor).text, "The participant list could not be saved: " + data.reason)
        verify(part("saveMessage", editor).visible)
        compare(part("userIdField", editor).text, "150")
        compare(part("flagsField", editor).text, "new child")
        compare(part("birthDateField", editor).text, "2010-06-30")
        verify(part("maleButton", editor).checked)

        if (data.fault === "lock") {
            databaseFaults.unlock()
        } else {
            compare(databaseFaults.fileHex(databaseFaults.databasePath()), bytes)
            verify(databaseFaults.restore())
        }
        compare(storedRows(), ["12||||second", "3||||first"])

        // The same editor saves once the database lets it.
        mouseClick(part("saveButton", editor))
        compare(part("participantList").currentIndex, -1)
        compare(storedRows(), ["150|2010-06-30|m||new child", "3||||first"])
    }

    function test_readOnlyDatabaseRefusesAddAndDelete() {
        addThreeAndTwelve()
        var bytes = databaseFaults.fileHex(databaseFaults.databasePath())
        verify(databaseFaults.reopenReadOnly())
        openWindow()
        compare(part("participantList").count, 2)
        mouseClick(part("addButton"))
        compare(rightPaneItem().objectName, "welcomeInstruction")
        compare(bannerText(), "The new participant could not be added: " + readOnly)

        tryCompare(part("deleteIconArea", row(0)), "enabled", true)
        mouseClick(part("deleteIconArea", row(0)))
        tryCompare(part("deleteButton", row(0)), "width", part("deleteButton", row(0)).naturalWidth)
        mouseClick(part("deleteButton", row(0)))
        compare(bannerText(), "The participant could not be deleted: " + readOnly)
        compare(part("participantList").count, 2)
        compare(databaseFaults.fileHex(databaseFaults.databasePath()), bytes)
    }

    // No record read, no session: no folder is made and the right pane says why.
    function test_selectionWithoutARecordStartsNoSession_data() {
        return [
            { tag: "locked", fault: "lock", reason: "The participant could not be read: the database is locked by another program" },
            { tag: "deleted by another copy", fault: "delete", reason: "This participant is no longer in the participant list" },
            { tag: "no user id", fault: "noUserId", reason: "This participant has no User ID" },
            { tag: "line break, comma and NUL in flags", fault: "flags",
              reason: "This participant's Flags \"CG<U+000A>Participant,999<U+0000>\" cannot be used: Commas, line breaks and control characters cannot be used in Flags" },
            { tag: "user id beyond 32 bits", fault: "bigUserId",
              reason: "This participant's User ID \"99999999999\" cannot be used: The User ID must be a whole number from 1 to 2147483647." }
        ]
    }

    function test_selectionWithoutARecordStartsNoSession(data) {
        addThreeAndTwelve()
        openWindow()
        // A session already running for participant 3 ends; none starts after it.
        mouseClick(part("rowArea", row(1)))
        compare(shellInterface.activeUserID, 3)
        compare(sessionFolders().length, 1)

        if (data.fault === "lock")
            verify(databaseFaults.lock())
        else if (data.fault === "delete")
            verify(databaseFaults.execute("DELETE FROM users WHERE id=" + keyOfRow(0)))
        else if (data.fault === "flags")
            verify(databaseFaults.execute("UPDATE users SET flags='CG' || char(10) || 'Participant,999' || char(0) WHERE id=" + keyOfRow(0)))
        else if (data.fault === "bigUserId")
            verify(databaseFaults.execute("UPDATE users SET userid=99999999999 WHERE id=" + keyOfRow(0)))
        else
            verify(databaseFaults.execute("UPDATE users SET userid=NULL WHERE id=" + keyOfRow(0)))
        sessionSpy.clear()
        mouseClick(part("rowArea", row(0)))

        compare(shellInterface.activeUserID, 0)
        compare(sessionSpy.count, 1)
        compare(sessionFolders(), [])
        var notice = rightPaneItem()
        compare(notice.objectName, "participantNotice")
        var text = part("participantNoticeText", notice).text
        verify(text.indexOf(data.reason) === 0, text)
        compare(statusText(), "Select participant or add new")
    }

    // A row saved without a user ID by an earlier version still loads in the editor;
    // Save asks for one.
    function test_rowWithoutUserIdLoadsAndAsksForOne() {
        verify(databaseFaults.execute("INSERT INTO users (birthdate, gender, flags) VALUES ('2010-06-30', 'f', 'old')"))
        userModel.refresh()
        openWindow()
        compare(rowTitle(0), " old")
        var editor = openEditorOn(0)
        compare(part("userIdField", editor).text, "")
        compare(part("flagsField", editor).text, "old")
        mouseClick(part("saveButton", editor))
        verify(part("userIdBand", editor).activeFocus)
        verify(part("hint", part("userIdBand", editor)).text.indexOf("Enter a User ID") === 0)
        compare(storedRows(), ["|2010-06-30|f||old"])
        typeText("21")
        mouseClick(part("saveButton", editor))
        compare(storedRows(), ["21|2010-06-30|f||old"])
    }

    // Flags stored with a comma by an earlier version: shown as they are, flagged, and
    // not saved again until mended.
    function test_storedCommaIsShownFlaggedAndMustBeMended() {
        verify(databaseFaults.execute("INSERT INTO users (userid, flags) VALUES (4, 'A,B')"))
        userModel.refresh()
        openWindow()
        var editor = openEditorOn(0)
        var field = part("flagsField", editor)
        compare(field.text, "A,B")
        mouseClick(field)
        var hint = part("hint", part("flagsBand", editor))
        verify(hint.text.indexOf("Commas, line breaks and control characters cannot be used in Flags") === 0, hint.text)
        mouseClick(part("saveButton", editor))
        compare(rightPaneItem(), editor)
        verify(part("saveMessage", editor).text.indexOf("cannot be used in Flags") >= 0)
        compare(storedRows(), ["4||||A,B"])
        retype(field, "A B")
        mouseClick(part("saveButton", editor))
        compare(storedRows(), ["4||||A B"])
    }

    // A Flags value another program stored with a line break, a comma and a NUL: the
    // row is listed as stored with its problem on one line of its own, the editor says
    // what is wrong, and a session starts once the editor has corrected it.
    function test_storedLineBreakIsShownAndMustBeMended() {
        verify(databaseFaults.execute("INSERT INTO users (userid, flags) VALUES (4, 'CG' || char(10) || 'Participant,999' || char(0))"))
        verify(databaseFaults.execute("INSERT INTO users (userid, flags) VALUES (5, 'fine')"))
        userModel.refresh()
        openWindow()
        var problem = "This participant's Flags \"CG<U+000A>Participant,999<U+0000>\" cannot be used: Commas, line breaks and control characters cannot be used in Flags"
        var shown = part("participantProblem", row(1))
        verify(shown.visible)
        verify(shown.text.indexOf(problem) === 0, shown.text)
        compare(part("participantTitle", row(1)).lineCount, 1)
        verify(!part("participantProblem", row(0)).visible)

        var editor = openEditorOn(1)
        var stored = part("storedProblem", editor)
        verify(stored.visible)
        verify(stored.text.indexOf(problem) === 0, stored.text)
        var field = part("flagsField", editor)
        compare(field.text, "CG\nParticipant,999\u0000")
        mouseClick(part("saveButton", editor))
        compare(rightPaneItem(), editor)
        compare(storedRows()[1], "4||||CG\nParticipant,999\u0000")

        // Any edit takes the refused characters out, visibly; what stays is saved.
        mouseClick(field)
        keyClick(Qt.Key_End)
        typeText("x")
        compare(field.text, "CGParticipant999x")
        retype(field, "CG")
        mouseClick(part("saveButton", editor))
        compare(storedRows()[1], "4||||CG")
        mouseClick(part("doneButton"))
        verify(!part("participantProblem", row(1)).visible)
        mouseClick(part("rowArea", row(1)))
        compare(shellInterface.activeUserID, 4)
    }

    function test_fileOfAnotherLayoutIsNamedAndNeverWritten_data() {
        return [ { tag: "garbage bytes", kind: "garbage", reason: "the file is not a database" },
                 { tag: "foreign users table", kind: "foreignTable", reason: "holds a table \"users\" with the columns name, email" },
                 { tag: "missing columns", kind: "missingColumns", reason: "holds a table \"users\" with the columns id, userid, flags" } ]
    }

    function test_fileOfAnotherLayoutIsNamedAndNeverWritten(data) {
        var path = databaseFaults.reopenOnBrokenFile(data.kind)
        var bytes = databaseFaults.fileHex(path)
        verify(!userModel.available)
        openWindow()
        var text = bannerText()
        verify(text.indexOf(path) >= 0, text)
        verify(text.indexOf(data.reason) >= 0, text)
        compare(part("participantList").count, 0)
        verify(!part("addButton").enabled)
        verify(!part("editButton").enabled)
        mouseClick(part("addButton"))
        compare(rightPaneItem().objectName, "welcomeInstruction")
        compare(part("participantList").editMode, false)
        // Trying again reads the same file and writes nothing either.
        mouseClick(part("reloadButton"))
        compare(bannerText(), text)
        compare(databaseFaults.fileHex(path), bytes)
    }

    // Locked when the program starts: the list says so, and Try again reads it once the
    // other program lets go.
    function test_lockedAtStartCanBeTriedAgain() {
        addThreeAndTwelve()
        verify(databaseFaults.lock())
        verify(!userModel.reload())
        openWindow()
        var text = bannerText()
        verify(text.indexOf(databaseFaults.databasePath()) >= 0, text)
        verify(text.indexOf(locked) >= 0, text)
        compare(part("participantList").count, 0)
        verify(!part("addButton").enabled)

        databaseFaults.unlock()
        mouseClick(part("reloadButton"))
        compare(bannerText(), "")
        compare(part("participantList").count, 2)
        compare(rowTitle(0), "12 second")
        compare(rowTitle(1), "3 first")
        verify(part("addButton").enabled)
        mouseClick(part("rowArea", row(1)))
        compare(shellInterface.activeUserID, 3)
    }

    SignalSpy {
        id: sessionSpy

        target: shellInterface
        signalName: "activeUserIDChanged"
    }
}
