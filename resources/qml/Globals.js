// Screens that need a back-end controller are created here, so the controller exists
// and has published its context property before the scene binds to it.

var mainScenePath = "qrc:/qml/"
var notAvailableScene = "screens/NotAvailable.qml"

function resolvedPath(path) {
    return path.indexOf(":") >= 0 ? path : mainScenePath + path
}

// Returns the stack item description for `path` (relative to the main scene). A scene
// that does not exist (yet) or fails to load is replaced by a screen that says so and
// offers the way back; it keeps `path` as its name, so its destruction still releases
// the controller attached here.
function createScreenObject(path, props) {
    shellInterface.initScreen(path)
    var object = null
    var component = Qt.createComponent(resolvedPath(path))
    if (component.status === Component.Ready) {
        object = component.createObject(null)
        if (object)
            object.screenName = path
    } else {
        console.log("Error loading component:", component.errorString())
    }
    if (!object) {
        var fallback = Qt.createComponent(resolvedPath(notAvailableScene))
        object = fallback.createObject(null, { "missingScene": path })
        object.screenName = path
    }
    return { "item": object, "properties": props, "destroyOnPop": true }
}

// Settings and Help have no controller: plain stack items, destroyed when popped.
function createPlainScreen(path, props) {
    var component = Qt.createComponent(resolvedPath(path))
    if (component.status !== Component.Ready) {
        console.log("Error loading component:", component.errorString())
        return createScreenObject(path, props)
    }
    return { "item": component.createObject(null), "properties": props, "destroyOnPop": true }
}
