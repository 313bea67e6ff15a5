import QtQuick 2.1
import QtQuick.Controls 1.4
import Stimulus 1.0
import "../components"

// Response-time calibration: the researcher types a presentation time or lets the
// child touch sheep; the new time is the mean response time plus two standard
// deviations. Writes no game data file.
GameScreen {
    id: screen

    property alias presenter: presenter
    // True when the last run ended without a single sheep touched.
    property bool noResponseMeasured: false

    function finishCalibration() {
        var result = presenter.getResponseTime()
        console.log("Calibration mean: " + result.mean + " standard deviation: " + result.stddev)
        // Without a single sheep touched there is nothing to compute from: the
        // presentation time stays as it was.
        var time = Calibration.presentationTime(presenter.responseTimes)
        noResponseMeasured = time < 0
        if (!noResponseMeasured)
            settings.presInterval = time
        completeRun()
    }

    // The run is the researcher's own measurement: nothing to stop it for, no data file.
    interruptible: false
    frameVisible: gameManager.state === "calibrating"
    endBottomText: noResponseMeasured
                   ? qsTr("No response to a sheep was measured, so the presentation time stays at %1 ms.").arg(settings.presInterval)
                   : ""
    onRunStarting: {
        presenter.resetResponseTimes()
        presenter.sequence = presenter.calibrationSequence
    }
    onRunStarted: gameManager.state = "instructions"
    onRunEnded: gameManager.state = ""

    introAlignTop: true
    introButtonWidth: 200
    startText: qsTr("Calibrate")
    startButtonName: "calibrateButton"
    showPractice: false
    introContent: Column {
        // Narrower in a small window, so the controls beside it stay inside.
        width: Math.min(600, screen.width - screen.introButtonWidth - 3 * visuals.largeSpace)
        spacing: visuals.largeSpace

        Text {
            width: parent.width
            text: qsTr("Calibrate Response Time")
            font.pointSize: visuals.largeFontSize
        }

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            font.pointSize: visuals.mediumFontSize
            text: qsTr("By default, the Farm Animals and Go or No Go games present each animal for 1400 ms.<br/>By calibrating the response time, you can change this time to accommodate slower reaction times.<br/><b>NOTE:</b>  Presentation time is reset every time you start a new session.")
        }

        Text {
            objectName: "currentTimeText"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            font.pointSize: visuals.mediumFontSize
            text: qsTr("<b>Current presentation time:</b> %1 ms").arg(settings.presInterval)
        }
    }

    introExtras: [
        Item {
            width: screen.introButtonWidth
            height: orLabel.height

            Label {
                id: orLabel

                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("or set manually")
            }
        },

        SpinBox {
            id: presIntervalBox

            objectName: "presIntervalBox"
            width: screen.introButtonWidth
            suffix: qsTr(" ms")
            minimumValue: 100
            maximumValue: 10000
            stepSize: 50
            value: settings.presInterval
            // Typing 1800 passes through 180 on the way: what is typed counts only when
            // editing is finished (Enter, or the focus leaves); an arrow step counts at
            // once. Each value set is recorded as a change of the session's settings.
            property bool typing: false

            function commit() {
                if (value !== settings.presInterval)
                    settings.presInterval = value
            }

            // Keys reach the box before its text field, so a typed key marks the change
            // it is about to make; the arrows are taken before this handler sees them.
            Keys.onPressed: {
                if (event.text.length > 0 || event.key === Qt.Key_Backspace
                        || event.key === Qt.Key_Delete)
                    typing = true
            }
            Keys.onReleased: typing = false
            onValueChanged: {
                if (!typing)
                    commit()
            }
            onEditingFinished: commit()

            Connections {
                target: settings

                function onPresIntervalChanged() {
                    presIntervalBox.value = settings.presInterval
                }
            }
        },

        Button {
            objectName: "useDefaultButton"
            width: screen.introButtonWidth
            height: visuals.buttonHeight
            text: qsTr("Use Default")
            onClicked: settings.clearValue("presInterval")
        }
    ]

    Visuals {
        id: visuals
    }

    CalibrationStimulusPresenter {
        id: presenter

        objectName: "presenter"
        anchors.fill: parent
        anchors.margins: screen.frameWidth
        visible: false
        Component.onCompleted: {
            stimTimer.setPresInterval(3000)
            stimTimer.setISInterval(500, 3000)
        }
        onSequenceComplete: screen.finishCalibration()
    }

    Item {
        id: gameManager

        anchors.fill: parent
        visible: state !== ""

        FullScreenDialog {
            id: instructions

            objectName: "instructionsDialog"
            text: qsTr("Touch the sheep as fast as you can!")
            imageSource: "qrc:/cpt/images/sheep.png"
            bottomText: qsTr("Do not touch the other animals!")
            fontSize: visuals.largeFontSize
            onOkClicked: gameManager.state = "calibrating"
        }

        states: [
            State {
                name: "instructions"
                PropertyChanges { target: instructions; show: true }
            },
            State {
                name: "calibrating"
                PropertyChanges { target: presenter; visible: true; active: true }
            }
        ]
    }
}
