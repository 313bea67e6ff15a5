// The compiled resource tree: every file the scenes and the back end address is
// there, with the pixel sizes, audio formats and lengths their layout and timing
// depend on.

#include "testenvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QUrl>
#include <QtEndian>
#include <QtTest>

namespace {

// Holds the fmt chunk fields and the data length of one WAVE file; valid is set only when both
// chunks were found, and error otherwise says why parsing stopped.
struct WavFormat
{
    bool valid = false;
    QString error;
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
    quint32 dataBytes = 0;

    double durationMs() const
    {
        // A frame holds one sample per channel, so 16-bit stereo gives 4 bytes; 98784 data bytes
        // are then 24696 frames, which is 560 ms at 44100 Hz. Integer division drops a trailing
        // partial frame, and a zero rate, zero channels or fewer than 8 bits give 0.
        const quint32 frameBytes = quint32(channels) * (bits / 8);
        return frameBytes && rate ? 1000.0 * (dataBytes / frameBytes) / rate : 0.0;
    }
};

// Reads the RIFF chunks far enough to know the sample format and data length.
WavFormat readWav(const QByteArray &bytes)
{
    WavFormat w;
    // The 12-byte RIFF header is "RIFF", a 32-bit size that is not checked, and "WAVE"; chunks
    // follow from offset 12.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        w.error = QStringLiteral("not a RIFF WAVE file");
        return w;
    }
    bool haveFormat = false, haveData = false;
    int pos = 12;
    // The loop runs only while a whole 8-byte chunk header (4-byte id, little-endian 32-bit size)
    // fits in the buffer; chunks of any other id, such as metadata, are stepped over unread.
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const int body = pos + 8;
        if (id == "fmt ") {
            // The 16 bytes hold format, channels, rate, byte rate, block align and bits per sample
            // at offsets 0, 2, 4, 8, 12 and 14; byte rate and block align are not used.
            if (size < 16 || body + 16 > bytes.size()) {
                w.error = QStringLiteral("short fmt chunk");
                return w;
            }
            const char *f = bytes.constData() + body;
            w.format = qFromLittleEndian<quint16>(f);
            w.channels = qFromLittleEndian<quint16>(f + 2);
            w.rate = qFromLittleEndian<quint32>(f + 4);
            w.bits = qFromLittleEndian<quint16>(f + 14);
            // WAVE_FORMAT_EXTENSIBLE carries the real format in its sub-format GUID.
            if (w.format == 0xFFFE && size >= 40 && body + 26 <= bytes.size())
                w.format = qFromLittleEndian<quint16>(f + 24);
            haveFormat = true;
        } else if (id == "data") {
            // The sum is taken in 64 bits so that a huge declared size cannot wrap round and pass
            // the check.
            if (quint64(body) + size > quint64(bytes.size())) {
                w.error = QStringLiteral("data chunk runs past the end of the file");
                return w;
            }
            w.dataBytes = size;
            haveData = true;
        }
        // Chunk bodies are padded to an even length, so a 7-byte chunk is followed by the next
        // header 8 bytes after its body. A repeated fmt or data chunk overwrites the earlier
        // values.
        pos = body + int(size) + int(size & 1);
    }
    if (!haveFormat || !haveData) {
        w.error = QStringLiteral("missing fmt or data chunk");
        return w;
    }
    w.valid = true;
    return w;
}

// SVG files report the default size from their own document, and other images report the size from
// their header without being decoded; anything that cannot be read gives an invalid QSize, which
// counts as empty.
QSize intrinsicSize(const QString &path)
{
    if (path.endsWith(QLatin1String(".svg")) || path.endsWith(QLatin1String(".svgz"))) {
        QSvgRenderer renderer(path);
        return renderer.isValid() ? renderer.defaultSize() : QSize();
    }
    QImageReader reader(path);
    return reader.canRead() ? reader.size() : QSize();
}

