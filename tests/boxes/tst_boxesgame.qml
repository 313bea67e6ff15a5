import QtQuick 2.1
import QtQuick.Window 2.2
import QtTest 1.2
import "../support/qml"

// Jack in the Box in the real main window. A scripted child chooses boxes from what it
// has seen, as a child would, and makes some mistakes on purpose; the data file must
// hold exactly what it did.
MainWindowTestCase {
    id: testCase

    name: "JackInTheBox"

    readonly property var playStates: ["instructions", "trialInstructions", "inTrial", "taskComplete"]

    function init() {
        openGameWindow()
    }

    function cleanup() {
        closeGameWindow()
    }

    // Starts a run from the intro with short box and dialog times (the trial dialog's
    // fade stays as it is); the first trial waits on its instructions.
    function startRun(screen, practice, boxDisplayTime, trialDialogTime) {
        mouseClick(part(practice ? "practiceButton" : "startButton", screen))
        compare(screen.state, practice ? "practice" : "playing")
        var game = screen.game
        verify(game, "no game item")
        game.boxDisplayTime = boxDisplayTime
        game.trialDialogTime = trialDialogTime
        tryCompare(game, "state", "instructions")
        return game
    }

    function boxAt(game, location) {
        for (var i = 0; i < game.boxSprites.length; ++i) {
            if (game.boxSprites[i].index === location)
                return game.boxSprites[i]
        }
        fail("no box at location " + location)
    }

    function shownBadges(game) {
        return game.badges.map(function(badge) { return badge.show })
    }

    // Waits until a trial can be played: its dialog gone, the boxes on screen.
    function waitForTrial(game) {
        tryCompare(game, "state", "inTrial", 5000)
        tryCompare(part("trialDialog", game), "visible", false)
        tryCompare(part("instructionsDialog", game), "visible", false)
        compare(game.clicksBlocked, false)
    }

    // Opens the box at `location` and waits until it has closed again or, for Jack,
    // until the game has moved on. Returns whether Jack was in it.
    function openBox(game, location) {
        var box = boxAt(game, location)
        mouseClick(box)
        verify(box.content !== "closed", "the box did not open")
        var jack = box.content === "jack"
        if (jack)
            tryVerify(function() { return game.state !== "inTrial" }, 5000)
        else
            tryCompare(game, "clicksBlocked", false)
        return jack
    }

    // Plays the run on screen until the screen is back on its intro. In every third
    // trial after a task's first the child first looks again where Jack was last time,
    // and in every fourth it opens its first empty box a second time. Returns what was
    // played, trial by trial.
    function playRun(screen) {
        var played = []
        var task = null
        var jackBoxes = []
        while (true) {
            tryVerify(function() {
                return screen.state === "intro"
                        || (screen.game && playStates.indexOf(screen.game.state) >= 0)
            }, 5000)
            if (screen.state === "intro")
                break
            var game = screen.game
            if (game.state === "taskComplete") {
                compare(shownBadges(game).indexOf(false), -1, "a star is missing")
                dismiss(part("taskCompleteDialog", game))
                tryVerify(function() { return screen.state === "intro" || game.state !== "taskComplete" })
                continue
            }
            if (game.state === "instructions") {
                var dialog = part("instructionsDialog", game)
                var n = game.currentTask.numBoxes
                if (game.currentTrial.isRepeatTrial) {
                    compare(dialog.text, "Let's play again!")
                    compare(dialog.bottomText, "Find Jack " + n + " times!")
                } else {
                    compare(dialog.text, "Find Jack")
                    compare(dialog.bottomText, n + " times!")
                }
                compare(game.badges.length, n)
                compare(shownBadges(game).indexOf(true), -1, "a new task starts with stars")
                dismiss(dialog)
            }
            waitForTrial(game)
            if (game.currentTask !== task) {
                task = game.currentTask
                jackBoxes = []
            }
            var trial = game.currentTrial
            compare(game.boxSprites.length, task.numBoxes)
            var number = played.length
            var lookBack = jackBoxes.length > 0 && number % 3 === 1
            var openTwice = number % 4 === 2
            var moves = []
            var emptyBoxes = []
            var jack = false
            while (!jack) {
                var location
                if (lookBack) {
                    location = jackBoxes[jackBoxes.length - 1]
                    lookBack = false
                } else if (openTwice && emptyBoxes.length > 0) {
                    location = emptyBoxes[0]
                    openTwice = false
                } else {
                    var candidates = trial.boxIndicies.filter(function(box) {
                        return jackBoxes.indexOf(box) < 0 && emptyBoxes.indexOf(box) < 0
                    })
                    verify(candidates.length > 0, "Jack is nowhere")
                    // Far end first on odd trials, so the order differs from trial to trial.
                    location = number % 2 ? candidates[candidates.length - 1] : candidates[0]
                }
                moves.push(location)
                jack = openBox(game, location)
                if (!jack && emptyBoxes.indexOf(location) < 0 && jackBoxes.indexOf(location) < 0)
                    emptyBoxes.push(location)
            }
            var before = jackBoxes.slice()
            jackBoxes.push(location)
            // The stars fill the column from the bottom, one per Jack.
            var stars = shownBadges(game)
            for (var b = 0; b < stars.length; ++b)
                compare(stars[b], b >= stars.length - jackBoxes.length, "star " + b)
            played.push({
                numBoxes: task.numBoxes,
                moves: moves,
                emptyMoves: moves.length - 1,
                within: moves.length - moves.filter(function(box, i) {
                    return moves.indexOf(box) === i
                }).length,
                between: moves.filter(function(box) { return before.indexOf(box) >= 0 }).length
            })
        }
        return played
    }

    function checkRecords(records, played, displayTime) {
        compare(records.length, played.length)
        for (var i = 0; i < played.length; ++i) {
            var fields = records[i].split(",")
            var trial = played[i]
            compare(fields.length, 5, records[i])
            compare(fields[0], String(trial.numBoxes), records[i])
            compare(fields[1], trial.moves.join("-") + "-", records[i])
            // Every empty box had to close before the next one could be opened.
            verify(Number(fields[2]) >= trial.emptyMoves * displayTime, records[i])
            compare(fields[3], String(trial.within), records[i])
            compare(fields[4], String(trial.between), records[i])
        }
    }

    function test_wholeGame() {
        var screen = openGame("boxes")
        compare(screen.state, "intro")
        startRun(screen, false, 40, 20)
        compare(window.visibility, Window.FullScreen)
        var played = playRun(screen)
        compare(played.length, 40)
        var within = 0
        var between = 0
        for (var i = 0; i < played.length; ++i) {
            within += played[i].within
            between += played[i].between
        }
        verify(within > 0 && between > 0, "the child made no mistakes")

        // The last "Congratulations!" ends the run: no further dialog, a normal window.
        compare(screen.state, "intro")
        compare(screen.game, null)
        compare(screen.endDialogItem.show, false)
        compare(window.visibility === Window.FullScreen, false)
        var files = dataFiles("boxes")
        compare(files.length, 1)
        var lines = readLines(files[0])
        compare(lines[0], "Game Name,boxes")
        compare(lines[9], "***DATA***")
        compare(lines[10], "NumBoxes,Sequence,FoundTime,WithinConditionErrors,BetweenConditionErrors")
        var records = recordLines(lines)
        compare(records.pop(), "Game Complete,true")
        checkRecords(records, played, 40)
    }

    function test_practiceWritesNoFile() {
        var screen = openGame("boxes")
        startRun(screen, true, 40, 20)
        var dialog = part("instructionsDialog", screen.game)
        compare(dialog.text, "Find Jack")
        compare(dialog.bottomText, "3 times!")
        var played = playRun(screen)
        compare(played.length, 3)
        compare(played[0].numBoxes, 3)
        compare(screen.state, "intro")
        compare(dataFiles("boxes").length, 0)
        compare(boxesController.practiceMode, true)

        // A game after the practice starts from its first task.
        var game = startRun(screen, false, 40, 20)
        compare(boxesController.practiceMode, false)
        compare(game.currentTask.numBoxes, 2)
        compare(game.currentTrial.moveSequence.length, 0)
    }

    function test_doubleClickAndClicksWhileABoxIsOpen() {
        var screen = openGame("boxes")
        // Practice: Jack is in the second new box of the first trial.
        var game = startRun(screen, true, 400, 20)
        dismiss(part("instructionsDialog", game))
        waitForTrial(game)
        var trial = game.currentTrial
        compare(trial.boxIndicies, [5, 1, 4])
        var first = boxAt(game, 5)
        mouseDoubleClickSequence(first)
        mouseClick(first)
        compare(first.content, "empty")
        tryCompare(first, "showing", "empty")
        // Another box while the first is open: ignored.
        mouseClick(boxAt(game, 1))
        compare(boxAt(game, 1).content, "closed")
        compare(trial.moveSequence, [5])
        compare(trial.withinTrialErrors, 0)

        tryCompare(first, "content", "closed")
        tryCompare(first, "showing", "closed")
        compare(game.clicksBlocked, false)
        var second = boxAt(game, 1)
        mouseClick(second)
        compare(second.content, "jack")
        tryCompare(second, "showing", "jack")
        mouseClick(second)
        mouseClick(boxAt(game, 4))
        compare(trial.moveSequence, [5, 1])
        compare(shownBadges(game), [false, false, true])
        tryCompare(game, "state", "trialInstructions")
        compare(trial.moveSequence, [5, 1])
    }

    // The between-trials dialog closes itself once; a child who finds Jack at once
    // must still see the next trial's dialog for its whole time, and the trial just
    // played stays as it was.
    function test_betweenTrialsDialogClosesOnce() {
        var screen = openGame("boxes")
        var game = startRun(screen, true, 60, 1500)
        var dialog = part("trialDialog", game)
        var closings = 0
        dialog.okClicked.connect(function() { ++closings })
        dismiss(part("instructionsDialog", game))
        waitForTrial(game)
        verify(!openBox(game, 5))
        verify(openBox(game, 1))

        // Trial 2 (Jack in the second new box), played as fast as the boxes allow.
        tryCompare(game, "state", "trialInstructions")
        tryCompare(dialog, "opacity", 1)
        tryCompare(game, "state", "inTrial", 10000)
        compare(closings, 1)
        waitForTrial(game)
        var second = game.currentTrial
        verify(!openBox(game, 5))
        verify(openBox(game, 4))
        var moves = second.moveSequence

        tryCompare(game, "state", "trialInstructions")
        tryCompare(dialog, "opacity", 1)
        var shown = Date.now()
        tryCompare(game, "state", "inTrial", 10000)
        // A timer may fire a little early, but not by a third.
        verify(Date.now() - shown >= 1400, "the dialog closed after " + (Date.now() - shown) + " ms")
        compare(closings, 2)
        // Long enough for a timer left running by the first closing to fire again.
        wait(2200)
        compare(closings, 2)
        compare(game.state, "inTrial")
        compare(second.moveSequence, moves)
        compare(game.currentTrial.moveSequence.length, 0)
    }

    // While a dialog fades out it still takes every touch: the boxes show only once it
    // has gone, and take the very first tap from then on.
    function test_boxesShowWhenTheyCanBeTouched() {
        var screen = openGame("boxes")
        var game = startRun(screen, true, 60, 200)
        var field = part("playField", game)
        var instructions = part("instructionsDialog", game)
        var trialDialog = part("trialDialog", game)
        var seen = []
        // Whenever the boxes are on screen, no dialog is.
        function look() {
            seen.push({ field: field.opacity, dialog: instructions.visible || trialDialog.visible,
                        boxes: game.boxSprites.length })
        }
        field.opacityChanged.connect(look)
        game.boxSpritesChanged.connect(look)
        dismiss(instructions)
        compare(game.state, "inTrial")
        verify(instructions.visible, "the dialog fades out")
        compare(field.opacity, 0)
        compare(game.boxesShown, false)
        tryCompare(game, "boxesShown", true)
        compare(instructions.visible, false)
        compare(field.opacity, 1)
        // The first tap, at once.
        var box = boxAt(game, 5)
        mouseClick(box)
        compare(box.content, "empty")
        compare(game.currentTrial.moveSequence, [5])
        tryCompare(game, "clicksBlocked", false)
        verify(openBox(game, 1))

        // After the between-trials dialog closes by itself, likewise.
        tryCompare(game, "state", "trialInstructions")
        compare(field.opacity, 0)
        tryCompare(game, "state", "inTrial")
        tryCompare(game, "boxesShown", true)
        compare(trialDialog.visible, false)
        mouseClick(boxAt(game, 5))
        compare(game.currentTrial.moveSequence, [5])
        verify(seen.length > 0)
        seen.forEach(function(look) {
            verify(!(look.field > 0 && look.dialog), JSON.stringify(look))
        })
    }

    // The researcher stops on the "Congratulations!" of the first task: both trials of
    // the task are in the file, and the game under the end dialog goes no further.
    function test_interruptOnTaskComplete() {
        var screen = openGame("boxes")
        var game = startRun(screen, false, 40, 20)
        dismiss(part("instructionsDialog", game))
        waitForTrial(game)
        verify(openBox(game, 3))
        waitForTrial(game)
        verify(!openBox(game, 3))
        verify(openBox(game, 2))
        tryCompare(game, "state", "taskComplete")
        tryCompare(part("taskCompleteDialog", game), "opacity", 1)

        researcherCornerTaps(screen, "bottomRight")
        compare(screen.state, "gamedone")
        compare(game.state, "stopped")
        compare(part("taskCompleteDialog", game).show, false)
        var records = recordLines(readLines(dataFiles("boxes")[0]))
        compare(records.length, 3)
        verify(/^2,3-,\d+,0,0$/.test(records[0]), records[0])
        verify(/^2,3-2-,\d+,0,1$/.test(records[1]), records[1])
        compare(records[2], "Game Complete,false")

        var endDialog = screen.endDialogItem
        compare(endDialog.text, "Congratulations!")
        compare(String(endDialog.imageSource), "qrc:/boxes/images/boxes_win.png")
        dismiss(endDialog)
        compare(screen.state, "intro")
        compare(readLines(dataFiles("boxes")[0]).length, 14)
    }

    function test_interruptedPracticeLeavesNoFile() {
        var screen = openGame("boxes")
        var game = startRun(screen, true, 40, 20)
        dismiss(part("instructionsDialog", game))
        waitForTrial(game)
        verify(!openBox(game, 5))
        researcherCornerTaps(screen, "bottomRight")
        compare(screen.state, "gamedone")
        dismiss(screen.endDialogItem)
        compare(screen.state, "intro")
        compare(dataFiles("boxes").length, 0)
    }

    // The smallest window: the intro, every box location and the score column stay on
    // screen.
    function test_fitsTheSmallestWindow() {
        settings.fullscreenGames = false
        window.width = 800
        window.height = 600
        var screen = openGame("boxes")
        tryCompare(screen, "width", 800)
        var intro = part("intro", screen)
        var closeButton = part("closeButton", screen)
        var corner = closeButton.mapToItem(screen, closeButton.width, closeButton.height)
        verify(corner.x <= screen.width && corner.y <= screen.height, "the Close button is cut off")
        verify(intro.visible)

        var game = startRun(screen, true, 40, 20)
        dismiss(part("instructionsDialog", game))
        waitForTrial(game)
        var area = game.playArea
        for (var i = 0; i < game.boxLocations.length; ++i) {
            var location = game.boxLocations[i]
            var topLeft = area.mapToItem(screen, location.x, location.y)
            var bottomRight = area.mapToItem(screen, location.x + 98, location.y + 136)
            verify(topLeft.x >= 0 && topLeft.y >= 0, "location " + i)
            verify(bottomRight.x <= area.width + topLeft.x - location.x
                   && bottomRight.y <= area.height + topLeft.y - location.y, "location " + i + " leaves the play area")
            verify(bottomRight.x <= screen.width && bottomRight.y <= screen.height, "location " + i)
        }
        for (i = 0; i < game.badges.length; ++i) {
            var badgeCorner = game.badges[i].mapToItem(screen, game.badges[i].width, game.badges[i].height)
            verify(badgeCorner.x <= screen.width && badgeCorner.y <= screen.height, "badge " + i)
        }
        var field = part("playField", game)
        compare(field.width, 800)
        compare(field.height, 600)
    }
}
