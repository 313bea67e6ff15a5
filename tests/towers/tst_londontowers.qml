import QtQuick 2.1
import QtTest 1.2
import "../support/qml"

// Sleepy Squirrels in the real main window: squirrels dragged and dropped, or carried
// with the vine, and the data file the run leaves.
MainWindowTestCase {
    id: testCase

    name: "SleepySquirrels"

    property var screen: null
    // The squirrels' colours and places as the LondonTowers module numbers them; the
    // module is known only once the screen's controller exists.
    readonly property var colour: ({ "red": 0, "yellow": 1, "blue": 2 })
    readonly property var place: ({ "onVine": 0, "onTree": 1 })

    function init() {
        openGameWindow()
    }

    function cleanup() {
        closeGameWindow()
    }

    // Opens the screen and starts a game (or a practice), past the first "Do this in".
    function startRun(practice) {
        screen = openGame("londontowers")
        mouseClick(part(practice ? "practiceButton" : "startButton", screen))
        var game = part("londonTowersGame", screen)
        if (!practice) {
            compare(game.state, "instructions")
            var instructions = part("instructionDialog", game)
            compare(instructions.text, "Do this in\n1 move!")
            dismissAndWait(instructions)
        }
        compare(game.state, "inTrial")
        verify(game.currentTrial.running)
        settle(game)
        return game
    }

    // A dialog takes every touch until it has faded out, as in the game.
    function dismissAndWait(dialog) {
        dismiss(dialog)
        tryCompare(dialog, "visible", false)
    }

    // The stop sign comes, stays a second and goes by itself; it takes every touch
    // while it is there.
    function waitForStopSign(stop) {
        verify(stop.show)
        tryCompare(stop, "opacity", 1)
        tryCompare(stop, "show", false, 5000)
        tryCompare(stop, "visible", false)
    }

    // Waits until no squirrel is on its way somewhere.
    function settle(game) {
        tryVerify(function() {
            for (var i = 0; i < game.sprites.length; ++i) {
                if (game.sprites[i].moving)
                    return false
            }
            return true
        })
    }

    function centreOf(item, game) {
        return item.mapToItem(game, item.width / 2, item.height / 2)
    }

    // Drags `piece` by its centre and lets it go at `to` (a point in the game item).
    // The finger first moves well away, so even a drop where it started is a drag.
    // `follows` is false for a squirrel that must stay put.
    function dragTo(game, piece, to, follows) {
        var from = centreOf(piece, game)
        mousePress(game, from.x, from.y)
        var away = [Qt.point(from.x + 20, from.y + 20), Qt.point(from.x + 40, from.y + 40),
                    Qt.point((from.x + 40 + to.x) / 2, (from.y + 40 + to.y) / 2), to]
        for (var i = 0; i < away.length; ++i)
            mouseMove(game, away[i].x, away[i].y)
        var followed = piece.following
        mouseRelease(game, to.x, to.y)
        settle(game)
        compare(followed, follows === undefined ? true : follows,
                "whether the squirrel followed the finger")
    }

    function dragOnto(game, piece, tree) {
        dragTo(game, piece, centreOf(tree, game))
    }

    function tree(game, number) {
        return game.playTrees[number - 1]
    }

    function clickTree(game, number) {
        var t = tree(game, number)
        // Low on the trunk, below any squirrel.
        var point = t.mapToItem(game, t.width / 2, t.height - 3)
        mouseClick(game, point.x, point.y)
        settle(game)
    }

    function fields(line) {
        return line.split(",")
    }

    function records() {
        var files = dataFiles("londontowers")
        compare(files.length, 1)
        return recordLines(readLines(files[0]))
    }

    // The fewest moves from the trial's start to its goal, by breadth-first search.
    function solution(trial) {
        function colours(list) {
            var result = []
            for (var i = 0; i < list.length; ++i)
                result.push(list[i].color)
            return result
        }
        var start = [colours(trial.tree1Squirrels), colours(trial.tree2Squirrels),
                     colours(trial.tree3Squirrels)]
        var goal = JSON.stringify([colours(trial.tree1Goal), colours(trial.tree2Goal),
                                   colours(trial.tree3Goal)])
        var seen = {}
        seen[JSON.stringify(start)] = true
        var queue = [{ "trees": start, "moves": [] }]
        while (queue.length > 0) {
            var here = queue.shift()
            if (JSON.stringify(here.trees) === goal)
                return here.moves
            for (var from = 0; from < 3; ++from) {
                for (var to = 0; to < 3; ++to) {
                    if (from === to || here.trees[from].length === 0
                            || here.trees[to].length >= to + 1)
                        continue
                    var next = JSON.parse(JSON.stringify(here.trees))
                    next[to].push(next[from].pop())
                    var key = JSON.stringify(next)
                    if (seen[key])
                        continue
                    seen[key] = true
                    queue.push({ "trees": next, "moves": here.moves.concat([[from + 1, to + 1]]) })
                }
            }
        }
        return null
    }

    // Fails the current puzzle by putting a squirrel back onto its own tree until the
    // moves run out.
    function failByDragging(game) {
        var trial = game.currentTrial
        var number = trial.tree1Squirrels.length > 0 ? 1 : 2
        for (var i = 0; i < trial.maxMoves; ++i)
            dragOnto(game, tree(game, number).getTopPiece(), tree(game, number))
        compare(trial.moves, trial.maxMoves)
        verify(!trial.running)
        verify(trial.failedTask)
    }

    function test_dragAndDrop() {
        var game = startRun(false)
        var trial = game.currentTrial
        var stop = part("stopDialog", game)
        var yellow = tree(game, 3).getTopPiece()
        compare(yellow.squirrelData.color, colour.yellow)
        var home = Qt.point(yellow.x, yellow.y)
        // Time passes before the child acts: the first-move time measures it.
        wait(60)

        // Tree 1 holds its one squirrel already: the stop sign, an error, and the
        // squirrel goes back.
        dragOnto(game, yellow, tree(game, 1))
        compare(trial.errors, 1)
        compare(trial.moves, 0)
        compare(tree(game, 3).getTopPiece(), yellow)
        compare(Qt.point(yellow.x, yellow.y), home)
        waitForStopSign(stop)

        // Between the trees, and onto the goal picture: nothing counts.
        var goalArea = part("goalArea", game)
        dragTo(game, yellow, Qt.point(4, goalArea.height + 20))
        dragOnto(game, yellow, part("goalTree3", game))
        dragOnto(game, yellow, part("goalTree1", game))
        compare(trial.errors, 1)
        compare(trial.moves, 0)
        verify(!stop.show)
        compare(tree(game, 3).getTopPiece(), yellow)
        compare(Qt.point(yellow.x, yellow.y), home)
        // The goal squirrels stay where they are.
        var goalRed = part("goalTree3", game).getTopPiece()
        verify(!goalRed.draggable)
        var goalHome = Qt.point(goalRed.x, goalRed.y)
        dragTo(game, goalRed, centreOf(tree(game, 2), game), false)
        compare(Qt.point(goalRed.x, goalRed.y), goalHome)
        compare(trial.moves, 0)

        // Legal moves, one of them back onto its own tree.
        dragOnto(game, yellow, tree(game, 2))
        compare(trial.moves, 1)
        verify(tree(game, 2).containsPiece(yellow))
        verify(!tree(game, 3).containsPiece(yellow))
        dragOnto(game, yellow, tree(game, 2))
        compare(trial.moves, 2)
        verify(tree(game, 2).containsPiece(yellow))
        dragOnto(game, yellow, tree(game, 3))
        var red = tree(game, 1).getTopPiece()
        dragOnto(game, red, tree(game, 3))
        compare(trial.moves, 4)
        verify(!trial.running)
        verify(!trial.failedTask)
        compare(game.state, "trialComplete")
        verify(part("goodJobDialog", game).show)
        verify(!part("tryAnotherDialog", game).show)

        // The record is in the file while the dialog is up.
        var lines = records()
        compare(lines.length, 1)
        var f = fields(lines[0])
        compare(f.length, 8)
        compare(f.slice(0, 5), ["1", "1", "7", "4", "1"])
        verify(Number(f[5]) >= 60, "first-move time " + f[5])
        verify(Number(f[6]) >= Number(f[5]), "time " + f[6])
        compare(f[7], "true")
    }

    // In a small window and a large one the trees stand apart inside the item, the
    // squirrels stand on them at their size, and a drag still reaches tree 3.
    function test_windowSizes_data() {
        return [{ tag: "800x600", width: 800, height: 600 },
                { tag: "1280x1024", width: 1280, height: 1024 }]
    }

    function test_windowSizes(data) {
        settings.fullscreenGames = false
        window.width = data.width
        window.height = data.height
        var game = startRun(false)
        tryCompare(game, "width", data.width - 10)
        settle(game)
        var left = 0
        for (var t = 1; t <= 3; ++t) {
            var box = tree(game, t).mapToItem(game, 0, 0)
            verify(box.x > left, "tree " + t + " overlaps the one before")
            left = box.x + tree(game, t).width
            fuzzyCompare(box.y + tree(game, t).height, game.height, 1)
            var pieces = tree(game, t).pieces
            var below = 0
            for (var i = 0; i < pieces.length; ++i) {
                compare(pieces[i].height, Math.round(0.66 * tree(game, 3).height / 3))
                fuzzyCompare(pieces[i].y + pieces[i].height + below, game.height, 1)
                below += pieces[i].height
            }
        }
        verify(left <= game.width, "tree 3 reaches out of the window")
        dragOnto(game, tree(game, 1).getTopPiece(), tree(game, 3))
        compare(game.currentTrial.moves, 1)
        verify(!game.currentTrial.failedTask)
        verify(!game.currentTrial.running)
    }

    function test_clicksWithTheVine() {
        settings.compatibilityMode = true
        var game = startRun(false)
        var trial = game.currentTrial
        var vine = part("vine", game)
        verify(vine.visible)
        var yellow = tree(game, 3).getTopPiece()
        wait(60)

        // Press tree 3: its top squirrel hangs by its hand from the vine.
        clickTree(game, 3)
        compare(game.vinePiece, yellow)
        compare(yellow.squirrelData.status, place.onVine)
        compare(yellow.x + yellow.squirrelData.handPos.x, game.vineAnchor.x)
        compare(yellow.y + yellow.squirrelData.handPos.y, game.vineAnchor.y)

        // Tree 1 is full: the stop sign, and the squirrel stays on the vine.
        clickTree(game, 1)
        compare(trial.errors, 1)
        compare(trial.moves, 0)
        compare(game.vinePiece, yellow)
        waitForStopSign(part("stopDialog", game))

        // Back onto its own tree is a move; then red goes up onto blue and yellow.
        clickTree(game, 3)
        compare(trial.moves, 1)
        compare(game.vinePiece, null)
        compare(yellow.squirrelData.status, place.onTree)
        clickTree(game, 1)
        var red = game.vinePiece
        compare(red.squirrelData.color, colour.red)
        clickTree(game, 3)
        compare(trial.moves, 2)
        verify(!trial.running)
        compare(game.state, "trialComplete")

        var f = fields(records()[0])
        compare(f.slice(0, 5), ["1", "1", "7", "2", "1"])
        verify(Number(f[5]) >= 60, "first-move time " + f[5])
        compare(f[7], "true")
    }

    function test_pressingAnEmptyTreeOnlyStartsTheClock() {
        settings.compatibilityMode = true
        var game = startRun(false)
        wait(30)
        clickTree(game, 2)
        compare(game.vinePiece, null)
        compare(game.currentTrial.moves, 0)
        compare(game.currentTrial.errors, 0)
        verify(game.currentTrial.running)
    }

    function test_failingBothPuzzlesOfALevelEndsTheGame() {
        var game = startRun(false)
        failByDragging(game)
        compare(game.state, "trialComplete")
        var dialog = part("tryAnotherDialog", game)
        verify(dialog.show)
        verify(!part("goodJobDialog", game).show)
        compare(dialog.text, "Let's try another")
        dismiss(dialog)
        compare(game.state, "instructions")
        compare(game.currentTrial, londonTowersController.currentTrial)
        dismissAndWait(part("instructionDialog", game))
        failByDragging(game)
        compare(game.state, "gameComplete")

        dismiss(part("gameCompleteDialog", game))
        tryCompare(screen, "state", "intro")

        var lines = readLines(dataFiles("londontowers")[0])
        var recs = recordLines(lines)
        compare(recs.length, 15)
        compare(fields(recs[0]).slice(0, 5), ["1", "1", "7", "7", "0"])
        compare(fields(recs[0])[7], "false")
        compare(fields(recs[1]).slice(0, 5), ["1", "1", "7", "7", "0"])
        compare(fields(recs[1])[7], "false")
        for (var i = 2; i < 14; ++i) {
            var level = Math.floor(i / 2) + 1
            compare(recs[i], level + "," + level + "," + (level + 6) + ",0,0,0,0,false")
        }
        compare(recs[14], "Game Complete,true")
        compare(lines.filter(function(line) { return line.indexOf("Game Complete") === 0 }).length, 1)
    }

    function test_allFourteenPuzzlesByDragging() {
        var game = startRun(false)
        for (var p = 0; p < 14; ++p) {
            var trial = game.currentTrial
            if (p > 0) {
                var instructions = part("instructionDialog", game)
                compare(instructions.text, "Do this in\n" + trial.targetMoves
                        + (trial.targetMoves > 1 ? " moves!" : " move!"))
                dismissAndWait(instructions)
            }
            var moves = solution(trial)
            wait(20)
            for (var m = 0; m < moves.length; ++m) {
                var from = tree(game, moves[m][0])
                dragOnto(game, from.getTopPiece(), tree(game, moves[m][1]))
            }
            compare(trial.moves, moves.length)
            verify(!trial.running)
            verify(!trial.failedTask)
            if (p < 13) {
                compare(game.state, "trialComplete")
                dismiss(part("goodJobDialog", game))
            }
        }
        compare(game.state, "gameComplete")
        dismiss(part("gameCompleteDialog", game))

        var recs = recordLines(readLines(dataFiles("londontowers")[0]))
        compare(recs.length, 15)
        for (var i = 0; i < 14; ++i) {
            var f = fields(recs[i])
            var level = Math.floor(i / 2) + 1
            compare(f.slice(0, 3), [String(level), String(level), String(level + 6)])
            compare(f[3], String(i === 13 ? 6 : level))
            compare(f[4], "0")
            verify(Number(f[5]) > 0, "first-move time of puzzle " + (i + 1))
            compare(f[7], "true")
        }
        compare(recs[14], "Game Complete,true")
    }

    function interrupt() {
        researcherCornerTaps(screen, "bottomRight")
        compare(screen.state, "gamedone")
    }

    function test_interruptDuringGoodJobKeepsThePuzzle() {
        var game = startRun(false)
        dragOnto(game, tree(game, 1).getTopPiece(), tree(game, 3))
        compare(game.state, "trialComplete")
        interrupt()
        compare(game.state, "stopped")
        var recs = records()
        compare(recs.length, 2)
        compare(fields(recs[0]).slice(0, 5), ["1", "1", "7", "1", "0"])
        compare(fields(recs[0])[7], "true")
        compare(recs[1], "Game Complete,false")

        var end = part("doneDialog", screen)
        compare(end.imageSource.toString(), "qrc:/londontowers/images/squirrel_win.png")
        dismiss(end)
        tryCompare(screen, "state", "intro")
        compare(records(), recs)
    }

    // The puzzle being played when the researcher stops is not written: it has no
    // result.
    function test_interruptMidPuzzle() {
        var game = startRun(false)
        dragOnto(game, tree(game, 1).getTopPiece(), tree(game, 3))
        dismissAndWait(part("goodJobDialog", game))
        dismissAndWait(part("instructionDialog", game))
        dragOnto(game, tree(game, 2).getTopPiece(), tree(game, 1))
        compare(game.currentTrial.moves, 1)
        interrupt()
        // The squirrels stay where they are under the end dialog.
        var red = tree(game, 1).getTopPiece()
        dragTo(game, red, centreOf(tree(game, 2), game), false)
        var recs = records()
        compare(recs.length, 2)
        compare(fields(recs[0]).slice(0, 5), ["1", "1", "7", "1", "0"])
        compare(recs[1], "Game Complete,false")
    }

    function test_practice() {
        var game = startRun(true)
        compare(game.currentTrial.targetMoves, 7)
        verify(part("finishPracticeButton", game).visible)
        failByDragging(game)
        dismissAndWait(part("tryAnotherDialog", game))
        // Practice goes straight on, without "Do this in".
        compare(game.state, "inTrial")
        mouseClick(part("finishPracticeButton", game))
        tryCompare(screen, "state", "intro")
        compare(dataFiles("londontowers").length, 0)
    }
}