// Two levels above the test data folder the build names; urlsInBackEndResolve confirms this is the
// source tree by looking for CMakeLists.txt there.
QString sourceRoot()
{
    return QDir::cleanPath(QStringLiteral(ZUVUZIZOV_TEST_DATA "/../.."));
}

// Walks the whole compiled tree from ":/"; an empty filter list matches every file, and the paths
// come back sorted, each starting with ":/".
QStringList resourceFiles(const QStringList &nameFilters)
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/"), nameFilters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// A qrc URL as written in code, and whether code appends to it at run time.
struct UrlUse
{
    QString url;
    // True when the literal is followed by "+", meaning the string is only the start of the URL
    // used.
    bool prefix;
    QString where;
};

QVector<UrlUse> qrcUrlsIn(const QString &text, const QString &where)
{
    // The opening quote is captured and matched again, so the URL ends at the same kind of quote
    // and holds no whitespace; for "qrc:/images/" + name the URL is qrc:/images/ and it is marked
    // as a prefix.
    static const QRegularExpression quoted(QStringLiteral("([\"'])(qrc:/[^\"'\\s]*)\\1(\\s*\\+)?"));
    QVector<UrlUse> uses;
    auto it = quoted.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        uses.append({m.captured(2), !m.captured(3).isEmpty(), where});
    }
    return uses;
}

QString resourcePath(const QString &url)
{
    // The URL's path is placed after a colon, so qrc:/images/gear.png becomes :/images/gear.png.
    return QLatin1Char(':') + QUrl(url).path();
}

} // namespace

class ResourceTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureSizes_data();
    void pictureSizes();
    void unsizedPicturesLoad_data();
    void unsizedPicturesLoad();
    void treeProportions_data();
    void treeProportions();
    void sounds_data();
    void sounds();
    void applauseIsOneClip();
    void fontsLoad_data();
    void fontsLoad();
    void urlsInScenesResolve();
    void urlsInBackEndResolve();
};

