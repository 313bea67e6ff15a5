// Renders the pictures of the resource tree from the flat emoji sources.
//
//   zuvuzizov-media <emoji-flat-dir> <resources-dir> [contact-sheet.png]
//
// The fonts must already be in <resources-dir> (the display fonts are used for
// the lettering in some pictures). Output is deterministic: the same inputs
// give byte-identical files.

#include "pictures.h"
#include "svgkit.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s <emoji-flat-dir> <resources-dir> [contact-sheet.png]\n", argv[0]);
        return 2;
    }
    const QString emojiDir = args.at(1);
    const QString resources = args.at(2);
    svg::setEmojiDir(emojiDir);

    const QStringList fonts = {QStringLiteral("COOPBL.TTF"), QStringLiteral("fonts/ComicNeue-Bold.otf")};
    for (const QString &font : fonts) {
        if (QFontDatabase::addApplicationFont(QDir(resources).filePath(font)) < 0) {
            std::fprintf(stderr, "cannot load font %s\n", qPrintable(font));
            return 1;
        }
    }

    const QStringList written = writePictures(resources);
    std::printf("wrote %d pictures\n", int(written.size()));
    if (args.size() > 3 && !writeContactSheet(resources, written, args.at(3)))
        return 1;
    return 0;
}
