import QtQuick 2.1

// Bottom bar: a control at each end and the status text centred between them.
// Hiding folds it to height 0.
Bar {
    id: statusBar

    property string statusText

    topColor: "#DCDCE2"
    bottomColor: "#F0F0F4"
    ruleAtTop: true

    Text {
        id: statusLabel

        objectName: "statusText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: statusBar.leftWidth + statusBar.visuals.smallSpace
        anchors.rightMargin: statusBar.rightWidth + statusBar.visuals.smallSpace
        anchors.verticalCenter: parent.verticalCenter
        text: statusBar.statusText
        font.pointSize: statusBar.visuals.mediumFontSize
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "#202028"
        renderType: statusBar.visuals.textRenderType
    }
}