// Each row pairs a resource path with the pixel size it must have; the @2x variants are exactly
// twice their base files.
void ResourceTreeTest::pictureSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    struct Row
    {
        const char *path;
        int w, h;
    };
    const Row rows[] = {
        {":/documentation/gameslogo.png", 459, 449},
        {":/images/gear.png", 26, 26},
        {":/images/gear@2x.png", 52, 52},
        {":/images/help.png", 28, 28},
        {":/images/help@2x.png", 56, 56},
        {":/images/plus.png", 14, 14},
        {":/images/plus@2x.png", 28, 28},
        {":/images/minus.png", 32, 32},
        {":/images/circle-minus.png", 28, 28},
        {":/images/circle-minus@2x.png", 56, 56},
        {":/images/box.png", 24, 22},
        {":/images/box@2x.png", 48, 44},
        {":/images/helparrow.png", 77, 92},
        {":/images/startarrow.png", 311, 40},
        {":/images/start.png", 256, 256},
        {":/images/missing.png", 128, 128},
        {":/images/squirrel_red.png", 200, 200},
        {":/images/squirrel_blue.png", 200, 200},
        {":/images/squirrel_yellow.png", 200, 200},
        {":/cpt/images/sheep.png", 325, 300},
        {":/cpt/images/cat.png", 247, 300},
        {":/cpt/images/dog.png", 449, 299},
        {":/cpt/images/horse.png", 347, 300},
        {":/cpt/images/cow.png", 471, 300},
        {":/cpt/images/cpt_intro.png", 462, 483},
        {":/cpt/images/cpt_thumbnail.png", 325, 300},
        {":/gng/images/gng_dog.svg", 112, 150},
        {":/gng/images/gng_koala.svg", 92, 150},
        {":/gng/images/gng_dog.png", 112, 150},
        {":/gng/images/gng_koala.png", 92, 150},
        {":/gng/images/gng_intro.png", 514, 241},
        {":/gng/images/gng_thumbnail.png", 112, 150},
        {":/stroop/images/boy.png", 149, 273},
        {":/stroop/images/girl.png", 180, 258},
        {":/stroop/images/boysgirls_intro.png", 673, 273},
        {":/stroop/images/stroop_thumbnail.png", 180, 258},
        {":/boxes/images/boxes_sprite.png", 686, 136},
        {":/boxes/images/box_closed_cropped.png", 84, 54},
        {":/boxes/images/boxes_jack_large.png", 245, 309},
        {":/boxes/images/boxes_win.png", 432, 331},
        {":/boxes/images/boxes_intro.png", 416, 376},
        {":/boxes/images/boxes_thumbnail.png", 98, 134},
        {":/boxes/images/star.svg", 24, 24},
        // The squirrels' native sizes are the ones the tower model scales from.
        {":/londontowers/images/red_squirrel.svg", 237, 200},
        {":/londontowers/images/yellow_squirrel.svg", 261, 200},
        {":/londontowers/images/blue_squirrel.svg", 213, 200},
        {":/londontowers/images/tree.png", 182, 622},
        {":/londontowers/images/wood_sign.png", 284, 201},
        {":/londontowers/images/stop-sign.png", 500, 500},
        {":/londontowers/images/squirrel_win.png", 500, 560},
        {":/londontowers/images/londontowers_intro.png", 450, 504},
        {":/monkeytowers/images/monkey_sprite_small.png", 2484, 124},
        {":/monkeytowers/images/monkey_sprite_medium.png", 3834, 189},
        {":/monkeytowers/images/monkey_sprite_large.png", 4455, 225},
        {":/monkeytowers/images/tree.png", 182, 622},
        {":/monkeytowers/images/tree_bananas.png", 182, 625},
        {":/monkeytowers/images/vines.png", 216, 56},
        {":/monkeytowers/images/wood_sign.png", 284, 201},
        {":/monkeytowers/images/stop-sign.png", 500, 500},
        {":/monkeytowers/images/monkey_win.png", 426, 377},
        {":/monkeytowers/images/monkeytowers_intro.png", 427, 377},
        {":/monkeytowers/images/monkeytowers_thumbnail.png", 179, 241},
    };
    for (const Row &r : rows)
        QTest::newRow(r.path) << QString::fromLatin1(r.path) << QSize(r.w, r.h);
}

void ResourceTreeTest::pictureSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Existence is checked first so that a missing file is reported as missing rather than as a
    // size of -1 x -1.
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is missing")));
    QCOMPARE(intrinsicSize(path), size);
}

void ResourceTreeTest::unsizedPicturesLoad_data()
{
    QTest::addColumn<QString>("path");
    // These files are only required to load with a non-empty size; their exact dimensions are not
    // pinned.
    const char *paths[] = {
        ":/cpt/images/questionmark.svg",
        ":/londontowers/images/tree1.svg",
        ":/londontowers/images/tree2.svg",
        ":/londontowers/images/tree3.svg",
        ":/londontowers/images/redsquirrel.svgz",
        ":/londontowers/images/squirrel_red.png",
        ":/londontowers/images/squirrel_blue.png",
        ":/londontowers/images/squirrel_yellow.png",
    };
    for (const char *p : paths)
        QTest::newRow(p) << QString::fromLatin1(p);
}

void ResourceTreeTest::unsizedPicturesLoad()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is missing")));
    QVERIFY2(!intrinsicSize(path).isEmpty(), qPrintable(path + QStringLiteral(" does not load")));
}

void ResourceTreeTest::treeProportions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("heightFactor");
    // The factors are height divided by width.
    QTest::newRow("tree1") << QStringLiteral(":/londontowers/images/tree1.svg") << 1.083;
    QTest::newRow("tree2") << QStringLiteral(":/londontowers/images/tree2.svg") << 1.321;
    QTest::newRow("tree3") << QStringLiteral(":/londontowers/images/tree3.svg") << 1.572;
}

