import QtQuick 2.1
import QtQuick.Controls 1.4

// Base of every screen on the stack. Taps during a stack transition are swallowed,
// and the controller attached for this screen is released when it is destroyed.
Rectangle {
    id: screen

    property string screenName

    signal active
    signal inactive

    Stack.onStatusChanged: {
        inputBlocker.enabled = Stack.status === Stack.Activating
                || Stack.status === Stack.Deactivating
        if (Stack.status === Stack.Active)
            active()
        else if (Stack.status === Stack.Inactive)
            inactive()
    }
    Component.onDestruction: {
        // Settings and Help carry no name: they never attached a controller.
        if (typeof shellInterface !== "undefined" && shellInterface && screenName !== "")
            shellInterface.deinitScreen(screenName)
    }

    MouseArea {
        id: inputBlocker

        anchors.fill: parent
        z: 1000
        enabled: false
        hoverEnabled: enabled
        preventStealing: true
        onWheel: wheel.accepted = true
    }
}
