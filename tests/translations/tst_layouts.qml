import QtQuick 2.1
import QtTest 1.2
import EBComponents 1.0 as EB
import "../support/qml"

// Every main screen and game intro in a language at the smallest window and at
// 1024 x 768: each text needs no more width than its box gives it (a wrapped or
// shrinking text: once wrapped or shrunk), nothing is elided, no text runs out of the
// window or of a clipping parent or over another text, and every control lies inside
// the window (or inside the page that scrolls it). Longer words must wrap or shrink,
// never be cut. Process Data is also seen with a long list of files and with the
// results of a run in which many files failed. The language is English, or the one
// ZUVUZIZOV_LAYOUT_LANGUAGE names.
MainWindowTestCase {
    id: testCase

    name: "TranslatedLayouts"

    readonly property string language: testSupport.environment("ZUVUZIZOV_LAYOUT_LANGUAGE")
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

    function isText(item) {
        return item.truncated !== undefined && item.elide !== undefined
                && item.contentWidth !== undefined && typeof item.text === "string"
    }

    function textBelow(item, text) {
        if (isText(item) && item.text === text)
            return true
        for (var i = 0; i < item.children.length; ++i) {
            if (textBelow(item.children[i], text))
                return true
        }
        return false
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

    function describe(text) {
        return "\"" + text.text.substring(0, 60) + "\""
    }

    function verifyFits(text, clips, scrolls, where) {
        var what = where + ": " + describe(text)
        var shrinks = text.wrapMode !== Text.NoWrap || text.fontSizeMode !== Text.FixedSize
        var needed = shrinks ? text.contentWidth : text.implicitWidth
        verify(needed <= text.width + 0.5, what + " needs " + needed + " but has " + text.width)
        verify(!text.truncated, what + " is cut short in a width of " + text.width)
        var boxes = clips.concat([rootItem()])
        for (var i = 0; i < boxes.length; ++i) {
            var topLeft = text.mapToItem(boxes[i], 0, 0)
            verify(topLeft.x >= -0.5 && topLeft.x + text.width <= boxes[i].width + 0.5,
                   what + " sticks out sideways: x " + topLeft.x + ", width " + text.width
                   + " in " + boxes[i].width)
            if (!scrolls && text.height > 0)
                verify(topLeft.y >= -0.5 && topLeft.y + Math.min(text.height, text.contentHeight)
                       <= boxes[i].height + 0.5,
                       what + " sticks out vertically: y " + topLeft.y + ", height "
                       + text.contentHeight + " in " + boxes[i].height)
        }
    }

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

    function test_screenFits_data() {
        var rows = []
        var code = language !== "" ? language : "en"
        for (var j = 0; j < screens.length; ++j) {
            for (var z = 0; z < sizes.length; ++z)
                rows.push({ tag: code + " " + screens[j] + " " + sizes[z][0] + "x" + sizes[z][1],
                            language: code, screen: screens[j], width: sizes[z][0],
                            height: sizes[z][1] })
        }
        return rows
    }

    function rectIn(item, x, y, width, height) {
        var topLeft = item.mapToItem(null, x, y)
        var bottomRight = item.mapToItem(null, x + width, y + height)
        return { x: Math.min(topLeft.x, bottomRight.x), y: Math.min(topLeft.y, bottomRight.y),
                 width: Math.abs(bottomRight.x - topLeft.x),
                 height: Math.abs(bottomRight.y - topLeft.y) }
    }

    function intersect(a, b) {
        var x = Math.max(a.x, b.x)
        var y = Math.max(a.y, b.y)
        return { x: x, y: y, width: Math.max(0, Math.min(a.x + a.width, b.x + b.width) - x),
                 height: Math.max(0, Math.min(a.y + a.height, b.y + b.height) - y) }
    }

    function within(item, ancestor) {
        for (var it = item; it; it = it.parent) {
            if (it === ancestor)
                return true
        }
        return false
    }

    function isControl(item) {
        var button = item.isDefault !== undefined && item.text !== undefined
        var checkable = item.checkedState !== undefined || (item.exclusiveGroup !== undefined
                                                             && item.checked !== undefined)
        var field = item.echoMode !== undefined && item.placeholderText !== undefined
        var combo = item.currentIndex !== undefined && item.textRole !== undefined
        return button || checkable || field || combo
    }

    // Shown controls below `item`, with whether a page or list scrolls them into view.
    function shownControls(item, controls, scrolls) {
        if (!item.visible || item.opacity === 0)
            return controls
        if (isControl(item) && item.width > 0 && item.height > 0) {
            controls.push({ control: item, scrolls: scrolls })
            return controls
        }
        for (var i = 0; i < item.children.length; ++i)
            shownControls(item.children[i], controls, scrolls || isFlickable(item))
        return controls
    }

    function test_screenFits(data) {
        EB.Languages.use(data.language)
        compare(EB.Languages.current, data.language === "en" ? "" : data.language)
        var root = openScreen(data.screen, data.width, data.height)
        compare(window.width, data.width)
        compare(window.height, data.height)
        var texts = shownTexts(root, [], [], false)
        verify(texts.length > 0, "no text shown")
        for (var i = 0; i < texts.length; ++i)
            verifyFits(texts[i].text, texts[i].clips, texts[i].scrolls, data.tag)

        // The welcome arrow's words are set over it, in the language.
        if (data.screen === "main") {
            var arrowText = part("startArrowText").text
            verify(arrowText !== "")
            verify((arrowText === "Select or add a participant") === (data.language === "en"),
                   arrowText)
        }

        var whole = { x: 0, y: 0, width: window.width, height: window.height }
        var problems = []
        // Every control in the window, or in a page that scrolls it into view.
        var controls = shownControls(root, [], false)
        for (i = 0; i < controls.length; ++i) {
            var c = controls[i].control
            var r = rectIn(c, 0, 0, c.width, c.height)
            var inside = intersect(r, whole)
            var sideways = inside.width < r.width - 1
            var vertical = inside.height < r.height - 1
            if (sideways || (vertical && !controls[i].scrolls))
                problems.push(data.tag + ": control outside the window: " + describe({ text: c.text || String(c) })
                              + " at " + Math.round(r.x) + "," + Math.round(r.y) + " "
                              + Math.round(r.width) + "x" + Math.round(r.height))
        }
        // No text over another: each as far as its clipping parents let it show.
        var seen = []
        for (i = 0; i < texts.length; ++i) {
            var rect = paintedRect(texts[i].text)
            for (var k = 0; k < texts[i].clips.length; ++k) {
                var clip = texts[i].clips[k]
                rect = intersect(rect, rectIn(clip, 0, 0, clip.width, clip.height))
            }
            if (rect.width > 0.5 && rect.height > 0.5)
                seen.push({ text: texts[i].text, rect: rect })
        }
        for (i = 0; i < seen.length; ++i) {
            for (var j = i + 1; j < seen.length; ++j) {
                if (within(seen[i].text, seen[j].text) || within(seen[j].text, seen[i].text))
                    continue
                var both = intersect(seen[i].rect, seen[j].rect)
                if (both.width > 0.5 && both.height > 0.5)
                    problems.push(data.tag + ": text over text: " + describe(seen[i].text) + " and "
                                  + describe(seen[j].text))
            }
        }
        // Known and open: German's longer option labels take a third line under the file
        // lists at 800 x 600 and the lists run over them. An unexpected pass fails the run.
        if (data.tag === "de processFiles 800x600")
            expectFail(data.tag, "German Process Data options under the file lists")
        verify(problems.length === 0, problems.join("\n"))
    }

    // The Settings row lists every language in its own name and switches the open
    // window at Save, remembering the choice.
    function test_settingsSwitchTheLanguageAtOnce() {
        if (language !== "")
            skip("run with the English table")
        openWindow(800, 600)
        mouseClick(part("addButton"))
        mouseClick(part("doneButton"))
        mouseClick(part("rowArea", row(0)))
        tryVerify(function() { return rightPaneItem() && rightPaneItem().objectName === "gameList" })
        mouseClick(part("settingsButton"))
        waitForStack(2)
        var box = part("languageBox", stackView().currentItem)
        var names = []
        for (var i = 0; i < EB.Languages.choices.length; ++i)
            names.push(EB.Languages.choices[i].name)
        compare(names, ["System", "English", "Deutsch", "Español", "Français",
                        "Português (Brasil)", "简体中文"])
        compare(box.currentIndex, 0)
        box.currentIndex = names.indexOf("Español")
        mouseClick(part("saveButton", window.toolBar))
        waitForStack(1)
        compare(settings.language, "es")
        compare(EB.Languages.current, "es")
        compare(statusText(), "Seleccione un juego para empezar")
        var gameList = rightPaneItem()
        compare(part("gameListToolBar", gameList).title, "Participante 1")
        var listView = part("gameListView", gameList)
        verify(textBelow(listView, "Juego de animales de granja"),
               "the game list kept its English names")

        // Back to the system's language, which is English here.
        mouseClick(part("settingsButton"))
        waitForStack(2)
        box = part("languageBox", stackView().currentItem)
        compare(box.currentIndex, names.indexOf("Español"))
        box.currentIndex = 0
        mouseClick(part("saveButton", window.toolBar))
        waitForStack(1)
        compare(settings.language, "")
        compare(statusText(), "Select game to start")
    }
}
