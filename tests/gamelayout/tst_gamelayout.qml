import QtQuick 2.1
import QtTest 1.2
import EBComponents 1.0 as EB
import "../support/qml"

// Every game scene, at the smallest window the program allows and two common larger
// ones, in each of its stages: the intro, the first dialog of a run, and play. What a
// child or researcher needs lies inside the window, every text fits its box, no text
// runs over another text or a button, buttons show their whole label and cover no
// other touch target, and nothing a child touches lies under the researcher's
// double-tap squares in the bottom corners. English by default; with
// ZUVUZIZOV_LAYOUT_LANGUAGE set, that language at the two smaller sizes.
MainWindowTestCase {
    id: testCase

    name: "GameLayout"

    // The cases start from a timer, not from the change of `when`: a change of language
    // re-evaluates every binding, and one still on the stack would count as a loop.
    when: false

    Timer {
        interval: 0
        running: testCase.windowShown
        onTriggered: testCase.when = true
    }

    readonly property string language: testSupport.environment("ZUVUZIZOV_LAYOUT_LANGUAGE")
    readonly property var sizes: language === "" ? [[800, 600], [1024, 768], [1280, 800]]
                                                 : [[800, 600], [1024, 768]]
    // The stages each scene is checked in.
    readonly property var scenes: [
        { game: "cpt", stages: ["intro", "dialog", "play"] },
        { game: "gonogo", stages: ["intro", "dialog", "play"] },
        { game: "stroop", stages: ["intro", "dialog", "play"] },
        { game: "boxes", stages: ["intro", "dialog", "play"] },
        { game: "monkeytowers", stages: ["intro", "dialog", "play"] },
        { game: "londontowers", stages: ["intro", "dialog", "play"] }
    ]
    // The double-tap squares' size (interrupt bottom right, skip bottom left).
    readonly property int cornerSize: 50

    function cleanup() {
        closeGameWindow()
        EB.Languages.use("en")
    }

    function test_layout_data() {
        var rows = []
        for (var s = 0; s < scenes.length; ++s) {
            for (var t = 0; t < scenes[s].stages.length; ++t) {
                for (var z = 0; z < sizes.length; ++z) {
                    rows.push({
                        tag: (language !== "" ? language + " " : "") + scenes[s].game + " "
                             + scenes[s].stages[t] + " " + sizes[z][0] + "x" + sizes[z][1],
                        game: scenes[s].game, stage: scenes[s].stages[t],
                        width: sizes[z][0], height: sizes[z][1]
                    })
                }
            }
        }
        return rows
    }

    // ---- putting a scene into a stage

    // Starts a run and answers the sound question, where there is one, with "Play
    // anyway".
    function startRun(screen, practice) {
        mouseClick(part(practice ? "practiceButton" : "startButton", screen))
        var soundDialog = findIn(screen, "soundProblemDialog")
        if (soundDialog && soundDialog.visible)
            mouseClick(part("playAnywayButton", soundDialog))
        compare(screen.state, practice ? "practice" : "playing")
    }

    function waitForDialog(dialog) {
        tryCompare(dialog, "opacity", 1)
        // An image dialog's picture grows in after its layer has faded in.
        tryVerify(function() {
            for (var i = 0; i < dialog.children.length; ++i) {
                if (dialog.children[i].scale !== 1)
                    return false
            }
            return true
        }, 3000, "the dialog did not finish growing")
    }

    function settle(game) {
        tryVerify(function() {
            return game.sprites.every(function(sprite) { return !sprite.moving })
        }, 3000, "the pieces kept moving")
    }

    function enterStage(screen, game, stage) {
        if (stage === "intro")
            return
        var towers = game === "monkeytowers" || game === "londontowers"
        if (game === "boxes") {
            startRun(screen, true)
            var instructions = part("instructionsDialog", screen.game)
            waitForDialog(instructions)
            if (stage === "play") {
                mouseClick(instructions)
                tryCompare(screen.game, "boxesShown", true, 3000)
            }
        } else if (towers) {
            // A scored run shows "Do this in" first; practice starts in the trees, with
            // "Finish Practice".
            startRun(screen, stage === "play")
            if (stage === "dialog") {
                waitForDialog(part("instructionDialog", screen.game))
            } else {
                tryCompare(screen.game, "state", "inTrial")
                settle(screen.game)
            }
        } else {
            startRun(screen, true)
            var first = part(game === "gonogo" ? "dogDialog" : "instructionsDialog", screen)
            waitForDialog(first)
            if (stage === "play" && game === "cpt") {
                screen.presenter.startDelay = 10
                mouseClick(first)
                tryVerify(function() { return screen.presenter.currentStimulus !== null }, 3000)
            }
        }
        waitForRendering(screen)
    }

    // ---- what the items are

    function isButton(item) {
        return item.isDefault !== undefined && item.text !== undefined
    }

    function isText(item) {
        return item.text !== undefined && item.font !== undefined && item.wrapMode !== undefined
                && item.contentWidth !== undefined
    }

    function isImage(item) {
        return (item.source !== undefined && item.fillMode !== undefined && String(item.source) !== "")
                || item.goalSprite !== undefined
    }

    // A piece of a tower game: the child's to move, whether it can be moved right now
    // or not.
    function isPiece(item) {
        return item.draggable !== undefined && item.moveTo !== undefined
    }

    function isTouchTarget(item) {
        if (isPiece(item))
            return true
        if (item.enabled === false)
            return false
        var mouseArea = item.acceptedButtons !== undefined && item.pressAndHoldInterval !== undefined
        var dropArea = item.containsDrag !== undefined && item.keys !== undefined
        return mouseArea || dropArea
    }

    // Shown on screen: visible, not faded out, anywhere up the parent chain.
    function isShown(item, top) {
        for (var it = item; it; it = it.parent) {
            if (!it.visible || it.opacity === 0)
                return false
            if (it === top)
                break
        }
        return true
    }

    function within(item, ancestor) {
        for (var it = item; it; it = it.parent) {
            if (it === ancestor)
                return true
        }
        return false
    }

    function rectOf(item) {
        var topLeft = item.mapToItem(null, 0, 0)
        var bottomRight = item.mapToItem(null, item.width, item.height)
        return {
            x: Math.min(topLeft.x, bottomRight.x), y: Math.min(topLeft.y, bottomRight.y),
            width: Math.abs(bottomRight.x - topLeft.x), height: Math.abs(bottomRight.y - topLeft.y)
        }
    }

    function overlap(a, b) {
        var w = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x)
        var h = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y)
        return w > 0.5 && h > 0.5
    }

    function describe(item) {
        var name = item.objectName !== "" ? item.objectName : String(item).split("(")[0]
        var r = rectOf(item)
        var what = item.text !== undefined && typeof item.text === "string" && item.text !== ""
                ? " \"" + item.text.substring(0, 40) + "\"" : ""
        return name + what + " at " + Math.round(r.x) + "," + Math.round(r.y) + " "
                + Math.round(r.width) + "x" + Math.round(r.height)
    }

    function collect(item, into) {
        into.push(item)
        for (var i = 0; i < item.children.length; ++i)
            collect(item.children[i], into)
        return into
    }

    // ---- the checks

    function test_layout(data) {
        if (language !== "") {
            EB.Languages.use(language)
            compare(EB.Languages.current, language)
        }
        openGameWindow(data.width, data.height)
        // The window keeps the size under test.
        settings.fullscreenGames = false
        var screen = openGame(data.game)
        compare(window.width, data.width)
        compare(window.height, data.height)
        enterStage(screen, data.game, data.stage)

        var W = window.contentItem.width
        var H = window.contentItem.height
        var corners = [
            { x: 0, y: H - cornerSize, width: cornerSize, height: cornerSize },
            { x: W - cornerSize, y: H - cornerSize, width: cornerSize, height: cornerSize }
        ]
        var cornerAreas = [part("interruptArea", screen)]
        if (data.game === "monkeytowers")
            cornerAreas.push(part("skipArea", screen))
        var items = collect(screen, [])
        var problems = []
        var shown = items.filter(function(item) {
            return item !== screen && item.width > 0 && item.height > 0 && isShown(item, screen)
        })
        var window_ = { x: 0, y: 0, width: W, height: H }
        // A layer over the whole scene (a dialog's backdrop, the frame, "touch
        // anywhere"): not a target in a place of its own.
        function isLayer(item) {
            var r = rectOf(item)
            return r.width * r.height >= 0.5 * W * H
        }
        function inCorner(item) {
            return cornerAreas.some(function(area) { return within(item, area) })
        }
        var targets = shown.filter(function(item) {
            return isTouchTarget(item) && !isLayer(item) && !inCorner(item)
        })

        // Inside the window.
        shown.forEach(function(item) {
            if (!(isButton(item) || isImage(item) || targets.indexOf(item) >= 0
                  || (isText(item) && item.text !== "")))
                return
            var r = rectOf(item)
            if (r.x < -1 || r.y < -1 || r.x + r.width > W + 1 || r.y + r.height > H + 1)
                problems.push("outside the window: " + describe(item))
        })

        // Texts fit their boxes; buttons their labels.
        shown.forEach(function(item) {
            if (isButton(item) && item.implicitWidth > item.width + 1)
                problems.push("label wider than its button: " + describe(item) + ", needs "
                              + Math.ceil(item.implicitWidth))
            if (isText(item) && item.text !== "" && item.objectName !== "dialogText") {
                var wraps = item.wrapMode !== Text.NoWrap
                var needed = wraps ? item.contentWidth : item.implicitWidth
                if (needed > item.width + 1)
                    problems.push("text wider than its box: " + describe(item) + ", needs " + Math.ceil(needed))
            }
        })
        // A sign's text (shown or not: every dialog is laid out at this size) fits the
        // board it is written on.
        var signTexts = items.filter(function(item) { return item.objectName === "dialogText" && item.text !== "" })
        if (data.stage !== "intro" && (data.game === "monkeytowers" || data.game === "londontowers"))
            verify(signTexts.length >= 3, "the signs' texts were not found")
        signTexts.forEach(function(text) {
            var box = text.parent
            if (text.implicitWidth > box.width || text.implicitHeight > box.height)
                problems.push("sign text " + JSON.stringify(text.text) + " " + Math.ceil(text.implicitWidth)
                              + "x" + Math.ceil(text.implicitHeight) + " over its board "
                              + Math.floor(box.width) + "x" + Math.floor(box.height))
        })

        // The intro picture carries no words: its title is set over it, in the language.
        if (data.stage === "intro") {
            var englishTitles = { cpt: "Farm Animals", gonogo: "Go or No Go", stroop: "Boys and Girls",
                                  boxes: "Jack in the Box", monkeytowers: "Monkey Towers",
                                  londontowers: "Sleepy Squirrels" }
            var title = part("introTitle", screen)
            verify(title.text !== "", "the intro picture has no title")
            if (language === "")
                compare(title.text, englishTitles[data.game])
            else
                verify(title.text !== englishTitles[data.game], "English title: " + title.text)
        }

        // No text runs over another text, or over a button it is not the label of.
        var texts = shown.filter(function(item) { return isText(item) && item.text !== "" })
        var buttons = shown.filter(isButton)
        for (var i = 0; i < texts.length; ++i) {
            var a = paintedRect(texts[i])
            for (var j = i + 1; j < texts.length; ++j) {
                if (within(texts[i], texts[j]) || within(texts[j], texts[i]))
                    continue
                if (overlap(a, paintedRect(texts[j])))
                    problems.push("text over text: " + describe(texts[i]) + " and "
                                  + describe(texts[j]))
            }
            for (var b = 0; b < buttons.length; ++b) {
                if (!within(texts[i], buttons[b]) && overlap(a, rectOf(buttons[b])))
                    problems.push("text over a button: " + describe(texts[i]) + " over "
                                  + describe(buttons[b]))
            }
        }

        // The corners are the researcher's.
        targets.forEach(function(item) {
            var r = rectOf(item)
            corners.forEach(function(corner) {
                if (overlap(r, corner))
                    problems.push("touch target in a corner: " + describe(item))
            })
        })

        // A button covers no other touch target.
        shown.filter(isButton).forEach(function(button) {
            var b = rectOf(button)
            targets.forEach(function(item) {
                if (!within(item, button) && !within(button, item) && overlap(b, rectOf(item)))
                    problems.push(describe(button) + " over " + describe(item))
            })
        })

        // Sleepy Squirrels' goal picture: every tree whole inside the frame around it.
        if (data.game === "londontowers" && data.stage !== "intro") {
            var goalArea = part("goalArea", screen.game)
            var border = goalArea.border.width
            var frameRect = rectOf(goalArea)
            var inner = { x: frameRect.x + border, y: frameRect.y + border,
                          width: frameRect.width - 2 * border, height: frameRect.height - 2 * border }
            for (var g = 1; g <= 3; ++g) {
                var tree = rectOf(part("goalTree" + g, goalArea))
                if (tree.x < inner.x - 0.5 || tree.y < inner.y - 0.5
                        || tree.x + tree.width > inner.x + inner.width + 0.5
                        || tree.y + tree.height > inner.y + inner.height + 0.5)
                    problems.push("goal tree " + g + " under the goal frame: " + Math.round(tree.y)
                                  + " in " + Math.round(inner.y) + ".." + Math.round(inner.y + inner.height))
            }
        }

        // Go or No Go's pictures: each one, at each corner of the stimulus rectangle.
        if (data.game === "gonogo" && data.stage === "play")
            problems = problems.concat(goNoGoPlacements(screen, corners))

        verify(problems.length === 0, problems.join("\n"))
    }

    function goNoGoPlacements(screen, corners) {
        var presenter = screen.presenter
        var problems = []
        var W = window.contentItem.width
        var H = window.contentItem.height
        var points = [presenter.topLeft, presenter.topRight, presenter.bottomLeft, presenter.bottomRight]
        for (var s = 0; s < 2; ++s) {
            var stimulus = presenter.stimulusAt(s)
            var x = stimulus.x
            var y = stimulus.y
            for (var p = 0; p < points.length; ++p) {
                stimulus.x = points[p].x
                stimulus.y = points[p].y
                var r = rectOf(stimulus.picture)
                var where = stimulus.identifier + " at corner " + p + ": " + Math.round(r.x) + ","
                        + Math.round(r.y) + " " + Math.round(r.width) + "x" + Math.round(r.height)
                if (r.x < 0 || r.y < 0 || r.x + r.width > W || r.y + r.height > H)
                    problems.push("outside the window: " + where)
                if (overlap(r, corners[0]) || overlap(r, corners[1]))
                    problems.push("in a corner: " + where)
            }
            stimulus.x = x
            stimulus.y = y
        }
        return problems
    }
}
