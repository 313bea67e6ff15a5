import QtQuick 2.5
import QtQuick.Controls 1.4
import EBComponents 1.0

// Edits one participant row. Each field sits in a band that lights up while it has the
// keyboard focus, with its hint beside it. Save checks every field with the model's
// own rules and stores them all by the row's key in one transaction, or nothing.
Item {
    id: editor

    property var modelData: null
    property bool editingExisting: false
    property color highlightColor: "#FFFFB0"
    // The day ages are counted to; tests pin it.
    property date today: new Date()
    // Primary key of the row being edited, copied when it loads: the row objects of the
    // list die with every refresh, the key does not.
    property int participantKey: -1
    // Set when the last thing typed or pasted into Flags had a character Flags refuses.
    property bool flagsRefused: false
    property bool loading: false
    // Why the last Save stored nothing; shown beside the button.
    property string saveMessage: ""
    // Why the row as stored cannot start a session (written by another program or an
    // earlier version); shown above the fields until the row is saved.
    property string storedProblem: ""
    readonly property color problemColor: "#B00000"
    readonly property string userIdHint: qsTr("User ID must be numeric.  Enter additional information into the Flags field.")
    readonly property string flagsHint: qsTr("Enter text to differentiate this user further.  For example to indicate a control group you could use 'CG'")
    // The typed pattern is the participant list's own text, so the hint, the field and
    // the list's messages always name it alike.
    readonly property string birthDateFormatHint: qsTr("Enter the participant's birth date in the format %1.  For example January 8, 2003 is 2003-01-08.").arg(qsTranslate("UserDatabase", "yyyy-mm-dd"))
    readonly property string userIdProblem: userModel.valueProblem("userid", userIdValue(userIdField.text))
    readonly property string flagsProblem: userModel.valueProblem("flags", flagsField.text)
    readonly property string birthDateProblem: userModel.valueProblem("birthdate", birthDateField.text)
    readonly property bool flagsRefusing: flagsRefused || flagsProblem !== ""
    readonly property string flagsCharactersProblem: userModel.valueProblem("flags", ",")
    readonly property string flagsFormulaProblem: userModel.valueProblem("flags", "=")

    signal saveClicked

    // Whole years from the birth date text to `onDay`; the text "Invalid date" when
    // there are none.
    function ageText(birthDate, onDay) {
        var age = ParticipantAge.years(birthDate, Qt.formatDate(onDay, "yyyy-MM-dd"))
        return age < 0 ? qsTr("Invalid date") : String(age)
    }

    function birthDateHint() {
        if (birthDateField.text === "")
            return birthDateFormatHint
        if (birthDateProblem !== "")
            return birthDateProblem
        return qsTr("Age: %1").arg(ageText(birthDateField.text, today))
    }

    function textOf(value) {
        return value === null || value === undefined ? "" : String(value)
    }

    // Digits are stored as a number; anything else goes to the model as typed, for it
    // to refuse with its reason.
    function userIdValue(text) {
        return /^[0-9]+$/.test(text) ? parseInt(text, 10) : text
    }

    // The model's words for the stored row with primary key `key`, or "".
    function problemOfKey(key) {
        for (var row = 0; row < userModel.rowCount(); ++row) {
            if (Number(userModel.data(userModel.index(row, 0), 257)) === key)
                return userModel.rowProblem(row)
        }
        return ""
    }

    function load() {
        loading = true
        flagsRefused = false
        saveMessage = ""
        if (modelData) {
            participantKey = Number(modelData.id)
            storedProblem = problemOfKey(participantKey)
            userIdField.text = textOf(modelData.userid)
            birthDateField.text = textOf(modelData.birthdate)
            genderGroup.current = modelData.gender === "m" ? maleButton
                                : modelData.gender === "f" ? femaleButton : null
            handednessGroup.current = modelData.handedness === "l" ? leftButton
                                    : modelData.handedness === "r" ? rightButton : null
            flagsField.text = textOf(modelData.flags)
            userIdField.forceActiveFocus()
        } else {
            participantKey = -1
            storedProblem = ""
            userIdField.text = ""
            birthDateField.text = ""
            flagsField.text = ""
            genderGroup.current = null
            handednessGroup.current = null
        }
        loading = false
    }

    // Typing, pasting or dropping a character that Flags refuses removes it again and
    // says why; a value loaded from the table is left as it is, and flagged. A formula's
    // first character is not removed but refused at Save: it is allowed further in.
    function filterFlags() {
        if (loading)
            return
        var text = flagsField.text
        var refused = false
        for (var c = 0; c < text.length && !refused; ++c)
            refused = userModel.isRefusedCharacter("flags", text.charAt(c))
        if (!refused)
            return
        var cursor = flagsField.cursorPosition
        var kept = ""
        var keptBeforeCursor = 0
        for (var i = 0; i < text.length; ++i) {
            if (userModel.isRefusedCharacter("flags", text.charAt(i)))
                continue
            kept += text.charAt(i)
            if (i < cursor)
                ++keptBeforeCursor
        }
        flagsRefused = true
        flagsField.text = kept
        flagsField.cursorPosition = keptBeforeCursor
    }

    // The reason a Save was refused belongs to that attempt: an edit takes it away.
    function edited() {
        if (!loading)
            saveMessage = ""
    }

    function values() {
        return {
            "userid": userIdValue(userIdField.text),
            "birthdate": birthDateField.text,
            "gender": femaleButton.checked ? "f" : (maleButton.checked ? "m" : ""),
            "handedness": leftButton.checked ? "l" : (rightButton.checked ? "r" : ""),
            "flags": flagsField.text
        }
    }

    function save() {
        console.log("Save clicked " + editingExisting + " " + participantKey)
        if (editingExisting && participantKey >= 0) {
            // A refused field takes the focus, so its band shows why.
            var checks = [[userIdField, userIdProblem], [flagsField, flagsProblem],
                          [birthDateField, birthDateProblem]]
            for (var i = 0; i < checks.length; ++i) {
                if (checks[i][1] !== "") {
                    saveMessage = qsTr("Not saved: %1").arg(checks[i][1])
                    checks[i][0].forceActiveFocus()
                    return
                }
            }
            // A failed save keeps the editor and what was typed, so nothing is lost.
            if (!userModel.updateUser(participantKey, values())) {
                saveMessage = userModel.failure
                return
            }
        }
        saveMessage = ""
        // The window clears the selection here, which may unload this editor.
        saveClicked()
        userModel.refresh()
    }

    // A refresh of the list destroys its row objects while the editor is open: the key
    // still names the participant, and what was typed stays in the fields.
    onModelDataChanged: {
        if (participantKey >= 0 && (!modelData || Number(modelData.id) === participantKey))
            return
        load()
    }
    Component.onCompleted: load()

    // One labelled field: the band lights up and the hint shows while the field (or
    // one of its buttons) has the keyboard focus. The band keeps the height of its
    // tallest possible hint, so nothing below it moves when a hint appears or grows.
    component FieldBand: FocusScope {
        id: band

        property string label
        property string hint
        property var possibleHints: [hint]
        property real labelWidth: 112
        property color hintColor: "#444444"
        property color highlightColor: "#FFFFB0"
        default property alias content: controlHolder.data

        width: parent ? parent.width : 0
        height: Math.max(visuals.buttonHeight, hintMeasure.childrenRect.height) + 8

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: band.activeFocus ? band.highlightColor : "transparent"
        }

        Text {
            id: labelText

            objectName: "label"
            x: 8
            width: band.labelWidth
            height: visuals.buttonHeight
            y: 4
            verticalAlignment: Text.AlignVCenter
            text: band.label
            font.pointSize: 12
            font.bold: band.activeFocus
            elide: Text.ElideRight
        }

        Item {
            id: controlHolder

            x: labelText.x + band.labelWidth + 8
            y: 4
            width: childrenRect.width
            height: childrenRect.height
        }

        Item {
            id: hintMeasure

            x: hintText.x
            width: hintText.width
            visible: false

            Repeater {
                model: band.possibleHints

                Text {
                    width: hintMeasure.width
                    text: modelData
                    font: hintText.font
                    wrapMode: Text.WordWrap
                }
            }
        }

        Text {
            id: hintText

            objectName: "hint"
            anchors.left: controlHolder.right
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 8
            y: 4
            height: Math.max(visuals.buttonHeight, implicitHeight)
            verticalAlignment: Text.AlignVCenter
            visible: band.activeFocus && band.hint !== ""
            text: band.hint
            color: band.hintColor
            font.pointSize: 11
            wrapMode: Text.WordWrap
        }
    }

    Visuals {
        id: visuals
    }

    ExclusiveGroup {
        id: genderGroup

        onCurrentChanged: editor.edited()
    }

    ExclusiveGroup {
        id: handednessGroup

        onCurrentChanged: editor.edited()
    }

    // The widest label in bold, as it is drawn while its field has the focus.
    Item {
        id: labelMeasure

        visible: false

        Repeater {
            model: [qsTr("User ID"), qsTr("Flags"), qsTr("Birth Date"), qsTr("Gender"), qsTr("Handedness")]

            Text {
                text: modelData
                font.pointSize: 12
                font.bold: true
            }
        }
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        contentWidth: width
        contentHeight: fields.height + 2 * visuals.smallSpace
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: fields

            readonly property real labelWidth: Math.ceil(labelMeasure.childrenRect.width) + 2

            x: visuals.smallSpace
            y: visuals.smallSpace
            width: flickable.width - 2 * visuals.smallSpace
            spacing: visuals.smallSpace / 2

            Text {
                objectName: "storedProblem"
                x: visuals.smallSpace
                width: parent.width - 2 * visuals.smallSpace
                visible: text !== ""
                text: editor.storedProblem
                color: editor.problemColor
                font.pointSize: 11
                wrapMode: Text.Wrap
            }

            FieldBand {
                id: userIdBand

                objectName: "userIdBand"
                label: qsTr("User ID")
                labelWidth: fields.labelWidth
                highlightColor: editor.highlightColor
                hint: editor.userIdProblem !== "" ? editor.userIdProblem : editor.userIdHint
                possibleHints: [editor.userIdHint, userModel.valueProblem("userid", ""),
                                userModel.valueProblem("userid", 0)]
                hintColor: editor.userIdProblem !== "" ? editor.problemColor : "#444444"

                TextField {
                    id: userIdField

                    objectName: "userIdField"
                    width: 100
                    height: visuals.buttonHeight
                    validator: IntValidator {
                        bottom: 1
                    }
                    inputMethodHints: Qt.ImhDigitsOnly
                    onTextChanged: editor.edited()
                }
            }

            FieldBand {
                id: flagsBand

                objectName: "flagsBand"
                label: qsTr("Flags")
                labelWidth: fields.labelWidth
                highlightColor: editor.highlightColor
                hint: editor.flagsRefused ? editor.flagsCharactersProblem
                    : editor.flagsProblem !== "" ? editor.flagsProblem : editor.flagsHint
                possibleHints: [editor.flagsHint, editor.flagsCharactersProblem,
                                editor.flagsFormulaProblem]
                hintColor: editor.flagsRefusing ? editor.problemColor : "#444444"

                TextField {
                    id: flagsField

                    objectName: "flagsField"
                    width: 100
                    height: visuals.buttonHeight
                    onTextChanged: {
                        editor.filterFlags()
                        editor.edited()
                    }
                }
            }

            FieldBand {
                id: birthDateBand

                objectName: "birthDateBand"
                label: qsTr("Birth Date")
                labelWidth: fields.labelWidth
                highlightColor: editor.highlightColor
                hint: editor.birthDateHint()
                // Problems name the date typed; any ten characters measure the same.
                possibleHints: [editor.birthDateFormatHint,
                                userModel.valueProblem("birthdate", "2001-02-31"),
                                userModel.valueProblem("birthdate", "2999-01-01"),
                                userModel.valueProblem("birthdate", "2001"),
                                qsTr("Age: %1").arg(qsTr("Invalid date"))]
                hintColor: editor.birthDateProblem !== "" ? editor.problemColor : "#444444"

                TextField {
                    id: birthDateField

                    objectName: "birthDateField"
                    // A whole date stays in view, whatever the font.
                    width: Math.max(100, Math.ceil(dateMetrics.advanceWidth) + 24)
                    height: visuals.buttonHeight
                    placeholderText: qsTranslate("UserDatabase", "yyyy-mm-dd")
                    validator: RegExpValidator {
                        regExp: /[0-9]{4}-[0-9]{2}-[0-9]{2}/
                    }
                    inputMethodHints: Qt.ImhDate
                    onTextChanged: editor.edited()

                    TextMetrics {
                        id: dateMetrics

                        font: birthDateField.font
                        text: "0000-00-00"
                    }
                }
            }

            FieldBand {
                objectName: "genderBand"
                label: qsTr("Gender")
                labelWidth: fields.labelWidth
                highlightColor: editor.highlightColor

                Row {
                    spacing: visuals.smallSpace * 2

                    RadioButton {
                        id: maleButton

                        objectName: "maleButton"
                        height: visuals.buttonHeight
                        text: qsTr("Male")
                        exclusiveGroup: genderGroup
                        activeFocusOnPress: true
                    }

                    RadioButton {
                        id: femaleButton

                        objectName: "femaleButton"
                        height: visuals.buttonHeight
                        text: qsTr("Female")
                        exclusiveGroup: genderGroup
                        activeFocusOnPress: true
                    }
                }
            }

            FieldBand {
                objectName: "handednessBand"
                label: qsTr("Handedness")
                labelWidth: fields.labelWidth
                highlightColor: editor.highlightColor

                Row {
                    spacing: visuals.smallSpace * 2

                    RadioButton {
                        id: rightButton

                        objectName: "rightButton"
                        height: visuals.buttonHeight
                        text: qsTr("Right")
                        exclusiveGroup: handednessGroup
                        activeFocusOnPress: true
                    }

                    RadioButton {
                        id: leftButton

                        objectName: "leftButton"
                        height: visuals.buttonHeight
                        text: qsTr("Left")
                        exclusiveGroup: handednessGroup
                        activeFocusOnPress: true
                    }
                }
            }

            // The message grows downwards beside the button, never above it.
            Item {
                width: parent.width
                height: Math.max(visuals.buttonHeight, saveMessageText.implicitHeight)

                Button {
                    id: saveButton

                    objectName: "saveButton"
                    x: visuals.smallSpace
                    width: 100
                    height: 40
                    text: qsTr("Save")
                    onClicked: editor.save()
                }

                Text {
                    id: saveMessageText

                    objectName: "saveMessage"
                    anchors.left: saveButton.right
                    anchors.right: parent.right
                    anchors.leftMargin: 12
                    anchors.rightMargin: 8
                    height: Math.max(visuals.buttonHeight, implicitHeight)
                    verticalAlignment: Text.AlignVCenter
                    visible: text !== ""
                    text: editor.saveMessage
                    color: editor.problemColor
                    font.pointSize: 11
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
