import QtQuick 2.1

// Top bar: a control at each end and a title centred over the bar. Screens set the
// controls and the title, and show or hide the bar; hiding folds it to height 0.
Bar {
    id: toolBar

    property string title

    topColor: "#FAFAFA"
    bottomColor: "#DCDCE2"

    Text {
        // The title keeps clear of both controls: it shrinks rather than overlaps.
        readonly property real sideWidth: Math.max(toolBar.leftItem ? toolBar.leftWidth : 0,
                                                   toolBar.rightItem ? toolBar.rightWidth : 0)

        anchors.centerIn: parent
        width: Math.max(0, parent.width - 2 * sideWidth - 2 * toolBar.visuals.smallSpace)
        height: parent.height * 0.8
        text: toolBar.title
        font.pointSize: 48
        minimumPointSize: 8
        fontSizeMode: Text.Fit
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "#202028"
        elide: Text.ElideRight
        renderType: toolBar.visuals.textRenderType
    }
}
