import QtQuick 2.1
import QtTest 1.2
import EBComponents 1.0 as EB

// Every main screen, game intro and Process Data (with its results) at 800 x 600 under
// a pseudo-translation built from a translation file, in which every text reads like
// "[Ƥŕôçéšš Đàţà]". A word in plain English letters outside those brackets is a text
// that never reached the translation files: a string without qsTr()/tr(), a context
// lupdate cannot read, or a word drawn from data meant for people.
ScreenTourTestCase {
    id: testCase

    name: "NoEnglishLeft"

    readonly property string pseudoLanguage: "en_XA"

    // Words that are not English to translate. Kept short: a text that belongs to the
    // interface belongs in the translation files.
    readonly property var allowedWords: [
        "Zuvuzizov",            // the program's name
        "English", "Deutsch",   // the Settings language list names each language in it
        "Brasil"                // ... "Português (Brasil)"
    ]

    // Data shown as it is: paths below the test's own folders, and the names of game data
    // files and of what Process Data writes, which are the same in every language.
    function withoutData(text) {
        text = text.split(testSupport.rootPath()).join(" ")
        return text.replace(/(?:(?:cpt|gonogo|stroop|boxes|londontowers|monkeytowers|summary|trials|all|codebook|report|UID-\d+) )*\d{4}-\d\d-\d\d[^\n\/]*?\.(?:csv|pdf)/g, " ")
                   .replace(/\d{4}-\d\d-\d\d \d\d-\d\d-\d\d UID-\d+/g, " ")
    }

    // Names of months and days and AM/PM come with the language's locale, not from a
    // text of the program; the pseudo-translation's locale is English.
    function localeWords() {
        var words = [Qt.locale().amText, Qt.locale().pmText]
        for (var m = 0; m < 12; ++m)
            words.push(Qt.locale().monthName(m, Locale.ShortFormat), Qt.locale().monthName(m, Locale.LongFormat))
        for (var d = 0; d < 7; ++d)
            words.push(Qt.locale().dayName(d, Locale.ShortFormat), Qt.locale().dayName(d, Locale.LongFormat))
        return words
    }

    // Markup is not read: "<b>1.</b>" holds no word.
    function withoutMarkup(text) {
        return text.replace(/<[^<>]*>/g, " ").replace(/&[A-Za-z]+;|&#\d+;/g, " ")
    }

    // The text with every pseudo-translated part (and what was set into it) taken out.
    function outsideBrackets(text) {
        var out = ""
        var depth = 0
        for (var i = 0; i < text.length; ++i) {
            var c = text.charAt(i)
            if (c === "[")
                ++depth
            else if (c === "]" && depth > 0)
                --depth
            else if (depth === 0)
                out += c
        }
        return out
    }

    function isLetter(c) {
        return c.toLowerCase() !== c.toUpperCase()
    }

    // Words of two or more letters, all of them plain ASCII, that are not allowed.
    function englishWords(text) {
        var rest = outsideBrackets(withoutData(withoutMarkup(text)))
        var locale = localeWords()
        var words = []
        var word = ""
        for (var i = 0; i <= rest.length; ++i) {
            var c = i < rest.length ? rest.charAt(i) : " "
            if (isLetter(c)) {
                word += c
                continue
            }
            if (word.length >= 2 && /^[A-Za-z]+$/.test(word) && allowedWords.indexOf(word) < 0
                    && locale.indexOf(word) < 0)
                words.push(word)
            word = ""
        }
        return words
    }

    function describeItem(item) {
        var type = String(item).replace(/\(.*$/, "").replace(/_QMLTYPE_\d+$/, "")
        var name = item.objectName !== "" ? item.objectName + " (" + type + ")" : type
        for (var it = item.parent; it; it = it.parent) {
            if (it.objectName !== "")
                return name + " in " + it.objectName
        }
        return name
    }

    // Hint texts of visible fields, which show only while a field is empty.
    function placeholders(item, found) {
        if (!item.visible || item.opacity === 0)
            return found
        if (typeof item.placeholderText === "string" && item.placeholderText !== "")
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            placeholders(item.children[i], found)
        return found
    }

    // The rule itself: English is seen, pseudo-translated text and data are not.
    function test_rule_data() {
        return [
            { tag: "English", text: "Select game to start", words: ["Select", "game", "to", "start"] },
            { tag: "pseudo", text: "[Šéļéçţ ĝàɱé ţô šţàŕţ]", words: [] },
            { tag: "English beside pseudo", text: "[Ƥàŕţîçîƥàñţ 3] Boys", words: ["Boys"] },
            { tag: "nested", text: "[Ƒîļé: [Ĝàɱé]] done", words: ["done"] },
            { tag: "markup", text: "<b>1.</b>  [Šéļéçţ]", words: [] },
            { tag: "English in markup", text: "<b>1.</b>  Select", words: ["Select"] },
            { tag: "one letter", text: "A [Šéļéçţ] 2 ms", words: ["ms"] },
            { tag: "program name", text: "Zuvuzizov 2.2", words: [] },
            { tag: "data file", text: "cpt 2014-03-07 2-06-10-PM UID-17.csv", words: [] },
            { tag: "written file", text: "[Ŵŕîţţéñ:] summary cpt 2026-12-14 03-45-15.csv", words: [] },
            { tag: "English before a file", text: "Written: summary cpt 2026-12-14 03-45-15.csv",
              words: ["Written"] },
            { tag: "accented word", text: "Español", words: [] }
        ]
    }

    function test_rule(data) {
        compare(englishWords(data.text), data.words)
    }

    function test_noEnglishLeft_data() {
        var rows = []
        for (var i = 0; i < screens.length; ++i)
            rows.push({ tag: screens[i], screen: screens[i] })
        return rows
    }

    function test_noEnglishLeft(data) {
        EB.Languages.use(pseudoLanguage)
        compare(EB.Languages.current, pseudoLanguage)
        // The pseudo-translation is the one in use, not English under another name.
        compare(qsTranslate("main", "Process Data"), "[Ƥŕôçéšš Đàţà]")
        var root = openScreen(data.screen, 800, 600)
        saveScreenshot(pseudoLanguage + " " + data.tag)
        var texts = shownTexts(root, [], [], false)
        verify(texts.length > 0, "no text shown")
        var problems = []
        for (var i = 0; i < texts.length; ++i) {
            var item = texts[i].text
            // The help is a document of its own per language (the help tests check each
            // language has one); a made-up language has none and shows English.
            if (data.screen === "help" && item.objectName === "helpText")
                continue
            var words = englishWords(item.text)
            if (words.length > 0)
                problems.push(data.tag + ": " + describeItem(item) + ": \"" + item.text
                              + "\" (" + words.join(" ") + ")")
        }
        var fields = placeholders(root, [])
        for (i = 0; i < fields.length; ++i) {
            words = englishWords(fields[i].placeholderText)
            if (words.length > 0)
                problems.push(data.tag + ": " + describeItem(fields[i]) + " hint: \""
                              + fields[i].placeholderText + "\" (" + words.join(" ") + ")")
        }
        // Each on a line of its own: a long failure message is cut short.
        for (i = 0; i < problems.length; ++i)
            console.log("English left: " + problems[i])
        verify(problems.length === 0, problems.length + " texts with English left:\n"
               + problems.join("\n"))
    }
}
