import QtQuick 2.1
import QtQuick.Controls 1.4
import "."

// The participant pane: newest first, one row per participant. Outside edit mode a
// row selects the participant; in edit mode rows open in the editor and can be deleted
// with two taps (the icon, then "Delete").
Item {
    id: participantList

    property bool editMode: false
    property var currentModelData: null
    property int currentIndex: -1
    readonly property alias count: listView.count
    property alias model: listView.model
    property bool syncing: false
    // Why the last Add or Delete changed nothing; shown above the rows.
    property string message: ""

    signal addClicked
    signal deleteClicked(int index)

    function clearSelection() {
        select(-1)
    }

    // The selection is cleared before the mode changes, so the pane that follows the
    // mode (the welcome picture) is what stays on the right.
    function setEditMode(edit) {
        if (edit === editMode)
            return
        clearSelection()
        message = ""
        editMode = edit
        console.log("ParticipantList: edit mode " + edit)
    }

    // Publishes the row's values before announcing the new index, so handlers of the
    // index change see the row they are told about.
    function select(index) {
        if (index === currentIndex)
            return
        syncing = true
        listView.currentIndex = index
        if (index >= 0) {
            listView.forceLayout()
            currentModelData = listView.currentItem ? listView.currentItem.rowData : null
        } else {
            currentModelData = null
        }
        syncing = false
        currentIndex = index
    }

    // The row showing the participant with primary key `key`, or -1.
    function rowOfKey(key) {
        for (var row = 0; row < userModel.rowCount(); ++row) {
            if (Number(userModel.data(userModel.index(row, 0), 257)) === key)
                return row
        }
        return -1
    }

    onModelChanged: clearSelection()

    Visuals {
        id: visuals
    }

    ToolBar {
        id: toolBar

        anchors.top: parent.top
        title: qsTr("Participants")
        leftControl: participantList.editMode ? doneButton : editButton
        rightControl: Component {
            ToolButton {
                objectName: "addButton"
                width: 52
                height: visuals.buttonHeight
                text: qsTr("Add")
                tooltip: qsTr("Add a participant")
                iconSource: "qrc:///images/plus.png"
                enabled: userModel.available
                // The icon alone does not look disabled.
                opacity: enabled ? 1 : 0.4
                onClicked: {
                    participantList.setEditMode(true)
                    // The new row is selected afresh even when row 0 was selected before,
                    // so the editor never stays on a row object the refresh destroyed.
                    participantList.clearSelection()
                    participantList.addClicked()
                }
            }
        }
    }

    Component {
        id: editButton

        Button {
            objectName: "editButton"
            // Wider only when a translation needs it: the title keeps its room.
            width: Math.max(52, labelMetrics.implicitWidth + 12)
            height: visuals.buttonHeight
            text: qsTr("Edit")
            enabled: userModel.available
            onClicked: participantList.setEditMode(true)

            Text {
                id: labelMetrics

                visible: false
                text: parent.text
            }
        }
    }

    Component {
        id: doneButton

        Button {
            objectName: "doneButton"
            // Wider only when a translation needs it: the title keeps its room.
            width: Math.max(52, labelMetrics.implicitWidth + 12)
            height: visuals.buttonHeight
            text: qsTr("Done")
            onClicked: participantList.setEditMode(false)

            Text {
                id: labelMetrics

                visible: false
                text: parent.text
            }
        }
    }

    // What stops the list from being used, or why the last Add or Delete did nothing.
    Rectangle {
        id: banner

        objectName: "participantBanner"
        anchors.top: toolBar.bottom
        width: parent.width
        height: visible ? bannerContent.height + 2 * visuals.smallSpace : 0
        visible: bannerText.text !== ""
        color: "#FFE8E8"
        border.color: "#B00000"

        Column {
            id: bannerContent

            x: visuals.smallSpace
            y: visuals.smallSpace
            width: parent.width - 2 * visuals.smallSpace
            spacing: visuals.smallSpace

            Text {
                id: bannerText

                objectName: "participantBannerText"
                width: parent.width
                text: !userModel.available ? userModel.problem : participantList.message
                color: "#B00000"
                font.pointSize: visuals.smallFontSize - 1
                wrapMode: Text.Wrap
            }

            Button {
                objectName: "reloadButton"
                visible: !userModel.available
                height: visuals.buttonHeight
                text: qsTr("Try again")
                onClicked: {
                    participantList.clearSelection()
                    userModel.reload()
                }
            }
        }
    }

    ScrollView {
        anchors.top: banner.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        ListView {
            id: listView

            objectName: "participantListView"
            model: userModel
            currentIndex: -1
            spacing: 2
            highlightMoveDuration: 250
            highlightFollowsCurrentItem: true
            highlight: Rectangle {
                color: "lightsteelblue"
                radius: 5
                visible: participantList.currentIndex >= 0
            }
            // The view may move its own current row when the model resets; the
            // selection is ours.
            onCurrentIndexChanged: {
                if (!participantList.syncing && currentIndex !== participantList.currentIndex)
                    currentIndex = participantList.currentIndex
            }
            onCountChanged: {
                if (!participantList.syncing && currentIndex !== participantList.currentIndex)
                    currentIndex = participantList.currentIndex
            }

            delegate: Rectangle {
                id: row

                property var rowData: model
                property bool confirming: false
                readonly property string flagsText: model.flags ? String(model.flags) : ""
                readonly property string birthText: model.birthdate ? String(model.birthdate) : ""
                readonly property string useridText: model.userid !== null && model.userid !== undefined
                                                     ? String(model.userid) : ""
                // Why this row cannot start a session as stored; the row is shown as it
                // is, with the reason, until the editor corrects it.
                readonly property string problem: userModel.rowProblem(index)

                objectName: "participantRow_" + index
                width: ListView.view.width
                height: Math.max(50, texts.height + 2 * visuals.smallSpace)
                color: "transparent"
                border.color: "black"
                border.width: 1
                radius: 4
                state: participantList.editMode ? (confirming ? "deleteConfirm" : "editing") : ""

                Connections {
                    target: participantList
                    function onEditModeChanged() {
                        row.confirming = false
                    }
                }

                MouseArea {
                    objectName: "rowArea"
                    anchors.fill: parent
                    onClicked: {
                        if (row.confirming)
                            row.confirming = false
                        else
                            participantList.select(index)
                    }
                }

                Image {
                    id: deleteIcon

                    anchors.left: parent.left
                    anchors.leftMargin: visuals.smallSpace
                    anchors.verticalCenter: parent.verticalCenter
                    width: 0
                    height: 30
                    visible: width > 0
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/images/circle-minus.png"
                    smooth: true

                    MouseArea {
                        // A fingertip-sized target around the small icon.
                        objectName: "deleteIconArea"
                        anchors.centerIn: parent
                        width: Math.max(parent.width, visuals.buttonHeight)
                        height: Math.max(row.height, visuals.buttonHeight)
                        enabled: deleteIcon.visible
                        onClicked: row.confirming = !row.confirming
                    }
                }

                Column {
                    id: texts

                    anchors.left: deleteIcon.right
                    anchors.right: deleteButton.left
                    anchors.leftMargin: visuals.smallSpace
                    anchors.rightMargin: visuals.smallSpace
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        objectName: "participantTitle"
                        width: parent.width
                        text: row.useridText + " " + row.flagsText
                        textFormat: Text.PlainText
                        // A line break stored in a value must not look like a second row.
                        maximumLineCount: 1
                        font.pointSize: visuals.mediumFontSize
                        elide: Text.ElideRight
                        renderType: visuals.textRenderType
                    }

                    Text {
                        objectName: "participantBirthDate"
                        width: parent.width
                        visible: row.birthText !== ""
                        text: qsTr("Birth Date: ") + row.birthText
                        font.pointSize: visuals.smallFontSize - 2
                        color: "#444444"
                        elide: Text.ElideRight
                        renderType: visuals.textRenderType
                    }

                    Text {
                        objectName: "participantProblem"
                        width: parent.width
                        visible: row.problem !== ""
                        text: row.problem
                        textFormat: Text.PlainText
                        font.pointSize: visuals.smallFontSize - 2
                        color: "#B00000"
                        wrapMode: Text.Wrap
                        renderType: visuals.textRenderType
                    }
                }

                Button {
                    id: deleteButton

                    readonly property real naturalWidth: implicitWidth + 2 * visuals.smallSpace

                    objectName: "deleteButton"
                    anchors.right: parent.right
                    anchors.rightMargin: width > 0 ? visuals.smallSpace / 2 : 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 0
                    height: visuals.buttonHeight
                    visible: width > 0
                    clip: true
                    text: qsTr("Delete")
                    onClicked: participantList.deleteClicked(index)
                }

                states: [
                    State {
                        name: "editing"
                        PropertyChanges { target: deleteIcon; width: 28 }
                    },
                    State {
                        name: "deleteConfirm"
                        PropertyChanges { target: deleteIcon; width: 28; rotation: -90 }
                        PropertyChanges { target: deleteButton; width: deleteButton.naturalWidth }
                    }
                ]
                transitions: Transition {
                    NumberAnimation { properties: "width,rotation"; duration: 150 }
                }
            }
        }
    }
}
