import QtQuick 2.1
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import QtQuick.Window 2.2
import EBComponents 1.0
import "components"
import "Globals.js" as Globals

// The one window: participants on the left, the chosen participant's games (or the
// editor) on the right, and a stack on which every further screen is pushed.
ApplicationWindow {
    id: mainApplicationWindow

    property alias visuals: windowVisuals
    property alias participantList: participantList
    // The free area of the screen, without its panels and task bars (tests give it the
    // size of a small screen). The window opens at 1024 x 710 or at what fits in it,
    // leaving room for the title bar, whichever is smaller.
    property size availableArea: Qt.size(Screen.desktopAvailableWidth, Screen.desktopAvailableHeight)
    readonly property int titleBarAllowance: 40
    readonly property size openingSize: Qt.size(
        availableArea.width > 0 ? Math.min(1024, availableArea.width) : 1024,
        availableArea.height > 0 ? Math.min(710, availableArea.height - titleBarAllowance) : 710)

    // Games call these when play begins and ends; both respect the researcher's
    // choice not to run games in full screen.
    function showFullScreen() {
        if (!settings.fullscreenGames)
            return
        console.log("Show fullscreen")
        visibility = Window.FullScreen
    }

    function showNormal() {
        if (!settings.fullscreenGames)
            return
        console.log("Show normal.  Current visibility: " + visibility)
        if (visibility === Window.FullScreen) {
            visibility = Window.AutomaticVisibility
            restoreOpeningSize()
        }
    }

    function restoreOpeningSize() {
        width = openingSize.width
        height = openingSize.height
    }

    // The games, their dialogs and Process Data draw with the bundled fonts; the first
    // screen does not, so they are added when another screen opens.
    function startGame(gameid) {
        ApplicationFonts.load()
        stackView.push(Globals.createScreenObject("games/" + gameid + ".qml"))
    }

    function openProcessData() {
        ApplicationFonts.load()
        stackView.push(Globals.createScreenObject("screens/process.qml"))
    }

    function openSettings() {
        ApplicationFonts.load()
        stackView.push(Globals.createPlainScreen("screens/Settings.qml"))
    }

    function openHelp() {
        ApplicationFonts.load()
        stackView.push(Globals.createPlainScreen("screens/help.qml"))
    }

    // The shell view's own bars, put back whenever it comes to the front.
    function restoreShellBars() {
        toolBar.hide()
        toolBar.leftControl = null
        toolBar.rightControl = null
        toolBar.title = ""
        statusBar.leftControl = processDataButton
        statusBar.rightControl = settingsAndHelpButtons
        statusBar.show()
    }

    function showRightPane(component) {
        rightLoader.sourceComponent = undefined
        rightLoader.sourceComponent = component
    }

    width: 1024
    height: 710
    minimumWidth: Math.min(800, openingSize.width)
    minimumHeight: Math.min(600, openingSize.height)
    title: qsTr("Zuvuzizov")
    toolBar: ToolBar {
        objectName: "windowToolBar"
        state: "invisible"
    }
    statusBar: StatusBar {
        objectName: "windowStatusBar"
        statusText: qsTr("Select participant or add new")
    }
    onClosing: {
        // A Process Data run asks first whether to stop; the window closes once it ends.
        if (typeof processDataController !== "undefined" && processDataController
                && processDataController.processing) {
            close.accepted = false
            processDataController.askToStop()
            return
        }
        shellInterface.stopSession()
    }
    Component.onCompleted: {
        console.log("Platform " + shellInterface.platform)
        // Set once, not bound: the shell goes before the window at exit.
        flags = shellInterface.platform === ShellInterface.Windows
                ? Qt.Window : Qt.Window | Qt.WindowFullscreenButtonHint
        restoreShellBars()
        restoreOpeningSize()
        // Made visible only now, so showing the window does not reset its flags.
        visible = true
    }

    Visuals {
        id: windowVisuals
    }

    Component {
        id: processDataButton

        Button {
            objectName: "processDataButton"
            height: windowVisuals.buttonHeight
            text: qsTr("Process Data")
            onClicked: mainApplicationWindow.openProcessData()
        }
    }

    Component {
        id: settingsAndHelpButtons

        Row {
            spacing: 10

            ToolButton {
                objectName: "settingsButton"
                width: windowVisuals.buttonHeight
                height: windowVisuals.buttonHeight
                iconSource: "qrc:/images/gear.png"
                tooltip: qsTr("Settings")
                onClicked: mainApplicationWindow.openSettings()
            }

            ToolButton {
                objectName: "helpButton"
                width: windowVisuals.buttonHeight
                height: windowVisuals.buttonHeight
                iconSource: "qrc:/images/help.png"
                tooltip: qsTr("Help")
                onClicked: mainApplicationWindow.openHelp()
            }
        }
    }

    Component {
        id: welcomeComponent

        WelcomeInstruction {
            objectName: "welcomeInstruction"
        }
    }

    Component {
        id: editorComponent

        ParticipantEditor {
            objectName: "participantEditor"
            modelData: participantList.currentModelData
            editingExisting: true
            onSaveClicked: participantList.clearSelection()
        }
    }

    Component {
        id: participantNoticeComponent

        ParticipantNotice {
            objectName: "participantNotice"
        }
    }

    Component {
        id: gameListComponent

        GameList {
            objectName: "gameList"
            onGameClicked: mainApplicationWindow.startGame(gameid)
        }
    }

    StackView {
        id: stackView

        objectName: "stackView"
        anchors.fill: parent
        focus: true
        initialItem: shellView
    }

    Item {
        id: shellView

        objectName: "shellView"
        Stack.onStatusChanged: {
            shellBlocker.enabled = Stack.status === Stack.Activating
                    || Stack.status === Stack.Deactivating
            if (Stack.status === Stack.Activating)
                mainApplicationWindow.restoreShellBars()
        }

        SplitView {
            anchors.fill: parent
            orientation: Qt.Horizontal

            ParticipantList {
                id: participantList

                objectName: "participantList"
                width: 250
                Layout.minimumWidth: 200
                Layout.maximumWidth: 400
                onCurrentIndexChanged: {
                    if (currentIndex < 0) {
                        mainApplicationWindow.showRightPane(null)
                    } else if (editMode) {
                        mainApplicationWindow.showRightPane(editorComponent)
                    } else {
                        // The shell starts no session for a record it cannot read or
                        // that has no user ID; the model says why.
                        shellInterface.startSession(currentModelData.id)
                        if (shellInterface.activeUserID > 0) {
                            mainApplicationWindow.showRightPane(gameListComponent)
                            rightLoader.item.folderProblem = shellInterface.dataFileProblem()
                            // Bound, so that a change of language reaches it.
                            mainApplicationWindow.statusBar.statusText =
                                    Qt.binding(function() { return qsTr("Select game to start") })
                        } else {
                            mainApplicationWindow.showRightPane(participantNoticeComponent)
                            rightLoader.item.text = userModel.failure
                            mainApplicationWindow.statusBar.statusText = Qt.binding(
                                        function() { return qsTr("Select participant or add new") })
                        }
                    }
                }
                onEditModeChanged: {
                    mainApplicationWindow.showRightPane(welcomeComponent)
                    mainApplicationWindow.statusBar.statusText = editMode
                            ? Qt.binding(function() { return qsTr("Select participant to edit") })
                            : Qt.binding(function() { return qsTr("Select participant or add new") })
                }
                // The editor opens on the row just added, found by its key, or not at
                // all: after a failed Add or a failed reading of the list, row 0 is
                // somebody else.
                onAddClicked: {
                    if (!userModel.addUser()) {
                        message = userModel.failure
                        return
                    }
                    userModel.refresh()
                    var added = rowOfKey(userModel.lastAddedKey())
                    message = added < 0 ? userModel.failure : ""
                    if (added >= 0)
                        select(added)
                }
                onDeleteClicked: {
                    message = userModel.removeRow(index) ? "" : userModel.failure
                    userModel.refresh()
                    clearSelection()
                }
            }

            Rectangle {
                id: rightPane

                objectName: "rightPane"
                Layout.fillWidth: true
                Layout.minimumWidth: 400
                color: "white"

                Loader {
                    id: rightLoader

                    objectName: "rightPaneLoader"
                    anchors.fill: parent
                    sourceComponent: welcomeComponent
                }
            }
        }

        // Swallows taps on both panes while the view slides in or out.
        MouseArea {
            id: shellBlocker

            anchors.fill: parent
            z: 1000
            enabled: false
        }
    }
}
