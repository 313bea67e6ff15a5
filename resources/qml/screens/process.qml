import QtQuick 2.1
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import EBComponents 1.0
import "../components"

// Process Data: pick game data files from a folder and turn them into this run's
// summary files, one per game, in a dated folder inside the output folder.
Screen {
    id: screen

    // After a run the window shows what it did, whether or not every file went through:
    // a file browser may not exist to show the summary files.
    property bool showingResults: false
    readonly property alias dataFolderDialog: dataFolderDialog
    readonly property alias outputFolderDialog: outputFolderDialog
    // Kept by the controller in C++: adding ten thousand files stays one step. The
    // controller goes a moment before the screen does.
    readonly property var chosenFiles: processDataController ? processDataController.chosenFiles
                                                             : null
    readonly property int chosenCount: chosenFiles ? chosenFiles.count : 0
    // The window asked to close during a run and the researcher chose to stop it: the
    // window closes once the run has ended.
    property bool closeWhenDone: false

    // Rebuilt whenever a game box changes; a filter that matches nothing when none is
    // checked (an empty list would match every file).
    function updateFilters() {
        var filters = []
        for (var i = 0; i < gameChecks.count; ++i) {
            var check = gameChecks.itemAt(i)
            if (check && check.checked)
                filters.push(check.fileFilter)
        }
        folderModel.nameFilters = filters.length > 0 ? filters : ["DONTMATCHANYTHING"]
    }

    // The name of game `gameid` as its box shows it, in the interface language.
    function gameTitle(gameid) {
        for (var i = 0; i < gameChecks.count; ++i) {
            var check = gameChecks.itemAt(i)
            if (check && check.gameid === gameid)
                return check.text
        }
        return gameid
    }

    function addFile(row) {
        chosenFiles.add(folderModel, row)
    }

    function addAllFiles() {
        chosenFiles.addAll(folderModel)
    }

    function removeFile(row) {
        chosenFiles.remove(row)
    }

    function removeAllFiles() {
        chosenFiles.clear()
    }

    function dataFolderChosen(url) {
        dataFolderField.text = dataFolderDialog.localPathFromURL(url)
    }

    function outputFolderChosen(url) {
        outputFolderField.text = outputFolderDialog.localPathFromURL(url)
    }

    function process() {
        processDataController.writeReports = reportsCheck.checked
        processDataController.writeTrialTables = trialsCheck.checked
        showingResults = false
        closeWhenDone = false
        progressDialog.show = true
        // Started once the click that asked for it has been handled: the run lets
        // events through, and a click then (on the stop question) must not be taken
        // for part of this one.
        Qt.callLater(runChosenFiles)
    }

    function runChosenFiles() {
        if (!processDataController)
            return
        processDataController.processChosenFiles(outputFolderField.text)
        // The screen may have gone while the run let events through.
        if (!processDataController)
            return
        progressDialog.show = false
        stopQuestion.visible = false
        showingResults = true
        if (closeWhenDone)
            Qt.callLater(mainApplicationWindow.close)
    }

    function stopRun(closeWindow) {
        stopQuestion.visible = false
        closeWhenDone = closeWindow
        processDataController.stop()
    }

    color: "white"
    Stack.onStatusChanged: {
        if (Stack.status === Stack.Activating) {
            mainApplicationWindow.statusBar.hide()
            mainApplicationWindow.toolBar.title = qsTr("Process Data")
            mainApplicationWindow.toolBar.leftControl = backButton
            mainApplicationWindow.toolBar.rightControl = null
            mainApplicationWindow.toolBar.show()
        } else if (Stack.status === Stack.Active && dataFolderField.text === "") {
            // Only now: scanning a large data folder would stall the slide-in.
            dataFolderField.text = settings.dataFolder
        }
    }
    Component.onCompleted: updateFilters()

    Visuals {
        id: visuals
    }

    Component {
        id: backButton

        Button {
            objectName: "backButton"
            height: visuals.buttonHeight
            width: visuals.buttonWidth
            text: qsTr("Back")
            // Leaving in the middle of a run would take the run's controller with it.
            enabled: !processDataController || !processDataController.processing
            onClicked: stackView.pop()
        }
    }

    FolderModel {
        id: folderModel

        rootFolderPath: dataFolderField.text
    }

    Connections {
        target: processDataController
        // Closing the window during a run comes here first (main.qml).
        function onStopAsked() {
            stopQuestion.visible = true
        }
    }

    // The page scrolls when the window is lower than the page needs, so the bottom row
    // is never cut; otherwise the lists take the height that is left.
    Flickable {
        id: page

        objectName: "processPage"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, pageColumn.implicitHeight + 2 * visuals.smallSpace)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        interactive: contentHeight > height

        ColumnLayout {
            id: pageColumn

            x: visuals.smallSpace
            y: visuals.smallSpace
            width: page.width - 2 * visuals.smallSpace
            height: page.contentHeight - 2 * visuals.smallSpace
            spacing: visuals.smallSpace

            Label {
                text: qsTr("<b>1.</b>  Select Data Folder")
                textFormat: Text.RichText
                font.pointSize: visuals.mediumFontSize
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: visuals.smallSpace

                TextField {
                    id: dataFolderField

                    objectName: "dataFolderField"
                    Layout.fillWidth: true
                    Layout.preferredHeight: visuals.buttonHeight
                    readOnly: true
                }

                Button {
                    objectName: "chooseDataFolderButton"
                    Layout.preferredHeight: visuals.buttonHeight
                    text: qsTr("Choose Folder")
                    onClicked: dataFolderDialog.open()
                }
            }

            Label {
                text: qsTr("<b>2.</b>  Select Output Folder")
                textFormat: Text.RichText
                font.pointSize: visuals.mediumFontSize
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: visuals.smallSpace

                TextField {
                    id: outputFolderField

                    objectName: "outputFolderField"
                    Layout.fillWidth: true
                    Layout.preferredHeight: visuals.buttonHeight
                    readOnly: true
                    Component.onCompleted: text = settings.dataFolder
                }

                Button {
                    objectName: "chooseOutputFolderButton"
                    Layout.preferredHeight: visuals.buttonHeight
                    text: qsTr("Choose Folder")
                    onClicked: outputFolderDialog.open()
                }
            }

            Label {
                text: qsTr("<b>3.</b>  Select Files to Process")
                textFormat: Text.RichText
                font.pointSize: visuals.mediumFontSize
            }

            GroupBox {
                Layout.fillWidth: true
                title: qsTr("Show Games")

                Flow {
                    width: parent.width
                    spacing: visuals.smallSpace * 2

                    // One box per game of the registry, each named "<game>Check".
                    Repeater {
                        id: gameChecks

                        model: GameTable {
                            kind: GameTable.ProcessFilters
                        }
                        delegate: CheckBox {
                            readonly property string fileFilter: model.fileFilter
                            readonly property string gameid: model.gameid

                            objectName: model.filterName
                            text: model.name
                            checked: true
                            onCheckedChanged: screen.updateFilters()
                        }
                    }
                }
            }

            // The two lists share the width beside the middle buttons equally.
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                // Room for a few rows before the page itself scrolls.
                Layout.minimumHeight: 160
                Layout.preferredHeight: 160
                spacing: visuals.smallSpace

                GroupBox {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    Layout.minimumWidth: 0
                    // The row's minimum holds, not the box's taller one: a box that
                    // insisted on its own ran out of the row over the options under it.
                    Layout.minimumHeight: 0
                    // The folder is searched beside the window; rows come in as they are found.
                    title: folderModel.scanning ? qsTr("Log files in data folder (searching...)")
                                                : qsTr("Log files in data folder")

                    ScrollView {
                        anchors.fill: parent

                        ListView {
                            id: folderList

                            objectName: "folderList"
                            model: folderModel
                            clip: true
                            delegate: DataFileDelegate {
                                objectName: "folderRow_" + index
                                gameTitle: screen.gameTitle(model.gameName)
                                onClicked: screen.addFile(index)
                            }
                        }
                    }
                }

                Column {
                    id: middleButtons

                    Layout.alignment: Qt.AlignVCenter
                    spacing: visuals.smallSpace

                    Button {
                        objectName: "addAllButton"
                        width: visuals.buttonHeight
                        height: visuals.buttonHeight
                        text: ">>"
                        tooltip: qsTr("Add all files")
                        onClicked: screen.addAllFiles()
                    }

                    Button {
                        objectName: "removeAllButton"
                        width: visuals.buttonHeight
                        height: visuals.buttonHeight
                        text: "<<"
                        tooltip: qsTr("Remove all files")
                        enabled: screen.chosenCount > 0
                        onClicked: screen.removeAllFiles()
                    }
                }

                GroupBox {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    Layout.minimumWidth: 0
                    // The row's minimum holds, not the box's taller one: a box that
                    // insisted on its own ran out of the row over the options under it.
                    Layout.minimumHeight: 0
                    title: qsTr("Files to process")

                    ScrollView {
                        anchors.fill: parent

                        ListView {
                            id: chosenList

                            objectName: "chosenList"
                            model: screen.chosenFiles
                            clip: true
                            delegate: DataFileDelegate {
                                objectName: "chosenRow_" + index
                                gameTitle: screen.gameTitle(model.gameName)
                                onClicked: screen.removeFile(index)
                            }
                        }
                    }
                }
            }

            // Files that match but cannot be processed by their names; each is named in the
            // outcome of a run that adds all files.
            Label {
                objectName: "unusableNote"
                Layout.fillWidth: true
                visible: folderModel.unusableCount > 0
                text: (folderModel.unusableCount === 1
                       ? qsTr("%n file not listed: its name is not valid UTF-8 text. Rename it to process it:\n%1", "", folderModel.unusableCount)
                       : qsTr("%n files not listed: their names are not valid UTF-8 text. Rename them to process them:\n%1", "", folderModel.unusableCount))
                      .arg(folderModel.unusableText)
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
                font.pointSize: visuals.smallFontSize
            }

            // The optional outputs beside the button, remembered for the next visit; they
            // flow onto further lines when a language's labels do not fit in one. A Flow,
            // because its height follows its width at once: a layout whose columns change
            // with the width reported its old height, and the lists ran over the options.
            Flow {
                objectName: "processOptions"
                Layout.fillWidth: true
                Layout.preferredHeight: childrenRect.height
                spacing: visuals.smallSpace * 2

                CheckBox {
                    id: reportsCheck

                    objectName: "reportsCheck"
                    text: qsTr("Write participant reports")
                    Component.onCompleted: checked = settings.writeReports
                    onCheckedChanged: settings.writeReports = checked
                }

                CheckBox {
                    id: trialsCheck

                    objectName: "trialsCheck"
                    text: qsTr("Write per-trial tables")
                    Component.onCompleted: checked = settings.writeTrialTables
                    onCheckedChanged: settings.writeTrialTables = checked
                }

                Button {
                    objectName: "processButton"
                    height: visuals.buttonHeight
                    width: visuals.buttonWidth
                    text: qsTr("Process")
                    enabled: screen.chosenCount > 0
                    onClicked: screen.process()
                }
            }
        }
    }

    // Folder choosers that open in the folder they change.
    FileDialog {
        id: dataFolderDialog

        title: qsTr("Please choose a folder")
        selectFolder: true
        selectExisting: true
        folder: LocalFile.toUrl(dataFolderField.text)
        onAccepted: screen.dataFolderChosen(fileUrl.toString() !== "" ? fileUrl : folder)
    }

    FileDialog {
        id: outputFolderDialog

        title: qsTr("Please choose a folder")
        selectFolder: true
        selectExisting: true
        folder: LocalFile.toUrl(outputFolderField.text)
        onAccepted: screen.outputFolderChosen(fileUrl.toString() !== "" ? fileUrl : folder)
    }

    // What the last run did: files with rows, failures with the log, where the summary
    // files are, and a way to open that folder.
    Rectangle {
        id: outcome

        readonly property var controller: processDataController

        objectName: "outcomePanel"
        anchors.fill: parent
        visible: screen.showingResults && controller !== null
        color: "white"

        // Takes the clicks meant for the lists underneath.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: visuals.largeSpace
            spacing: visuals.smallSpace

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("<b>Processing Results</b>")
                textFormat: Text.RichText
                font.pointSize: visuals.largeFontSize
            }

            Label {
                objectName: "outcomeDone"
                text: qsTr("Files that gave summary rows: %1")
                      .arg(outcome.controller ? outcome.controller.doneCount : 0)
                font.pointSize: visuals.mediumFontSize
            }

            Label {
                objectName: "outcomeFailed"
                text: qsTr("Files that failed: %1")
                      .arg(outcome.controller ? outcome.controller.failedCount : 0)
                font.pointSize: visuals.mediumFontSize
            }

            Label {
                objectName: "outcomeDuplicates"
                visible: outcome.controller !== null && outcome.controller.duplicateCount > 0
                text: qsTr("Files listed again under another name, processed once: %1")
                      .arg(outcome.controller ? outcome.controller.duplicateCount : 0)
                font.pointSize: visuals.mediumFontSize
            }

            // The failure log takes the height the rest leaves, and never less than a
            // few readable lines.
            ScrollView {
                id: outcomeLogView

                objectName: "outcomeLogView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 100
                // Also a report or table that could not be written, which is no failed file.
                visible: outcome.controller !== null && outcome.controller.processLog !== ""

                Text {
                    objectName: "outcomeLog"
                    width: outcomeLogView.viewport.width
                    // Only while shown: laying out a long log again for every failing
                    // file would slow the run down.
                    text: outcome.visible ? outcome.controller.processLog : ""
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    font.pointSize: visuals.smallFontSize
                    renderType: visuals.textRenderType
                }
            }

            Label {
                objectName: "outcomeFolderLabel"
                text: !outcome.controller || outcome.controller.summaryFiles.length === 0
                      ? qsTr("No summary file was written. Output folder:")
                      : outcome.controller.extraFiles.length > 0
                        ? qsTr("Summary files, reports and tables in the folder:")
                        : qsTr("Summary files in the folder:")
                font.pointSize: visuals.mediumFontSize
            }

            // Selectable, so the path can be copied where no file browser opens it.
            TextField {
                objectName: "outcomeFolder"
                Layout.fillWidth: true
                readOnly: true
                text: outcome.controller ? outcome.controller.outputFolder : ""
            }

            // However many files the run wrote, a few lines of them, scrolling.
            ScrollView {
                id: outcomeFilesView

                objectName: "outcomeFilesView"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(outcomeFiles.implicitHeight + 4,
                                                 outcomeFiles.lineHeight * 4 + 4)
                Layout.minimumHeight: Layout.preferredHeight
                Layout.maximumHeight: Layout.preferredHeight
                visible: outcomeFiles.text !== ""

                Text {
                    id: outcomeFiles

                    readonly property real lineHeight: lineCount > 0 ? contentHeight / lineCount
                                                                     : 20

                    objectName: "outcomeFiles"
                    width: outcomeFilesView.viewport.width
                    text: {
                        var files = outcome.controller
                                ? outcome.controller.summaryFiles.concat(outcome.controller.extraFiles)
                                : []
                        var names = []
                        for (var i = 0; i < files.length; ++i)
                            names.push(files[i].substring(files[i].lastIndexOf("/") + 1))
                        return names.join("\n")
                    }
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font.pointSize: visuals.smallFontSize
                    renderType: visuals.textRenderType
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: visuals.smallSpace

                Button {
                    objectName: "openFolderButton"
                    Layout.preferredHeight: visuals.buttonHeight
                    text: qsTr("Open Folder")
                    onClicked: outcome.controller.openOutputFolder()
                }

                Button {
                    objectName: "closeOutcomeButton"
                    Layout.preferredHeight: visuals.buttonHeight
                    Layout.preferredWidth: visuals.buttonWidth
                    text: qsTr("Close")
                    onClicked: screen.showingResults = false
                }
            }
        }
    }

    // Asked when the window is closed during a run.
    Rectangle {
        id: stopQuestion

        objectName: "stopQuestion"
        anchors.fill: parent
        z: 200
        visible: false
        color: "#55000000"

        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            anchors.centerIn: parent
            width: stopColumn.width + 2 * visuals.largeSpace
            height: stopColumn.height + 2 * visuals.largeSpace
            color: "white"

            Column {
                id: stopColumn

                objectName: "stopColumn"
                anchors.centerIn: parent
                spacing: visuals.smallSpace

                Label {
                    text: qsTr("Processing is still running. Stop it and close the window?\nA stopped run writes no summary files, tables or reports.")
                    font.pointSize: visuals.mediumFontSize
                }

                Row {
                    objectName: "stopButtons"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: visuals.smallSpace

                    Button {
                        objectName: "stopRunButton"
                        height: visuals.buttonHeight
                        text: qsTr("Stop and Close")
                        onClicked: screen.stopRun(true)
                    }

                    Button {
                        objectName: "continueRunButton"
                        height: visuals.buttonHeight
                        text: qsTr("Keep Processing")
                        onClicked: stopQuestion.visible = false
                    }
                }
            }
        }
    }

    FullScreenDialog {
        id: progressDialog

        objectName: "progressDialog"
        text: qsTr("<center><b>Processing</b></center>")
        // The controller goes away a moment before this screen does.
        bottomText: !processDataController
                    ? "" : qsTr("%1 percent complete").arg(processDataController.percentComplete)
        fontFamily: "Times New Roman"
        onOkClicked: {
            if (!processDataController || !processDataController.processing)
                show = false
        }
    }
}