void ResourceTreeTest::treeProportions()
{
    // The scene renders each tree at 500 x 500*factor; other proportions would stretch it.
    QFETCH(QString, path);
    QFETCH(double, heightFactor);
    const QSize size = intrinsicSize(path);
    QVERIFY2(!size.isEmpty(), qPrintable(path));
    // With a tolerance of 0.005, a tree 500 wide may be between about 538 and 544 high for the
    // factor 1.083.
    QVERIFY2(qAbs(double(size.height()) / size.width() - heightFactor) < 0.005,
             qPrintable(QStringLiteral("%1 is %2x%3").arg(path).arg(size.width()).arg(size.height())));
}

void ResourceTreeTest::sounds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("durationMs");

    struct Row
    {
        const char *path;
        int rate, channels, bits, ms;
    };
    // Rows give rate, channels, bits and duration in milliseconds; both applause entries describe
    // the same clip, which applauseIsOneClip checks byte for byte.
    const Row rows[] = {
        {":/cpt/sounds/sheep.wav", 44100, 2, 16, 560},
        {":/cpt/sounds/cat.wav", 44100, 2, 16, 700},
        {":/cpt/sounds/dog.wav", 44100, 2, 16, 280},
        {":/cpt/sounds/horse.wav", 44100, 2, 16, 1050},
        {":/cpt/sounds/cow.wav", 44100, 2, 16, 850},
        {":/boxes/sounds/doing.wav", 11025, 1, 16, 680},
        {":/boxes/sounds/applause.wav", 22050, 1, 8, 3990},
        {":/boxes/sounds/boxes_song.wav", 44100, 2, 16, 3920},
        {":/monkeytowers/sounds/applause.wav", 22050, 1, 8, 3990},
        {":/monkeytowers/sounds/tada.wav", 44100, 2, 16, 1620},
    };
    for (const Row &r : rows)
        QTest::newRow(r.path) << QString::fromLatin1(r.path) << r.rate << r.channels << r.bits << r.ms;
}

void ResourceTreeTest::sounds()
{
    QFETCH(QString, path);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bits);
    QFETCH(int, durationMs);

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + QStringLiteral(" is missing")));
    const WavFormat wav = readWav(file.readAll());
    QVERIFY2(wav.valid, qPrintable(path + QStringLiteral(": ") + wav.error));
    // The format field has already been replaced by the sub-format for extensible files, so an
    // extensible PCM file passes too.
    QCOMPARE(int(wav.format), 1); // integer PCM
    QCOMPARE(int(wav.rate), rate);
    QCOMPARE(int(wav.channels), channels);
    QCOMPARE(int(wav.bits), bits);
    // Durations may differ by 10 ms either way from the table.
    QVERIFY2(qAbs(wav.durationMs() - durationMs) <= 10.0,
             qPrintable(QStringLiteral("%1 lasts %2 ms").arg(path).arg(wav.durationMs())));
}

void ResourceTreeTest::applauseIsOneClip()
{
    // Scenes address the applause under both games; both must play the same clip.
    QFile a(QStringLiteral(":/boxes/sounds/applause.wav"));
    QFile b(QStringLiteral(":/monkeytowers/sounds/applause.wav"));
    QVERIFY(a.open(QIODevice::ReadOnly));
    QVERIFY(b.open(QIODevice::ReadOnly));
    // Comparing the raw bytes also catches two clips that share a format and length but differ in
    // content.
    QVERIFY(a.readAll() == b.readAll());
}

