import QtQuick 2.1
import QtQuick.Dialogs 1.2 as Dialogs
import EBComponents 1.0 as EB

// The toolkit's file and folder chooser, plus the conversion of the URL it hands
// back into a local path. The conversion is the toolkit's own: cutting "file:///" off
// by hand would lose the leading "/" of every Linux and macOS path.
Dialogs.FileDialog {
    // The local path of a file URL ("file:///home/x" gives /home/x, "file:///C:/x"
    // gives C:/x); any other value comes back unchanged.
    function localPathFromURL(url) {
        return EB.LocalFile.fromUrl(url.toString())
    }
}
