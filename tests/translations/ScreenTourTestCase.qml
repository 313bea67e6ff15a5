import QtQuick 2.1
import QtTest 1.2
import EBComponents 1.0 as EB
import "../support/qml"

// The tour of the translated-screen tests: opens each main screen, game intro and
// Process Data (with a long list of files, and with the results of a run in which many
// files failed) in a window of a given size, in the language the run names. When
// ZUVUZIZOV_SCREENSHOTS names a folder, each screen seen is also saved there as a PNG
// for a person to look at.
MainWindowTestCase {
    id: testCase

    readonly property string language: testSupport.environment("ZUVUZIZOV_LAYOUT_LANGUAGE")
    // The cases start from a timer, not from the change of `when`: a change of language
    // re-evaluates every binding, and one still on the stack would count as a loop.
    when: false

    function init() {
        testSupport.clearSettings()
        clearParticipants()
    }

    // Leaves the settings as init() found them for the cases that follow.
    function cleanupTestCase() {
        testSupport.clearSettings()
        testSupport.removeAll(manyFilesFolder)
    }

    function cleanup() {
        closeGameWindow()
        EB.Languages.use("en")
    }

    Timer {
        interval: 0
        running: testCase.windowShown
        onTriggered: testCase.when = true
    }

    // A picture of the screen for a reviewer, when a folder is named; `what` becomes
    // the file name.
    function saveScreenshot(what) {
        var folder = testSupport.environment("ZUVUZIZOV_SCREENSHOTS")
        if (folder === "")
            return
        verify(testSupport.makePath(folder), "cannot make " + folder)
        var path = folder + "/" + what.replace(/[^A-Za-z0-9_.-]+/g, "-") + ".png"
        // The whole window, tool and status bars too: the highest item that has a size.
        var item = window.contentItem
        while (item.parent && item.parent.width > 0)
            item = item.parent
        var saved = null
        waitForRendering(item)
        verify(item.grabToImage(function(result) {
            saved = result.saveToFile(path)
        }), "cannot grab the window")
        tryVerify(function() { return saved !== null })
        verify(saved, "cannot write " + path)
    }

    function isText(item) {
        return item.truncated !== undefined && item.elide !== undefined
                && item.contentWidth !== undefined && typeof item.text === "string"
    }

    function isFlickable(item) {
        return item.contentY !== undefined && item.flicking !== undefined
    }

    // Visible texts below `item`, each with the clipping ancestors it must stay inside
    // and whether it lies in a list that scrolls.
    function shownTexts(item, clips, texts, scrolls) {
        if (!item.visible || item.opacity === 0)
            return texts
        if (item.clip && (item.width <= 0 || item.height <= 0))
            return texts
        if (isText(item) && item.text !== "")
            texts.push({ text: item, clips: clips, scrolls: scrolls })
        // A list's rows may scroll out of view on purpose, but not out of its width.
        // A button's label stays on the button, which draws no clip of its own.
        var isButton = item.iconSource !== undefined && item.checkable !== undefined
        var inner = item.clip || isButton ? clips.concat([item]) : clips
        for (var i = 0; i < item.children.length; ++i)
            shownTexts(item.children[i], inner, texts, scrolls || isFlickable(item))
        return texts
    }

    readonly property var screens: ["main", "editor", "gameList", "settings", "help",
        "process", "processFiles", "processResults", "cpt", "stroop", "gonogo", "boxes",
        "monkeytowers", "londontowers", "calibrate"]
    readonly property var sizes: [[800, 600], [1024, 768]]
    // A good Farm Animals file and a Boys and Girls file that fails, copied into a folder
    // of many files.
    readonly property string fixtureFolder: EB.LocalFile.fromUrl(
        Qt.resolvedUrl("../data/processing/screen").toString())
    readonly property string manyFilesFolder: testSupport.rootPath() + "/many-files"
    readonly property int goodFiles: 33
    readonly property int failingFiles: 18

    // 33 good files of as many participants and 18 that fail, each failure with its
    // reason in the log.
    function makeManyFiles() {
        testSupport.removeAll(manyFilesFolder)
        verify(testSupport.makePath(manyFilesFolder))
        var good = testSupport.readFile(fixtureFolder + "/cpt 2014-03-07 2-06-10-PM UID-17.csv")
        var bad = testSupport.readFile(fixtureFolder
                                       + "/2014-03-07 14-05-00 UID-17/stroop 2014-03-07 2-20-00-PM UID-17.csv")
        verify(good !== "" && bad !== "", "the fixtures were not read")
        for (var i = 0; i < goodFiles; ++i) {
            var id = 100 + i
            verify(testSupport.writeFile(manyFilesFolder + "/cpt 2014-03-07 2-06-10-PM UID-" + id + ".csv",
                                         good.replace("Participant,17", "Participant," + id)))
        }
        for (i = 0; i < failingFiles; ++i) {
            verify(testSupport.writeFile(manyFilesFolder + "/stroop 2014-03-07 2-20-00-PM UID-"
                                         + (200 + i) + ".csv",
                                         bad.replace("Participant,17", "Participant," + (200 + i))))
        }
    }

    function openProcessData(screen) {
        makeManyFiles()
        settings.dataFolder = manyFilesFolder
        settings.writeReports = true
        openWindow(window_.width, window_.height)
        mouseClick(part("processDataButton"))
        waitForStack(2)
        var page = stackView().currentItem
        tryCompare(part("folderList", page), "count", goodFiles + failingFiles)
        page.outputFolderChosen(EB.LocalFile.toUrl(testSupport.rootPath() + "/many-output"))
        mouseClick(part("addAllButton", page))
        compare(part("chosenList", page).count, goodFiles + failingFiles)
        if (screen === "processResults") {
            mouseClick(part("processButton", page))
            var panel = part("outcomePanel", page)
            tryVerify(function() { return panel.visible }, 30000)
            tryVerify(function() { return !part("progressDialog", page).visible })
            compare(processDataController.failedCount, failingFiles)
            compare(processDataController.doneCount, goodFiles)
            // The reasons can be read: several lines of the log are in view.
            var logView = part("outcomeLogView", panel)
            var log = part("outcomeLog", panel)
            verify(logView.height >= 5 * log.font.pixelSize * 1.2 || logView.height >= 100,
                   "the failure log has only " + logView.height + " px")
            // The panel covers the page: what is under it is not seen.
            waitForRendering(rootItem())
            return panel
        }
        waitForRendering(rootItem())
        return rootItem()
    }

    property var window_: ({ width: 800, height: 600 })

    function openScreen(screen, width, height) {
        window_ = { width: width, height: height }
        if (["cpt", "stroop", "gonogo", "boxes", "monkeytowers", "londontowers",
             "calibrate"].indexOf(screen) >= 0) {
            openGameWindow(width, height)
            settings.fullscreenGames = false
            return openGame(screen)
        }
        if (screen === "processFiles" || screen === "processResults")
            return openProcessData(screen)
        openWindow(width, height)
        if (screen === "main")
            return rootItem()
        if (screen === "editor") {
            mouseClick(part("addButton"))
            tryVerify(function() { return rightPaneItem() && rightPaneItem().objectName === "participantEditor" })
            waitForRendering(rootItem())
            return rootItem()
        }
        if (screen === "gameList") {
            mouseClick(part("addButton"))
            mouseClick(part("doneButton"))
            mouseClick(part("rowArea", row(0)))
            tryVerify(function() { return rightPaneItem() && rightPaneItem().objectName === "gameList" })
            waitForRendering(rootItem())
            return rootItem()
        }
        var buttons = { settings: "settingsButton", help: "helpButton", process: "processDataButton" }
        mouseClick(part(buttons[screen]))
        waitForStack(2)
        return rootItem()
    }

}