void ResourceTreeTest::fontsLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("family");
    // The display fonts are addressed by file; the others stand in for families the
    // scenes name, so their family names are what the substitution maps onto.
    QTest::newRow("COOPBL.TTF") << QStringLiteral(":/COOPBL.TTF") << QString();
    QTest::newRow("Bookworm.ttf") << QStringLiteral(":/Bookworm.ttf") << QString();
    QTest::newRow("Comic Neue") << QStringLiteral(":/fonts/ComicNeue-Regular.otf") << QStringLiteral("Comic Neue");
    QTest::newRow("Comic Neue bold") << QStringLiteral(":/fonts/ComicNeue-Bold.otf") << QStringLiteral("Comic Neue");
    QTest::newRow("Liberation Serif") << QStringLiteral(":/fonts/LiberationSerif-Regular.ttf")
                                      << QStringLiteral("Liberation Serif");
    QTest::newRow("Liberation Serif bold")
        << QStringLiteral(":/fonts/LiberationSerif-Bold.ttf") << QStringLiteral("Liberation Serif");
}

void ResourceTreeTest::fontsLoad()
{
    QFETCH(QString, path);
    QFETCH(QString, family);
    // A negative id means Qt could not register the font.
    const int id = QFontDatabase::addApplicationFont(path);
    QVERIFY2(id >= 0, qPrintable(path + QStringLiteral(" does not load")));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QVERIFY(!families.isEmpty());
    if (!family.isEmpty())
        QVERIFY2(families.contains(family), qPrintable(families.join(QLatin1String(", "))));
}

void ResourceTreeTest::urlsInScenesResolve()
{
    const QStringList scripts = resourceFiles({QStringLiteral("*.qml"), QStringLiteral("*.js")});
    // Without this check, a tree with no scenes would pass with no URLs to test.
    QVERIFY2(scripts.contains(QStringLiteral(":/qml/main.qml")), "the scenes are not in the resource tree");
    // Every entry, of any type, is collected so that a prefix URL can match files that are not
    // scripts.
    const QStringList all = resourceFiles({});

    QVector<UrlUse> uses;
    for (const QString &path : scripts) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        uses += qrcUrlsIn(QString::fromUtf8(f.readAll()), path);
    }
    // This guards against the pattern silently matching nothing.
    QVERIFY2(!uses.isEmpty(), "no qrc URL found in any scene");

    QStringList unresolved;
    for (const UrlUse &use : uses) {
        const QString target = resourcePath(use.url);
        // A URL that code completes at run time must at least begin an existing entry.
        const bool ok = use.prefix ? std::any_of(all.cbegin(), all.cend(),
                                                 [&](const QString &p) { return p.startsWith(target); })
                                   : QFile::exists(target);
        if (!ok)
            unresolved << use.where + QStringLiteral(": ") + use.url;
    }
    // All unresolved URLs are collected first, so one failure lists every one with the file it
    // came from.
    QVERIFY2(unresolved.isEmpty(), qPrintable(unresolved.join(QLatin1Char('\n'))));
}

void ResourceTreeTest::urlsInBackEndResolve()
{
    // The back end hands sprite and picture URLs to the scenes (squirrels, monkeys).
    const QString root = sourceRoot();
    // A missing CMakeLists.txt means the root was derived wrongly, and the scan below would
    // otherwise find no files and pass.
    QVERIFY2(QFile::exists(root + QStringLiteral("/CMakeLists.txt")), qPrintable(root));
    const QStringList folders = {QStringLiteral("app"), QStringLiteral("shell"), QStringLiteral("participants"),
                                 QStringLiteral("logging"), QStringLiteral("games"), QStringLiteral("processing")};
    QStringList unresolved;
    for (const QString &folder : folders) {
        QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const UrlUse &use : qrcUrlsIn(QString::fromUtf8(f.readAll()), path)) {
                // Here URLs that code completes at run time are skipped entirely, and only
                // complete literals must name an existing entry.
                if (!use.prefix && !QFile::exists(resourcePath(use.url)))
                    unresolved << use.where + QStringLiteral(": ") + use.url;
            }
        }
    }
    QVERIFY2(unresolved.isEmpty(), qPrintable(unresolved.join(QLatin1Char('\n'))));
}

ZUVUZIZOV_TEST_MAIN(ResourceTreeTest)

#include "tst_resourcetree.moc"
