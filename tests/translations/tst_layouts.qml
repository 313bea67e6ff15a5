import QtQuick 2.1
import QtTest 1.2
import EBComponents 1.0 as EB

// Every main screen and game intro in a language at the smallest window and at
// 1024 x 768: each text needs no more width than its box gives it (a wrapped or
// shrinking text: once wrapped or shrunk), nothing is elided, no text runs out of the
// window or of a clipping parent or over another text, and every control lies inside
// the window (or inside the page that scrolls it). Longer words must wrap or shrink,
// never be cut. The language is English, or the one ZUVUZIZOV_LAYOUT_LANGUAGE names.
ScreenTourTestCase {
    id: testCase

    name: "TranslatedLayouts"

    function textBelow(item, text) {
        if (isText(item) && item.text === text)
            return true
        for (var i = 0; i < item.children.length; ++i) {
            if (textBelow(item.children[i], text))
                return true
        }
        return false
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
        saveScreenshot(data.tag)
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
        verify(problems.length === 0, problems.join("\n"))
    }

    function test_stopSignWord_data() {
        var rows = []
        var code = language !== "" ? language : "en"
        var games = ["monkeytowers", "londontowers"]
        for (var j = 0; j < games.length; ++j) {
            for (var z = 0; z < sizes.length; ++z)
                rows.push({ tag: code + " " + games[j] + " " + sizes[z][0] + "x" + sizes[z][1],
                            language: code, screen: games[j], width: sizes[z][0],
                            height: sizes[z][1] })
        }
        return rows
    }

    // The stop sign is drawn without a word: the word is set on its face, in the
    // language, and stays inside the face at the size the sign is shown.
    function test_stopSignWord(data) {
        EB.Languages.use(data.language)
        var screen = openScreen(data.screen, data.width, data.height)
        // A practice run, which records nothing; the sign comes up over its puzzle.
        mouseClick(part("practiceButton", screen))
        var game = part(data.screen === "monkeytowers" ? "monkeyTowersGame" : "londonTowersGame", screen)
        var dialog = part("stopDialog", game)
        var box = part("textBox", dialog)
        var word = part("dialogText", dialog)
        dialog.show = true
        // The sign springs in: measured once it has come to rest at its full size.
        var last = -1
        tryVerify(function() {
            var height = paintedRect(word).height
            var still = dialog.opacity === 1 && box.parent.scale === 1 && height === last
            last = height
            return still
        }, 5000)
        saveScreenshot(data.tag + " stop sign")
        verify(word.visible && word.text !== "", "no word on the stop sign")
        if (data.language === "en")
            compare(word.text, "STOP")
        var painted = paintedRect(word)
        var face = rectIn(box, 0, 0, box.width, box.height)
        verify(painted.x >= face.x - 0.5 && painted.x + painted.width <= face.x + face.width + 0.5
               && painted.y >= face.y - 0.5 && painted.y + painted.height <= face.y + face.height + 0.5,
               data.tag + ": \"" + word.text + "\" (" + Math.round(painted.width) + "x"
               + Math.round(painted.height) + ") outside the sign's face ("
               + Math.round(face.width) + "x" + Math.round(face.height) + ")")
        // Big enough to read from the child's seat: a quarter of the face's height at least.
        verify(painted.height >= face.height / 4, data.tag + ": the word is only "
               + Math.round(painted.height) + " px high")
        dialog.show = false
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
