import QtQuick 2.1
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import QtQuick.Layouts 1.1
import EBComponents 1.0 as EB
import "../components"

// The researcher's options: where session folders go, and two display options.
// Nothing is written until Save; writing an unchanged value writes nothing at all.
Screen {
    id: screen

    function folderChosen(url) {
        folderField.text = EB.LocalFile.fromUrl(url.toString())
    }

    function save() {
        settings.dataFolder = folderField.text
        settings.fullscreenGames = fullscreenCheck.checked
        settings.compatibilityMode = compatibilityCheck.checked
        settings.groupReadableData = groupReadableCheck.checked
        settings.stroopKeys = stroopKeysBox.model[stroopKeysBox.currentIndex].value
        var language = EB.Languages.choices[languageBox.currentIndex].code
        if (language !== settings.language) {
            settings.language = language
            EB.Languages.use(language)
        }
        stackView.pop()
    }

    color: "white"
    // Read once: the fields hold the researcher's edits until Save or Cancel.
    Component.onCompleted: {
        folderField.text = settings.dataFolder
        fullscreenCheck.checked = settings.fullscreenGames
        compatibilityCheck.checked = settings.compatibilityMode
        groupReadableCheck.checked = settings.groupReadableData
        var choices = EB.Languages.choices
        for (var i = 0; i < choices.length; ++i) {
            if (choices[i].code === settings.language)
                languageBox.currentIndex = i
        }
        var pairs = stroopKeysBox.model
        for (i = 0; i < pairs.length; ++i) {
            if (pairs[i].value === settings.stroopKeys)
                stroopKeysBox.currentIndex = i
        }
    }
    Stack.onStatusChanged: {
        if (Stack.status === Stack.Activating) {
            mainApplicationWindow.statusBar.hide()
            mainApplicationWindow.toolBar.title = qsTr("Settings")
            mainApplicationWindow.toolBar.leftControl = cancelButton
            mainApplicationWindow.toolBar.rightControl = saveButton
            mainApplicationWindow.toolBar.show()
        }
    }

    Visuals {
        id: visuals
    }

    Component {
        id: cancelButton

        Button {
            objectName: "cancelButton"
            height: visuals.buttonHeight
            width: visuals.buttonWidth
            text: qsTr("Cancel")
            onClicked: stackView.pop()
        }
    }

    Component {
        id: saveButton

        Button {
            objectName: "saveButton"
            height: visuals.buttonHeight
            width: visuals.buttonWidth
            text: qsTr("Save")
            onClicked: screen.save()
        }
    }

    // Scrolls when a language's labels make the options taller than a low window.
    Flickable {
        id: page

        objectName: "settingsPage"
        anchors.fill: parent
        contentWidth: width
        contentHeight: grid.height + 2 * visuals.smallSpace
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        GridLayout {
            id: grid

            y: visuals.smallSpace
            x: (page.width - width) / 2
            width: Math.min(screen.width / 2, 500)
            columns: 2
            rowSpacing: visuals.smallSpace
            columnSpacing: visuals.smallSpace

            // Values in the settings store that were of the wrong kind or out of range.
            Label {
                objectName: "resetSettingsNote"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                visible: settings.resetKeys.length > 0
                text: qsTr("These stored settings could not be used and were set back to their defaults: %1").arg(settings.resetKeys.join(", "))
                wrapMode: Text.WordWrap
                color: "#B00020"
            }

            Label {
                Layout.columnSpan: 2
                Layout.topMargin: visuals.smallSpace
                text: qsTr("Data Folder")
                font.pointSize: visuals.mediumFontSize
                font.bold: true
            }

            TextField {
                id: folderField

                objectName: "dataFolderField"
                Layout.fillWidth: true
                Layout.preferredHeight: visuals.buttonHeight
                readOnly: true
            }

            Button {
                objectName: "chooseFolderButton"
                Layout.preferredHeight: visuals.buttonHeight
                text: qsTr("Choose Folder")
                onClicked: folderDialog.open()
            }

            // The session folder is made when a participant is selected, under the folder
            // set at that moment.
            Label {
                objectName: "dataFolderNote"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                text: qsTr("A new data folder applies from the next participant selected: the games of the participant selected now still go to the folder that was set when they were selected.")
                wrapMode: Text.WordWrap
                color: "#444444"
            }

            CheckBox {
                id: fullscreenCheck

                objectName: "fullscreenCheck"
                Layout.columnSpan: 2
                Layout.alignment: Qt.AlignLeft
                Layout.preferredHeight: visuals.buttonHeight
                text: qsTr("Run games in full screen")
            }

            CheckBox {
                id: compatibilityCheck

                objectName: "compatibilityCheck"
                Layout.columnSpan: 2
                Layout.alignment: Qt.AlignLeft
                Layout.preferredHeight: visuals.buttonHeight
                text: qsTr("Maintain compatibility with original games")
            }

            // What the option changes, for a researcher who never saw the original games.
            Label {
                objectName: "compatibilityNote"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                text: qsTr("Go or No Go: targets dog, koala, dog, koala (instead of dog, dog, koala, dog) and smaller pictures. Tower games: tap a tree, then another, instead of dragging.")
                wrapMode: Text.WordWrap
                color: "#444444"
            }

            // Off, the participant data the program writes is the researcher's alone.
            CheckBox {
                id: groupReadableCheck

                objectName: "groupReadableCheck"
                Layout.columnSpan: 2
                Layout.alignment: Qt.AlignLeft
                Layout.preferredHeight: visuals.buttonHeight
                text: qsTr("Let my group read the data")
            }

            // Each language in its own name; Save applies it to every screen at once.
            Label {
                Layout.topMargin: visuals.smallSpace
                text: qsTr("Language")
                font.pointSize: visuals.mediumFontSize
                font.bold: true
            }

            ComboBox {
                id: languageBox

                objectName: "languageBox"
                Layout.fillWidth: true
                Layout.topMargin: visuals.smallSpace
                model: EB.Languages.choices
                textRole: "name"
            }

            // The researcher's keys in Boys and Girls: by default each language has a pair
            // that recalls its words for boy and girl.
            Label {
                Layout.columnSpan: 2
                Layout.fillWidth: true
                text: qsTr("Boys and Girls keys")
                font.pointSize: visuals.mediumFontSize
                font.bold: true
                wrapMode: Text.WordWrap
            }

            ComboBox {
                id: stroopKeysBox

                objectName: "stroopKeysBox"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                model: [{ value: "", label: qsTr("As the language") }].concat(settings.stroopKeyChoices())
                textRole: "label"
            }
        }
    }

    FileDialog {
        id: folderDialog

        title: qsTr("Please choose a folder")
        selectFolder: true
        selectExisting: true
        folder: shortcuts.home
        onAccepted: screen.folderChosen(fileUrl.toString() !== "" ? fileUrl : folder)
    }
}
