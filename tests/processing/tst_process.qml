import QtQuick 2.1
import QtTest 1.2
import EBComponents 1.0 as EB
import "../support/qml"

// The Process Data screen in the real window: choose files, process them, read the log.
MainWindowTestCase {
    id: testCase

    // A data folder with a good Farm Animals file, a session folder holding a good Jack
    // in the Box file and a broken Boys and Girls file, and an old summary file.
    readonly property string dataFolder: EB.LocalFile.fromUrl(
        Qt.resolvedUrl("../data/processing/screen").toString())
    readonly property string outputFolder: testSupport.rootPath() + "/process-output"
    readonly property string processedFolder: outputFolder + "/Processed "
                                              + testSupport.today("MMM d, yyyy")
    readonly property string badFile: "stroop 2014-03-07 2-20-00-PM UID-17.csv"

    name: "ProcessScreen"

    function init() {
        testSupport.clearSettings()
        testSupport.removeAll(outputFolder)
        settings.dataFolder = dataFolder
        openWindow()
    }

    function cleanup() {
        closeWindow()
        testSupport.clearSettings()
    }

    function openProcessScreen() {
        mouseClick(part("processDataButton"))
        waitForStack(2)
        var screen = stackView().currentItem
        compare(window.toolBar.title, "Process Data")
        tryCompare(window.statusBar, "height", 0)
        verify(processDataController, "the screen has no controller")
        // The folder is read once the screen has slid in.
        tryCompare(part("dataFolderField", screen), "text", dataFolder)
        tryCompare(part("folderList", screen), "count", 3)
        // The chooser's URL becomes a path that keeps its leading "/".
        screen.outputFolderChosen("file://" + encodeURI(outputFolder))
        compare(part("outputFolderField", screen).text, outputFolder)
        return screen
    }

    function row(screen, list, index) {
        var view = part(list, screen)
        view.forceLayout()
        return part((list === "folderList" ? "folderRow_" : "chosenRow_") + index, view)
    }

    // The folder list's rows by file name, to click the one wanted.
    function folderRowOf(screen, fileName) {
        var view = part("folderList", screen)
        for (var i = 0; i < view.count; ++i) {
            if (view.model.get(i).fileName === fileName)
                return row(screen, "folderList", i)
        }
        fail("no row for " + fileName)
    }

    function test_listsAndChoosing() {
        var screen = openProcessScreen()
        var chosen = part("chosenList", screen)
        var process = part("processButton", screen)
        var removeAll = part("removeAllButton", screen)
        verify(!process.enabled)
        verify(!removeAll.enabled)

        // A row shows the participant, the game and the time from the file name.
        var cptRow = folderRowOf(screen, "cpt 2014-03-07 2-06-10-PM UID-17.csv")
        compare(part("userIdText", cptRow).text, "17")
        compare(part("gameNameText", cptRow).text, "Farm Animals")
        verify(part("testDateText", cptRow).text.indexOf("2014") >= 0)

        mouseClick(cptRow)
        compare(chosen.count, 1)
        verify(process.enabled)
        verify(removeAll.enabled)

        // ">>" adds the other two; a file already chosen is not added twice.
        mouseClick(part("addAllButton", screen))
        compare(chosen.count, 3)
        compare(chosen.model.get(0).fileName, "cpt 2014-03-07 2-06-10-PM UID-17.csv")
        mouseClick(row(screen, "chosenList", 0))
        compare(chosen.count, 2)
        mouseClick(removeAll)
        compare(chosen.count, 0)
        verify(!process.enabled)

        // The game boxes filter the folder list; none checked leaves it empty.
        var boxes = ["cptCheck", "stroopCheck", "boxesCheck", "gonogoCheck",
                     "monkeyTowersCheck", "londonTowersCheck"]
        mouseClick(part("cptCheck", screen))
        tryCompare(part("folderList", screen), "count", 2)
        for (var i = 1; i < boxes.length; ++i)
            mouseClick(part(boxes[i], screen))
        tryCompare(part("folderList", screen), "count", 0)
        mouseClick(part("boxesCheck", screen))
        tryCompare(part("folderList", screen), "count", 1)
    }

    // Both choosers pick a folder, say so, and open in the folder they change.
    function test_folderChoosersOpenInTheirFolders() {
        var screen = openProcessScreen()
        var choosers = [[screen.dataFolderDialog, dataFolder],
                        [screen.outputFolderDialog, outputFolder]]
        for (var i = 0; i < choosers.length; ++i) {
            var dialog = choosers[i][0]
            compare(dialog.title, "Please choose a folder")
            verify(dialog.selectFolder)
            compare(EB.LocalFile.fromUrl(dialog.folder.toString()), choosers[i][1])
        }
    }

    // After a run with a broken file the window shows what it did: the good files gave
    // rows, the broken one is listed with its reason, and the summary files and their
    // folder are named, with a button that opens the folder.
    function test_outcomeAfterOneFailedFile() {
        var screen = openProcessScreen()
        var panel = part("outcomePanel", screen)
        verify(!panel.visible)
        mouseClick(part("addAllButton", screen))
        mouseClick(part("processButton", screen))
        // The run starts once the click has been handled.
        tryVerify(function () { return panel.visible })
        // The progress display fades out before anything under it takes a click.
        tryVerify(function () { return !part("progressDialog", screen).visible })
        verify(!part("progressDialog", screen).show)
        compare(processDataController.percentComplete, 100)
        verify(!processDataController.processing)
        compare(part("outcomeDone", panel).text, "Files that gave summary rows: 2")
        compare(part("outcomeFailed", panel).text, "Files that failed: 1")
        compare(part("outcomeLog", panel).text, badFile + ": Error reading file data.<br/>")
        compare(part("outcomeFolderLabel", panel).text, "Summary files in the folder:")
        compare(part("outcomeFolder", panel).text, processedFolder)

        // Only the two files with rows are on disk (the broken Boys and Girls file's
        // summary got no row and is not left behind), and both are named.
        var written = testSupport.filesBelow(processedFolder)
        compare(written.length, 2, written.join("\n"))
        var named = part("outcomeFiles", panel).text.split("\n")
        compare(named.length, 2, named.join(", "))
        for (var i = 0; i < named.length; ++i) {
            verify(named[i].indexOf("summary cpt ") === 0 || named[i].indexOf("summary boxes ") === 0,
                   named[i])
            verify(written.indexOf(processedFolder + "/" + named[i]) >= 0, named[i])
        }
        var cpt = testSupport.readFile(processedFolder + "/" + named.filter(function (f) {
            return f.indexOf("summary cpt ") === 0 })[0])
        compare(cpt.split("\n")[1], "17,none,2010-04-02,F,R,2014-03-07,4,2,0,0,500,100,6.18046,0,true")

        // The test platform reports the request to open the folder instead of opening it.
        ignoreWarning("This plugin does not support QPlatformServices::openDocument() for 'file://"
                      + processedFolder + "'.")
        mouseClick(part("openFolderButton", panel))
        mouseClick(part("closeOutcomeButton", panel))
        verify(!panel.visible)
        verify(part("processButton", screen).enabled)

        mouseClick(part("backButton", window.toolBar))
        waitForStack(1)
        tryVerify(function () { return !processDataController })
    }

    // Success also shows the outcome in the window rather than only asking the desktop to
    // open a file browser, which may not exist.
    function test_processWithoutFailure() {
        var screen = openProcessScreen()
        mouseClick(part("stroopCheck", screen))
        tryCompare(part("folderList", screen), "count", 2)
        mouseClick(part("addAllButton", screen))
        mouseClick(part("processButton", screen))

        var panel = part("outcomePanel", screen)
        tryVerify(function () { return panel.visible })
        // The progress display fades out before anything under it takes a click.
        tryVerify(function () { return !part("progressDialog", screen).visible })
        verify(!part("progressDialog", screen).show)
        compare(part("outcomeDone", panel).text, "Files that gave summary rows: 2")
        compare(part("outcomeFailed", panel).text, "Files that failed: 0")
        compare(processDataController.processLog, "")
        compare(part("outcomeFiles", panel).text.split("\n").length, 2)
        compare(testSupport.filesBelow(processedFolder).length, 2)
    }

    // Closing the window during a run asks first. Stopping ends the run after the file
    // at hand, leaves no summary file behind and then closes the window; keeping on
    // lets the run finish and the window stay.
    function test_closeDuringRun_data() {
        return [{tag: "stop", button: "stopRunButton", stops: true},
                {tag: "keep processing", button: "continueRunButton", stops: false}]
    }

    function test_closeDuringRun(data) {
        var screen = openProcessScreen()
        mouseClick(part("addAllButton", screen))
        var question = part("stopQuestion", screen)
        var controller = processDataController
        var asked = 0
        var closeOnce = function () {
            if (asked > 0 || !controller.processing)
                return
            ++asked
            window.close()
            verify(window.visible, "the window closed in the middle of a run")
            verify(question.visible, "no question asked")
            // Shown a moment ago inside the run: laid out now rather than at the next frame.
            part("stopColumn", question).forceLayout()
            part("stopButtons", question).forceLayout()
            mouseClick(part(data.button, question))
            verify(!question.visible)
        }
        controller.percentCompleteChanged.connect(closeOnce)
        mouseClick(part("processButton", screen))
        tryVerify(function () { return asked === 1 && !controller.processing })
        controller.percentCompleteChanged.disconnect(closeOnce)
        compare(controller.stopped, data.stops)
        if (data.stops) {
            compare(testSupport.filesBelow(processedFolder).length, 0)
            tryCompare(window, "visible", false)
        } else {
            compare(testSupport.filesBelow(processedFolder).length, 2)
            verify(window.visible)
            verify(part("outcomePanel", screen).visible)
        }
    }
}
