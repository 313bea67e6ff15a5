import QtQuick 2.1
import QtTest 1.2
import EBComponents 1.0 as EB
import "../support/qml"

// Every main screen and game intro in every language at the smallest window: each text
// needs no more width than its box gives it (a wrapped or shrinking text: once wrapped
// or shrunk), nothing is elided, and no text runs out of the window or of a clipping
// parent. Longer words must wrap or shrink, never be cut.
MainWindowTestCase {
    id: testCase

    name: "TranslatedLayouts"

    readonly property var screens: ["main", "editor", "gameList", "settings", "help",
        "process", "cpt", "stroop", "gonogo", "boxes", "monkeytowers", "londontowers",
        "calibrate"]

    // The cases start from a timer, not from the change of `when`: a change of language
    // re-evaluates every binding, and one still on the stack would count as a loop.
    when: false

    function init() {
        testSupport.clearSettings()
        clearParticipants()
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

    function openScreen(screen) {
        if (["cpt", "stroop", "gonogo", "boxes", "monkeytowers", "londontowers",
             "calibrate"].indexOf(screen) >= 0) {
            openGameWindow(800, 600)
            return openGame(screen)
        }
        openWindow(800, 600)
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
        var choices = EB.Languages.choices
        for (var i = 0; i < choices.length; ++i) {
            if (choices[i].code === "")
                continue
            for (var j = 0; j < screens.length; ++j)
                rows.push({ tag: choices[i].code + " " + screens[j], language: choices[i].code,
                            screen: screens[j] })
        }
        return rows
    }

    function test_screenFits(data) {
        EB.Languages.use(data.language)
        compare(EB.Languages.current, data.language === "en" ? "" : data.language)
        var root = openScreen(data.screen)
        compare(window.width, 800)
        compare(window.height, 600)
        var texts = shownTexts(root, [], [], false)
        verify(texts.length > 0, "no text shown")
        for (var i = 0; i < texts.length; ++i)
            verifyFits(texts[i].text, texts[i].clips, texts[i].scrolls, data.tag)
    }

    // The Settings row lists every language in its own name and switches the open
    // window at Save, remembering the choice.
    function test_settingsSwitchTheLanguageAtOnce() {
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
