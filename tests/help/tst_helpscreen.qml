import QtQuick 2.1
import QtTest 1.2
import "../support/qml"

// The help screen's link to the manual, run from a test program beside which no manual
// lies and which has no installation around it.
MainWindowTestCase {
    id: testCase

    name: "HelpScreen"

    function init() {
        openWindow(800, 600)
        mouseClick(part("helpButton"))
        waitForStack(2)
    }

    function cleanup() {
        closeWindow()
    }

    // A point on the "Open Documentation (PDF)" link, found the way a pointer would.
    function linkPoint(text) {
        for (var y = 2; y < text.height; y += 4) {
            for (var x = 2; x < text.width; x += 8) {
                if (text.linkAt(x, y) !== "")
                    return Qt.point(x, y)
            }
        }
        return null
    }

    function test_missingManualSaysWhereItLooked() {
        var screen = stackView().currentItem
        var helpText = part("helpText", screen)
        var problem = part("helpFileProblem", screen)
        verify(!problem.visible, "a problem is shown before the link was used")
        waitForRendering(helpText)
        var point = linkPoint(helpText)
        verify(point, "no link on the help page")
        mouseClick(helpText, point.x, point.y)
        tryCompare(problem, "visible", true)
        verify(problem.text.indexOf("Zuvuzizov.pdf was not found") >= 0, problem.text)
        // Both places: beside this program, and the installed documentation folder.
        verify(problem.text.indexOf("tests/help") >= 0, problem.text)
        verify(problem.text.indexOf("share/doc/zuvuzizov") >= 0, problem.text)
        tryVerify(function() { return problem.y >= helpText.y + helpText.height },
                  1000, "the message hides the help page")
    }
}
