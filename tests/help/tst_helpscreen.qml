import QtQuick 2.1
import QtTest 1.2
import EBComponents 1.0 as EB
import "../support/qml"

// The help screen's link to the manual, run from a test program beside which no manual
// lies and which has no installation around it.
MainWindowTestCase {
    id: testCase

    name: "HelpScreen"

    // The cases start from a timer, not from the change of `when`: a change of language
    // re-evaluates every binding, and one still on the stack would count as a loop.
    when: false

    Timer {
        interval: 0
        running: testCase.windowShown
        onTriggered: testCase.when = true
    }

    function init() {
        openWindow(800, 600)
        mouseClick(part("helpButton"))
        waitForStack(2)
    }

    function cleanup() {
        closeWindow()
        EB.Languages.use("en")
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

    // The page is written in the interface language; English stays the fallback.
    function test_pageFollowsTheLanguage_data() {
        return [
            { tag: "English", language: "en", words: "Open Documentation (PDF)" },
            { tag: "Spanish", language: "es", words: "Abrir la documentación (PDF, en inglés)" },
            { tag: "Chinese", language: "zh_CN", words: "打开使用手册（PDF，英文）" }
        ]
    }

    function test_pageFollowsTheLanguage(data) {
        closeWindow()
        EB.Languages.use(data.language)
        openWindow(800, 600)
        mouseClick(part("helpButton"))
        waitForStack(2)
        var helpText = part("helpText", stackView().currentItem)
        verify(helpText.text.indexOf(data.words) >= 0, helpText.text)
        // The build number is filled in whatever the language.
        verify(helpText.text.indexOf("BUILD") < 0, helpText.text)
    }
}
