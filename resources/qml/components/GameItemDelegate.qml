import QtQuick 2.1

// One row of the game list: icon, name and description. Reads the roles `name`,
// `description`, `icon` and `enabled` of the game table.
Rectangle {
    id: row

    signal clicked

    readonly property bool rowEnabled: model.enabled !== false
    readonly property int iconSize: 100 - 2 * visuals.smallSpace

    width: ListView.view ? ListView.view.width : implicitWidth
    height: Math.max(iconSize + 16, nameText.height + descriptionText.height + 16)
    color: mouseArea.pressed ? "lightsteelblue" : (index % 2 === 0 ? "white" : "#09000000")
    opacity: rowEnabled ? 1 : 0.5

    Visuals {
        id: visuals
    }

    Image {
        id: icon

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: visuals.smallSpace
        anchors.topMargin: 8
        width: row.iconSize
        height: row.iconSize
        sourceSize.height: row.iconSize
        fillMode: Image.PreserveAspectFit
        smooth: true
        source: model.icon
    }

    Text {
        id: nameText

        anchors.left: icon.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: visuals.smallSpace * 2
        anchors.rightMargin: visuals.smallSpace
        anchors.topMargin: 8
        text: model.name
        font.pointSize: visuals.mediumFontSize
        font.bold: true
        elide: Text.ElideRight
        renderType: visuals.textRenderType
    }

    Text {
        id: descriptionText

        anchors.left: nameText.left
        anchors.right: nameText.right
        anchors.top: nameText.bottom
        anchors.topMargin: 2
        text: model.description
        color: "#444444"
        font.pointSize: visuals.smallFontSize
        wrapMode: Text.WordWrap
        renderType: visuals.textRenderType
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#18000000"
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        enabled: row.rowEnabled
        onClicked: row.clicked()
    }
}
