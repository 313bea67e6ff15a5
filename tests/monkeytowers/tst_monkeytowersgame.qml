import QtQuick 2.1
import QtQuick.Window 2.2
import QtTest 1.2
import "../support/qml"

// The Monkey Towers screen in the real main window: monkeys dragged and clicked, the
// researcher's skip area, the dialogs of the trial flow, and the file that results.
MainWindowTestCase {
    id: testCase

    name: "MonkeyTowersGame"

    // The MonkeyTowers module is known once the screen's controller exists, after this
    // file is read: its enumerations' values, spelt out.
    readonly property var size: ({ small: 0, medium: 1, large: 2 })
    readonly property var status: ({ onVine: 0, onTree: 1, celebrating: 2 })

    function init() {
        openGameWindow()
    }

    function cleanup() {
        closeGameWindow()
    }

    // Opens the screen, starts a scored run (or practice) and returns the game item.
    function startRun(practice) {
        var screen = openGame("monkeytowers")
        mouseClick(part(practice ? "practiceButton" : "startButton", screen))
        compare(screen.state, practice ? "practice" : "playing")
        var game = part("monkeyTowersGame", screen)
        waitForRendering(game)
        return game
    }

    function tree(game, number) {
        return part("tree" + number, game)
    }

    // Sizes on a tree, bottom first, as the screen shows them.
    function sizesOn(game, number) {
        return tree(game, number).pieces.map(function(sprite) { return sprite.monkeyData.size })
    }

    function settle(game) {
        tryVerify(function() {
            for (var i = 0; i < game.sprites.length; ++i) {
                if (game.sprites[i].moving)
                    return false
            }
            return true
        }, 3000, "the monkeys kept moving")
    }

    // Clicks "Do this in" away and waits until its fade has ended: till then it takes
    // the touches, as in the game.
    function startTrial(game) {
        var instructions = part("instructionDialog", game)
        dismiss(instructions)
        tryCompare(game, "state", "inTrial")
        tryCompare(instructions, "visible", false)
        settle(game)
    }

    // Drags the top monkey of tree `from` to the point (x, y) of the game item.
    function dragTo(game, from, x, y) {
        settle(game)
        var sprite = tree(game, from).getTopPiece()
        verify(sprite, "tree " + from + " has no monkey")
        verify(sprite.draggable)
        var startX = sprite.x + sprite.width / 2
        var startY = sprite.y + sprite.height / 2
        mousePress(game, startX, startY)
        // The monkey starts to follow once the finger has gone past the drag threshold,
        // from there on: that first stretch is short, so it lands near the finger.
        var dx = x - startX
        var dy = y - startY
        var first = 12 / Math.max(1, Math.sqrt(dx * dx + dy * dy))
        mouseMove(game, startX + dx * first, startY + dy * first)
        var steps = 8
        for (var i = 1; i <= steps; ++i)
            mouseMove(game, startX + dx * i / steps, startY + dy * i / steps)
        mouseRelease(game, x, y)
        return sprite
    }

    function dragToTree(game, from, to) {
        var target = tree(game, to)
        return dragTo(game, from, target.x + target.width / 2, target.y + target.height / 2)
    }

    function clickTree(game, number) {
        var target = tree(game, number)
        mouseClick(game, target.x + target.width / 2, target.y + target.height * 0.95)
    }

    function skip() {
        var area = part("skipArea", stackView().currentItem)
        researcherTaps(area)
    }

    function interrupt() {
        var screen = stackView().currentItem
        researcherCornerTaps(screen, "bottomRight")
        compare(screen.state, "gamedone")
    }

    // The record lines of the only Monkey Towers file, with the Time field left out
    // when `withTimes` is not set.
    function records(withTimes) {
        var files = dataFiles("monkeytowers")
        compare(files.length, 1)
        var lines = readLines(files[0])
        compare(lines[0], "Game Name,monkeytowers")
        compare(lines[lines.indexOf("***DATA***") + 1],
                "TrialNumber,TargetMoves,MaxMoves,Moves,Errors,Time,Solved")
        var result = recordLines(lines)
        if (withTimes)
            return result
        return result.map(function(line) {
            var fields = line.split(",")
            if (fields.length === 7)
                fields.splice(5, 1)
            return fields.join(",")
        })
    }

    // The fewest moves that bring every monkey onto tree 3, by breadth-first search.
    function solution(trial) {
        function key(p) { return p.map(function(t) { return t.join(" ") }).join("|") }
        var lists = [trial.tree1Monkeys, trial.tree2Monkeys, trial.tree3Monkeys]
        var start = lists.map(function(list) {
            var sizes = []
            for (var i = 0; i < list.length; ++i)
                sizes.push(list[i].size)
            return sizes
        })
        var total = start[0].length + start[1].length + start[2].length
        var paths = {}
        paths[key(start)] = []
        var queue = [start]
        while (queue.length > 0) {
            var here = queue.shift()
            var path = paths[key(here)]
            if (here[2].length === total)
                return path
            for (var from = 0; from < 3; ++from) {
                if (here[from].length === 0)
                    continue
                var piece = here[from][here[from].length - 1]
                for (var to = 0; to < 3; ++to) {
                    var top = here[to].length > 0 ? here[to][here[to].length - 1] : 99
                    if (to === from || top < piece)
                        continue
                    var next = here.map(function(t) { return t.slice() })
                    next[to].push(next[from].pop())
                    if (paths[key(next)] !== undefined)
                        continue
                    paths[key(next)] = path.concat([[from + 1, to + 1]])
                    queue.push(next)
                }
            }
        }
        return []
    }

    function test_dragAndDrop() {
        var game = startRun(false)
        compare(window.visibility, Window.FullScreen)
        var trial = game.currentTrial
        compare(part("instructionDialog", game).text, "Do this in\n1 move!")
        startTrial(game)
        compare(sizesOn(game, 1), [size.small])
        compare(sizesOn(game, 3), [size.large, size.medium])

        // Medium onto small: the stop sign, an error, and the monkey back on its tree.
        var medium = dragToTree(game, 3, 1)
        var stop = part("stopDialog", game)
        tryCompare(stop, "opacity", 1)
        compare(trial.errors, 1)
        compare(trial.moves, 0)
        compare(sizesOn(game, 3), [size.large, size.medium])
        compare(sizesOn(game, 1), [size.small])
        verify(tree(game, 3).containsPiece(medium))
        // The stop sign closes by itself.
        tryCompare(stop, "visible", false, 10000)

        // Dropped between the trees, or on the sky above them: back, nothing counted.
        var t1 = tree(game, 1)
        dragTo(game, 1, (t1.x + t1.width + tree(game, 2).x) / 2, t1.y + t1.height / 2)
        dragTo(game, 1, t1.x + t1.width / 2, 3)
        settle(game)
        compare(sizesOn(game, 1), [size.small])
        compare(trial.moves, 0)
        compare(trial.errors, 1)

        // Back onto its own tree is a move; small onto the empty tree 2 is one too.
        dragToTree(game, 1, 1)
        compare(trial.moves, 1)
        dragToTree(game, 1, 2)
        compare(trial.moves, 2)
        compare(sizesOn(game, 2), [size.small])
        // Medium onto the empty tree 1, and back onto the large one: both legal.
        dragToTree(game, 3, 1)
        dragToTree(game, 1, 3)
        compare(trial.moves, 4)
        compare(trial.errors, 1)
        compare(game.state, "inTrial")

        // Small onto medium on the banana tree solves it.
        var small = dragToTree(game, 2, 3)
        compare(trial.moves, 5)
        verify(!trial.running)
        compare(trial.failedTask, false)
        var end = part("goodJobDialog", game)
        verify(end.show)
        tryCompare(small, "currentSprite", "celebration", 10000)
        tryCompare(medium, "currentSprite", "celebration", 10000)
        // Written when the puzzle ends.
        compare(records(), ["1,1,7,5,1,true"])

        dismiss(end)
        compare(game.currentTrial.targetMoves, 1)
        verify(game.currentTrial !== trial)
        tryCompare(game, "state", "instructions")
        interrupt()
        compare(records(), ["1,1,7,5,1,true", "Game Complete,false"])
        var time = Number(records(true)[0].split(",")[5])
        verify(time > 0, records(true)[0])
    }

    // A move made while the stop sign is up counts like any other, and the sign makes
    // way for it: nothing the child does is dropped.
    function test_moveDuringTheStopSign() {
        var game = startRun(false)
        var trial = game.currentTrial
        startTrial(game)
        var stop = part("stopDialog", game)
        var medium = dragToTree(game, 3, 1)
        compare(trial.errors, 1)
        verify(stop.show)
        // Still growing in: the next drag starts at once.
        tryCompare(stop, "visible", true)
        verify(stop.opacity < 1)
        var small = dragToTree(game, 1, 2)
        compare(trial.moves, 1)
        compare(trial.errors, 1)
        compare(sizesOn(game, 2), [size.small])
        verify(tree(game, 2).containsPiece(small))
        compare(stop.show, false, "the sign stayed over the child's move")
        tryCompare(stop, "visible", false, 5000)

        // A second wrong move while the sign is fully shown: shown on, counted again.
        dragToTree(game, 3, 2)
        tryCompare(stop, "opacity", 1)
        dragToTree(game, 3, 2)
        compare(trial.errors, 3)
        verify(stop.show)
        verify(tree(game, 3).containsPiece(medium))
        // And a move through it, with the sign fully up.
        dragToTree(game, 2, 1)
        compare(trial.moves, 2)
        compare(sizesOn(game, 1), [size.small])
        compare(stop.show, false)
    }

    // The next puzzle's "Do this in" is about that puzzle: the last one's monkeys go.
    function test_lastPuzzleGoesBeforeTheNext() {
        var game = startRun(false)
        startTrial(game)
        dragToTree(game, 1, 3)
        var old = game.sprites.slice()
        var end = part("goodJobDialog", game)
        verify(end.show)
        // Seen cheering under Good Job.
        verify(old.every(function(sprite) { return sprite.opacity === 1 }))
        dismiss(end)
        tryCompare(game, "state", "instructions")
        var instructions = part("instructionDialog", game)
        tryVerify(function() { return old.every(function(sprite) { return sprite.opacity === 0 }) }, 3000,
                  "the last puzzle's monkeys still show behind the card")
        tryCompare(instructions, "opacity", 1)
        startTrial(game)
        verify(game.sprites.every(function(sprite) { return sprite.opacity === 1 }))
    }

    function test_clicksWithTheVine() {
        settings.compatibilityMode = true
        var game = startRun(false)
        var trial = game.currentTrial
        startTrial(game)
        verify(part("vine", game).visible)
        // Tree 3's medium monkey goes to the vine and hangs there by its hand.
        clickTree(game, 3)
        var medium = game.vinePiece
        verify(medium)
        compare(medium.monkeyData.size, size.medium)
        compare(medium.monkeyData.status, status.onVine)
        tryCompare(medium, "currentSprite", "monkeyHand", 10000)
        settle(game)
        var vine = part("vine", game)
        // By the top centre of its frame from the middle of the vine, 10 pixels above
        // the vine's bottom edge at full size.
        fuzzyCompare(medium.x + medium.width / 2, vine.x + vine.width / 2, 0.01)
        fuzzyCompare(medium.y, vine.y + vine.height - 10 * game.scaleFactor, 0.01)
        // Onto the small monkey: an error, and it stays on the vine for another try.
        clickTree(game, 1)
        compare(trial.errors, 1)
        compare(game.vinePiece, medium)
        tryCompare(part("stopDialog", game), "visible", false, 10000)
        clickTree(game, 2)
        compare(trial.moves, 1)
        compare(game.vinePiece, null)
        compare(sizesOn(game, 2), [size.medium])
        tryCompare(medium, "currentSprite", "monkey", 10000)
        // Small onto medium, then both back to the banana tree.
        clickTree(game, 1)
        clickTree(game, 2)
        clickTree(game, 2)
        clickTree(game, 1)
        clickTree(game, 2)
        clickTree(game, 3)
        clickTree(game, 1)
        clickTree(game, 3)
        compare(trial.moves, 5)
        compare(trial.errors, 1)
        verify(!trial.running)
        compare(trial.failedTask, false)
        compare(records(), ["1,1,7,5,1,true"])
    }

    // The skip area takes only a double click, and only in a scored run.
    function test_skipArea_data() {
        return [{ tag: "game", practice: false }, { tag: "practice", practice: true }]
    }

    function test_skipArea(data) {
        var game = startRun(data.practice)
        var screen = stackView().currentItem
        var area = part("skipArea", screen)
        compare(area.visible, !data.practice)
        if (!data.practice)
            startTrial(game)
        var trial = game.currentTrial
        // Two single presses in the corner where the area sits.
        mouseClick(screen, 25, screen.height - 25)
        mouseClick(screen, 25, screen.height - 25)
        compare(game.currentTrial, trial)
        verify(trial.running)
        researcherCornerTaps(screen, "bottomLeft")
        if (data.practice) {
            compare(game.currentTrial, trial)
            verify(trial.running)
            compare(dataFiles("monkeytowers").length, 0)
            return
        }
        verify(game.currentTrial !== trial)
        verify(!trial.running)
        tryCompare(game, "state", "instructions")
        compare(records(), ["1,1,7,0,0,false"])
    }

    // A skip mid-puzzle: no Good Job, every monkey cheers, and the next puzzle's
    // dialog comes up over them.
    function test_celebrationAfterSkip() {
        var game = startRun(false)
        startTrial(game)
        var trial = game.currentTrial
        dragToTree(game, 1, 2)
        compare(trial.moves, 1)
        var sprites = game.sprites.slice()
        compare(sprites.length, 3)
        skip()
        verify(!trial.running)
        compare(trial.failedTask, true)
        for (var i = 0; i < sprites.length; ++i) {
            compare(sprites[i].monkeyData.status, status.celebrating)
            tryCompare(sprites[i], "currentSprite", "celebration", 10000)
        }
        compare(part("goodJobDialog", game).show, false)
        compare(part("tryAnotherDialog", game).show, false)
        compare(game.state, "instructions")
        var instructions = part("instructionDialog", game)
        compare(instructions.show, true)
        compare(instructions.text, "Do this in\n1 move!")
        // The cheering monkeys stay until the next puzzle is laid out.
        compare(game.sprites.length, 3)
        compare(game.sprites[0], sprites[0])
        var records1 = records(true)
        compare(records1.length, 1)
        var fields = records1[0].split(",")
        compare(fields.slice(0, 5), ["1", "1", "7", "1", "0"])
        verify(Number(fields[5]) > 0)
        compare(fields[6], "false")

        startTrial(game)
        compare(sizesOn(game, 2), [size.small])
        compare(game.sprites[0].monkeyData.status, status.onTree)
    }

    // Skips while a dialog is up: "Do this in" (the puzzle never started: time 0), the
    // end-of-trial dialog (the time stays), and the game-complete dialog (nothing more
    // happens; the file keeps one closing line).
    function test_skipsDuringDialogs() {
        var game = startRun(false)
        var screen = stackView().currentItem
        tryCompare(part("instructionDialog", game), "opacity", 1)
        skip()
        tryCompare(game, "state", "instructions")
        compare(records(true), ["1,1,7,0,0,0,false"])

        // Puzzle 2 solved; the skip comes during Good Job.
        startTrial(game)
        dragToTree(game, 2, 3)
        var end = part("goodJobDialog", game)
        verify(end.show)
        tryCompare(end, "opacity", 1)
        var solved = records(true)[1]
        wait(300)
        skip()
        tryCompare(game, "state", "instructions")
        compare(records(true), ["1,1,7,0,0,0,false", solved])
        compare(solved.split(",").slice(0, 5).join(","), "1,1,7,1,0")
        compare(solved.split(",")[6], "true")

        // Puzzles 3 and 4 skipped: both of level 2 failed, the game ends.
        skip()
        tryCompare(game, "state", "instructions")
        skip()
        compare(game.state, "gameComplete")
        var complete = part("gameCompleteDialog", game)
        tryCompare(complete, "opacity", 1)
        compare(screen.state, "playing")
        var written = records()
        compare(written.length, 15)
        compare(written[14], "Game Complete,true")
        skip()
        skip()
        compare(game.state, "gameComplete")
        compare(records(), written)

        mouseClick(complete)
        compare(screen.state, "intro")
        compare(window.visibility === Window.FullScreen, false)
        written = records()
        compare(written.filter(function(line) { return line.indexOf("Game Complete") === 0 }),
                ["Game Complete,true"])
        compare(written.slice(2, 5), ["2,2,8,0,0,false", "2,2,8,0,0,false", "3,3,9,0,0,false"])
    }

    // Practice skips "Do this in", writes nothing, and Finish Practice leads back.
    function test_practice() {
        var game = startRun(true)
        compare(game.state, "inTrial")
        verify(part("finishPracticeButton", game).visible)
        var trial = game.currentTrial
        verify(trial.running)
        compare(sizesOn(game, 1), [size.large, size.medium, size.small])
        var moves = solution(trial)
        compare(moves.length, 7)
        for (var i = 0; i < moves.length; ++i)
            dragToTree(game, moves[i][0], moves[i][1])
        compare(trial.failedTask, false)
        var end = part("goodJobDialog", game)
        verify(end.show)
        dismiss(end)
        tryCompare(game, "state", "inTrial")
        verify(game.currentTrial !== trial)
        tryCompare(end, "visible", false)
        mouseClick(part("finishPracticeButton", game))
        compare(stackView().currentItem.state, "intro")
        compare(dataFiles("monkeytowers").length, 0)
    }

    // A child plays all fourteen puzzles, each in its fewest moves (with the vine, which
    // is quicker to drive); the file holds fourteen solved records and one closing line.
    function test_allFourteenPuzzles() {
        settings.compatibilityMode = true
        var game = startRun(false)
        var screen = stackView().currentItem
        for (var p = 0; p < 14; ++p) {
            var trial = game.currentTrial
            var instructions = part("instructionDialog", game)
            var target = p / 2 + 1 | 0
            compare(instructions.text, "Do this in\n" + target + " move" + (target > 1 ? "s" : "") + "!")
            startTrial(game)
            var moves = solution(trial)
            compare(moves.length, target)
            for (var m = 0; m < moves.length; ++m) {
                clickTree(game, moves[m][0])
                clickTree(game, moves[m][1])
            }
            compare(trial.moves, target)
            compare(trial.failedTask, false)
            if (p < 13) {
                dismiss(part("goodJobDialog", game))
                tryCompare(game, "state", "instructions")
            }
        }
        compare(game.state, "gameComplete")
        // The last puzzle stays current under the closing dialog: a skip there must not
        // end the game again.
        verify(game.currentTrial)
        var complete = part("gameCompleteDialog", game)
        tryCompare(complete, "opacity", 1)
        var before = records()
        skip()
        skip()
        compare(records(), before)
        compare(game.state, "gameComplete")
        dismiss(complete)
        compare(screen.state, "intro")
        var written = records()
        compare(written.length, 15)
        for (p = 0; p < 14; ++p) {
            var level = p / 2 + 1 | 0
            compare(written[p], [level, level, level + 6, level, 0, "true"].join(","))
        }
        compare(written[14], "Game Complete,true")
    }

    // Interrupted: the end dialog, then the intro; the puzzle under way is not written.
    function test_interrupt() {
        var game = startRun(false)
        startTrial(game)
        dragToTree(game, 1, 2)
        interrupt()
        var screen = stackView().currentItem
        var done = part("doneDialog", screen)
        compare(String(done.imageSource), "qrc:/monkeytowers/images/monkey_win.png")
        dismiss(done)
        compare(screen.state, "intro")
        compare(records(), ["Game Complete,false"])
    }
}
