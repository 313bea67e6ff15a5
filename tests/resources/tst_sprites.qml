import QtQuick 2.1
import QtTest 1.0
import ResourceTests 1.0

// The sprite strips cut into the frames the scenes show: every frame has a
// picture, the frames that stand for different states differ, and the grip
// points sit where the tower scenes hang and stack the monkeys.
TestCase {
    id: testCase

    readonly property color background: "#00ff00"
    readonly property var monkeys: [
        { size: "small", width: 92, height: 124 },
        { size: "medium", width: 142, height: 189 },
        { size: "large", width: 165, height: 225 }
    ]
    readonly property string boxSource: "qrc:/boxes/images/boxes_sprite.png"

    name: "SpriteStrips"
    when: windowShown
    width: 400
    height: 300

    Component {
        id: frameComponent

        Rectangle {
            id: frameView

            property url source
            property int frameX
            property int frameWidth
            property int frameHeight
            readonly property alias sequence: sequence

            width: frameWidth
            height: frameHeight
            color: testCase.background

            SpriteSequence {
                id: sequence

                anchors.fill: parent
                interpolate: false

                sprites: Sprite {
                    name: "shown"
                    source: frameView.source
                    frameX: frameView.frameX
                    frameY: 0
                    frameWidth: frameView.frameWidth
                    frameHeight: frameView.frameHeight
                    frameCount: 1
                    frameDuration: 250
                }
            }
        }
    }

    function monkeySource(size) {
        return "qrc:/monkeytowers/images/monkey_sprite_" + size + ".png"
    }

    Component {
        id: grabberComponent

        FrameGrabber {
            background: testCase.background
        }
    }

    // The frame as the scene graph draws it, ready for questions about its pixels.
    function grabFrame(source, frameX, frameWidth, frameHeight) {
        var view = createTemporaryObject(frameComponent, testCase, {
            source: source, frameX: frameX, frameWidth: frameWidth, frameHeight: frameHeight
        })
        verify(view !== null)
        // The sequence names its sprite once the strip has loaded and it has started.
        tryCompare(view.sequence, "currentSprite", "shown", 5000)
        var grabber = createTemporaryObject(grabberComponent, testCase)
        verify(grabber.grab(view))
        tryVerify(function() { return grabber.ready }, 5000, "the frame was never drawn")
        return grabber
    }

    function test_framesHavePictures_data() {
        var rows = [
            { tag: "box closed", source: boxSource, frameX: 0, width: 98, height: 136 },
            { tag: "box empty", source: boxSource, frameX: 98, width: 98, height: 136 },
            { tag: "box jack", source: boxSource, frameX: 196, width: 98, height: 136 }
        ]
        for (var m = 0; m < monkeys.length; ++m) {
            var monkey = monkeys[m]
            // Sitting, hanging, then the 25 celebration frames.
            for (var i = 0; i < 27; ++i) {
                rows.push({
                    tag: monkey.size + " frame " + i,
                    source: monkeySource(monkey.size),
                    frameX: i * monkey.width,
                    width: monkey.width,
                    height: monkey.height
                })
            }
        }
        return rows
    }

    function test_framesHavePictures(data) {
        var image = grabFrame(data.source, data.frameX, data.width, data.height)
        compare(image.width, data.width)
        compare(image.height, data.height)
        var share = image.paintedShare(0, 0, 1, 1)
        verify(share > 0.1, "only " + Math.round(share * 100) + "% of the frame is painted")
    }

    function test_boxStatesDiffer() {
        var closed = grabFrame(boxSource, 0, 98, 136)
        var empty = grabFrame(boxSource, 98, 98, 136)
        var jack = grabFrame(boxSource, 196, 98, 136)
        verify(closed.digest() !== empty.digest(), "closed and empty box look the same")
        verify(empty.digest() !== jack.digest(), "empty box and Jack look the same")
        verify(closed.digest() !== jack.digest(), "closed box and Jack look the same")
        // Jack rises out of the box: the top of his frame is painted, the closed box's is not.
        verify(jack.paintedShare(0.3, 0, 0.7, 0.2) > 0.3, "Jack does not rise out of the box")
        verify(closed.paintedShare(0, 0, 1, 0.15) < 0.02, "the closed box reaches the top of its frame")
    }

    function test_monkeyGrips_data() {
        return monkeys.map(function(m) { return { tag: m.size, size: m.size, width: m.width, height: m.height } })
    }

    function test_monkeyGrips(data) {
        var source = monkeySource(data.size)
        var sitting = grabFrame(source, 0, data.width, data.height)
        var hanging = grabFrame(source, data.width, data.width, data.height)
        var cheering = grabFrame(source, 2 * data.width, data.width, data.height)
        verify(sitting.digest() !== hanging.digest(), "sitting and hanging frames are the same")
        verify(hanging.digest() !== cheering.digest(), "hanging and celebration frames are the same")
        // The vine holds a monkey by the top centre of its frame: the hand must be there.
        verify(hanging.paintedShare(0.42, 0, 0.58, 0.06) > 0.3, "no hand at the top centre of the hanging frame")
        // A monkey on a tree stands with 82 % of its width over the trunk: it holds on there.
        verify(sitting.paintedShare(0.78, 0.6, 0.86, 0.8) > 0.2, "the sitting monkey does not reach the trunk")
        // Sitting on the tree, nothing of it is at the top of the frame where the hand would be.
        verify(sitting.paintedShare(0.42, 0, 0.58, 0.06) < 0.05, "the sitting frame looks like hanging")
    }
}
