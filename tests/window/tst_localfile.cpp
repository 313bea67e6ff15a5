/*
 * Checks that LocalFile::fromUrl turns file URLs, and plain paths, into the local path form
 * expected on the running platform, and that a path given to LocalFile::toUrl comes back unchanged
 * through fromUrl. Each *_data slot adds named rows, and QtTest runs the matching slot once per
 * row, fetching the columns by name.
 */
#include "testenvironment.h"

#include "shell/localfile.h"

#include <QGuiApplication>
#include <QtTest>

// The folder chooser hands back URLs; the data folder setting needs a path that works
// on the platform the researcher runs.
class TestLocalFile : public QObject
{
    Q_OBJECT

private slots:
    void fromUrl_data();
    void fromUrl();
    void toUrlReadsBack_data();
    void toUrlReadsBack();
};

void TestLocalFile::fromUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("path");

    // On Unix the path keeps the URL's leading slash.
    QTest::newRow("linux folder keeps its root") << "file:///home/ana/Studies"
                                                 << "/home/ana/Studies";
    QTest::newRow("linux root") << "file:///"
                                << "/";
    // Percent escapes must be decoded, and the escaped UTF-8 bytes must become the single
    // character in the expected value.
    QTest::newRow("escaped space") << "file:///home/ana/My%20Study"
                                   << "/home/ana/My Study";
    QTest::newRow("escaped non-ascii")
        << "file:///home/ana/Z%C3%BCrich" << QStringLiteral("/home/ana/Z\u00fcrich");
#ifdef Q_OS_WIN
    // On Windows the drive letter loses the URL's leading slash.
    QTest::newRow("windows drive") << "file:///C:/Users/ana/Documents"
                                   << "C:/Users/ana/Documents";
    QTest::newRow("windows drive root") << "file:///D:/"
                                        << "D:/";
#else
    // Elsewhere "C:" is an ordinary folder name at the root.
    QTest::newRow("drive-like folder") << "file:///C:/Users/ana"
                                       << "/C:/Users/ana";
#endif
    // This row is outside the platform branch, so on every platform a URL with a host must become
    // a path with two leading slashes.
    QTest::newRow("windows share") << "file://server/share/data"
                                   << "//server/share/data";
    // Text that is not a URL passes through as it is.
    QTest::newRow("plain path unchanged") << "/home/ana/Studies"
                                          << "/home/ana/Studies";
    QTest::newRow("empty") << ""
                           << "";
}

void TestLocalFile::fromUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, path);
    // The comparison is on exact strings, so separators must match as well.
    QCOMPARE(LocalFile::fromUrl(url), path);
}

// A chooser opened at a folder's URL hands back URLs that give that folder again.
void TestLocalFile::toUrlReadsBack_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("folder") << "/home/ana/Studies";
    // In a URL '#' starts a fragment and '%' starts an escape, so these rows pass only if toUrl
    // escapes them and fromUrl undoes it.
    QTest::newRow("space and hash") << "/home/ana/My Study #2";
    QTest::newRow("percent") << "/home/ana/100%";
    QTest::newRow("non-ascii") << QStringLiteral("/home/ana/Z\u00fcrich");
}

void TestLocalFile::toUrlReadsBack()
{
    QFETCH(QString, path);
    const QUrl url = LocalFile::toUrl(path);
    QVERIFY(url.isLocalFile());
    // The round trip goes through the URL's string form, the same kind of input the fromUrl rows
    // use.
    QCOMPARE(LocalFile::fromUrl(url.toString()), path);
    // This check does not depend on the fetched path, so it runs in every row.
    QVERIFY(LocalFile::toUrl(QString()).isEmpty());
}

ZUVUZIZOV_TEST_MAIN(TestLocalFile)
#include "tst_localfile.moc"
