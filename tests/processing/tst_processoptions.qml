import QtQuick 2.1
import QtTest 1.2
import EBComponents 1.0 as EB
import "../support/qml"

// The optional outputs on the Process Data screen: two check boxes remembered in the
// settings, and a run that writes a report and per-trial tables beside the summaries.
MainWindowTestCase {
    id: testCase

    readonly property string dataFolder: EB.LocalFile.fromUrl(
        Qt.resolvedUrl("../data/processing/screen").toString())
    readonly property string outputFolder: testSupport.rootPath() + "/options-output"
    readonly property string processedFolder: outputFolder + "/Processed "
                                              + testSupport.today("MMM d, yyyy")

    name: "ProcessOptions"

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
        tryCompare(part("folderList", screen), "count", 3)
        screen.outputFolderChosen("file://" + encodeURI(outputFolder))
        return screen
    }

    function leaveProcessScreen() {
        mouseClick(part("backButton", window.toolBar))
        waitForStack(1)
        tryVerify(function () { return !processDataController })
    }

    function test_choicesAreRemembered() {
        var screen = openProcessScreen()
        verify(!part("reportsCheck", screen).checked)
        verify(!part("trialsCheck", screen).checked)
        mouseClick(part("reportsCheck", screen))
        verify(settings.writeReports)
        verify(!settings.writeTrialTables)
        leaveProcessScreen()

        screen = openProcessScreen()
        verify(part("reportsCheck", screen).checked)
        verify(!part("trialsCheck", screen).checked)
        mouseClick(part("reportsCheck", screen))
        mouseClick(part("trialsCheck", screen))
        verify(!settings.writeReports)
        verify(settings.writeTrialTables)
        leaveProcessScreen()
    }

    // The broken Boys and Girls file gives neither a table nor a place in the report;
    // the good Farm Animals and Jack in the Box files give both, and the outcome names
    // every file written.
    function test_runWritesReportsAndTables() {
        var screen = openProcessScreen()
        mouseClick(part("reportsCheck", screen))
        mouseClick(part("trialsCheck", screen))
        mouseClick(part("addAllButton", screen))
        mouseClick(part("processButton", screen))

        var panel = part("outcomePanel", screen)
        tryVerify(function () { return panel.visible })
        // The progress display fades out before anything under it takes a click.
        tryVerify(function () { return !part("progressDialog", screen).visible })
        compare(part("outcomeDone", panel).text, "Files that gave summary rows: 2")
        compare(part("outcomeFailed", panel).text, "Files that failed: 1")
        compare(part("outcomeFolderLabel", panel).text,
                "Summary files, reports and tables in the folder:")
        var named = part("outcomeFiles", panel).text.split("\n")
        compare(named.length, 9, named.join(", "))
        var prefixes = ["summary cpt ", "summary boxes ", "report UID-17 ", "trials cpt ",
                        "trials boxes ", "trials all ", "runs ", "codebook ", "datapackage.json"]
        for (var i = 0; i < prefixes.length; ++i) {
            var match = named.filter(function (n) { return n.indexOf(prefixes[i]) === 0 })
            compare(match.length, 1, prefixes[i])
        }
        // Nothing else is on disk: the broken file's game got no summary row, so no
        // summary file either.
        compare(testSupport.filesBelow(processedFolder).length, 9)
        var table = testSupport.readFile(processedFolder + "/" + named.filter(function (n) {
            return n.indexOf("trials boxes ") === 0 })[0]).split("\n")
        verify(table[0].indexOf("File,SessionFolder,SourcePath,Participant,Flags,Date of Birth,"
                                + "Gender,Handedness,Test Date,Test Time,") === 0, table[0])
        verify(table[0].endsWith(",TrialIndex,TaskIndex,TrialInTask,NumBoxes,Sequence,FoundTime,"
                                 + "WithinConditionErrors,BetweenConditionErrors,Outlier"), table[0])
        verify(table[1].indexOf("boxes 2014-03-07 2-10-00-PM UID-17.csv,") === 0, table[1])
        verify(table[1].indexOf("UID-17.csv,17,") > 0, table[1])
        mouseClick(part("closeOutcomeButton", panel))
        leaveProcessScreen()
    }
}
