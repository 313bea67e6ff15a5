import QtQuick 2.1

// Shared sizes, fonts and text settings. Screens create their own instance; the
// window keeps one as `visuals`. The two fonts are FontLoaders: use `.name` for
// the family, e.g. `font.family: visuals.cooperBlackFont.name`.
QtObject {
    property FontLoader cooperBlackFont: FontLoader {
        source: "qrc:/COOPBL.TTF"
    }
    property FontLoader bookwormFont: FontLoader {
        source: "qrc:/Bookworm.ttf"
    }
    readonly property int smallFontSize: 12
    readonly property int mediumFontSize: 16
    readonly property int largeFontSize: 24
    readonly property int textRenderType: Text.NativeRendering
    readonly property string funFontFamily: "Comic Sans MS"
    readonly property int buttonHeight: 40
    readonly property int buttonWidth: 100
    readonly property int smallSpace: 8
    readonly property int largeSpace: 32
    readonly property int stackTop: 10
    readonly property int stackMiddle: 5
}
