import QtQuick 2.1
import QtQuick.Controls 1.4

// Edits one participant row. Each field sits in a band that lights up while it has the
// keyboard focus, with its hint beside it. Save writes every field through the
// model's roles in one transaction.
Item {
    id: editor

    property var modelData: null
    property bool editingExisting: false
    property color highlightColor: "#FFFFB0"
    // The day ages are counted to; tests pin it.
    property date today: new Date()
    // Set when the last thing typed or pasted into Flags had a comma or line break.
    property bool flagsRefused: false
    property bool loading: false
    readonly property string forbiddenFlagsPattern: "[,\\r\\n\\u2028\\u2029]"
    readonly property string flagsHint: qsTr("Enter text to differentiate this user further.  For example to indicate a control group you could use 'CG'")
    readonly property string flagsRefusalHint: qsTr("Commas and line breaks cannot be used in Flags: they would make this participant's game data files unreadable when they are processed.")

    signal saveClicked

    // Whole years from the birth date text to `today`; the text "Invalid date" when
    // that is not a number or is negative.
    function ageText(birthDate, onDay) {
        var parts = String(birthDate).split("-")
        var year = parseInt(parts[0], 10)
        var month = parseInt(parts[1], 10)
        var day = parseInt(parts[2], 10)
        var currentMonth = onDay.getMonth() + 1
        var age = onDay.getFullYear() - year
        if (currentMonth < month || (currentMonth === month && onDay.getDate() < day))
            age -= 1
        if (isNaN(age) || age < 0)
            return qsTr("Invalid date")
        return String(age)
    }

    function birthDateHint() {
        if (birthDateField.text === "")
            return qsTr("Enter the participant's birth date in the format yyyy-mm-dd.  For example January 8, 2003 is 2003-01-08.")
        if (birthDateField.acceptableInput)
            return qsTr("Age: %1").arg(ageText(birthDateField.text, today))
        return qsTr("Age: %1").arg(qsTr("Invalid date"))
    }

    function textOf(value) {
        return value === null || value === undefined ? "" : String(value)
    }

    function load() {
        loading = true
        flagsRefused = false
        if (modelData) {
            userIdField.text = textOf(modelData.userid)
            birthDateField.text = textOf(modelData.birthdate)
            genderGroup.current = modelData.gender === "m" ? maleButton
                                : modelData.gender === "f" ? femaleButton : null
            handednessGroup.current = modelData.handedness === "l" ? leftButton
                                    : modelData.handedness === "r" ? rightButton : null
            flagsField.text = textOf(modelData.flags)
            userIdField.forceActiveFocus()
        } else {
            userIdField.text = ""
            birthDateField.text = ""
            flagsField.text = ""
            genderGroup.current = null
            handednessGroup.current = null
        }
        loading = false
    }

    // Typing, pasting or dropping a comma or line break into Flags removes it again and
    // says why; a value loaded from the table is left as it is, and flagged.
    function filterFlags() {
        if (loading)
            return
        var pattern = new RegExp(forbiddenFlagsPattern, "g")
        var text = flagsField.text
        if (!pattern.test(text))
            return
        var cursor = flagsField.cursorPosition
        var before = text.substring(0, cursor).replace(pattern, "")
        var cleaned = text.replace(pattern, "")
        flagsRefused = true
        flagsField.text = cleaned
        flagsField.cursorPosition = before.length
    }

    function save() {
        var model = userModel
        console.log("Save clicked " + editingExisting + " " + modelData)
        if (editingExisting && modelData) {
            var userId = parseInt(userIdField.text, 10)
            modelData.userid = isNaN(userId) ? null : userId
            modelData.birthdate = birthDateField.text
            modelData.gender = femaleButton.checked ? "f" : (maleButton.checked ? "m" : "")
            modelData.handedness = leftButton.checked ? "l" : (rightButton.checked ? "r" : "")
            modelData.flags = flagsField.text
            model.commit()
        }
        // The window clears the selection here, which may unload this editor.
        saveClicked()
        model.refresh()
    }

    onModelDataChanged: load()
    Component.onCompleted: load()

    // One labelled field: the band lights up and the hint shows while the field (or
    // one of its buttons) has the keyboard focus.
    component FieldBand: FocusScope {
        id: band

        property string label
        property string hint
        property color hintColor: "#444444"
        property color highlightColor: "#FFFFB0"
        default property alias content: controlHolder.data

        width: parent ? parent.width : 0
        height: Math.max(40, hintText.visible ? hintText.contentHeight : 0) + 8

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: band.activeFocus ? band.highlightColor : "transparent"
        }

        Text {
            id: labelText

            x: 8
            width: 112
            anchors.verticalCenter: parent.verticalCenter
            text: band.label
            font.pointSize: 12
            font.bold: band.activeFocus
            elide: Text.ElideRight
        }

        Item {
            id: controlHolder

            x: 128
            width: childrenRect.width
            height: childrenRect.height
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            id: hintText

            objectName: "hint"
            anchors.left: controlHolder.right
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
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
    }

    ExclusiveGroup {
        id: handednessGroup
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

            x: visuals.smallSpace
            y: visuals.smallSpace
            width: flickable.width - 2 * visuals.smallSpace
            spacing: visuals.smallSpace / 2

            FieldBand {
                id: userIdBand

                objectName: "userIdBand"
                label: qsTr("User ID")
                highlightColor: editor.highlightColor
                hint: qsTr("User ID must be numeric.  Enter additional information into the Flags field.")

                TextField {
                    id: userIdField

                    objectName: "userIdField"
                    width: 100
                    height: visuals.buttonHeight
                    validator: IntValidator {
                        bottom: 1
                    }
                    inputMethodHints: Qt.ImhDigitsOnly
                }
            }

            FieldBand {
                id: flagsBand

                objectName: "flagsBand"
                label: qsTr("Flags")
                highlightColor: editor.highlightColor
                hint: editor.flagsRefused || new RegExp(editor.forbiddenFlagsPattern).test(flagsField.text)
                      ? editor.flagsHint + "\n" + editor.flagsRefusalHint : editor.flagsHint
                hintColor: editor.flagsRefused ? "#B00000" : "#444444"

                TextField {
                    id: flagsField

                    objectName: "flagsField"
                    width: 100
                    height: visuals.buttonHeight
                    onTextChanged: editor.filterFlags()
                }
            }

            FieldBand {
                id: birthDateBand

                objectName: "birthDateBand"
                label: qsTr("Birth Date")
                highlightColor: editor.highlightColor
                hint: editor.birthDateHint()

                TextField {
                    id: birthDateField

                    objectName: "birthDateField"
                    width: 100
                    height: visuals.buttonHeight
                    placeholderText: "yyyy-mm-dd"
                    validator: RegExpValidator {
                        regExp: /[0-9]{4}-[0-9]{2}-[0-9]{2}/
                    }
                    inputMethodHints: Qt.ImhDate
                }
            }

            FieldBand {
                objectName: "genderBand"
                label: qsTr("Gender")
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

            Button {
                objectName: "saveButton"
                x: visuals.smallSpace
                width: 100
                height: 40
                text: qsTr("Save")
                onClicked: editor.save()
            }
        }
    }
}
