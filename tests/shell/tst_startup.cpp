/*
 * Checks start-up wiring: QML type registration, loading the bundled application fonts once even
 * when asked more than once, scene font names resolving to bundled families, and the window icon
 * matching the packaged desktop icon. initTestCase loads the fonts twice through QML before any
 * test runs, so fontsAreAddedOnce can show that a third load through C++ adds nothing. All the
 * tests share the process's font database and application icon.
 */
#include "app/qmltypes.h"
#include "app/screencontrollers.h"
#include "testenvironment.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // The fonts come in the way the main window adds them, asked for more than once.
    void initTestCase()
    {
        // Registration has to come before the component is parsed, or its import would not
        // resolve.
        registerStartupQmlTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.0\nimport EBComponents 1.0\n"
                          "QtObject { Component.onCompleted: { ApplicationFonts.load();"
                          " ApplicationFonts.load() } }",
                          QUrl());
        // Creating the object runs onCompleted, which asks for the fonts twice.
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }

    void fontsAreAddedOnce()
    {
        loadApplicationFonts();
        // Five bundled fonts, numbered from 0 in the order added.
        QVERIFY(!QFontDatabase::applicationFontFamilies(4).isEmpty());
        // A font under id 5 would mean a repeated load had added the fonts again.
        QVERIFY(QFontDatabase::applicationFontFamilies(5).isEmpty());
    }

    void sceneFontsResolveToBundledFonts_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("expected");
        QTest::newRow("display font") << "Cherry Bomb"
                                      << "Cherry Bomb";
        QTest::newRow("fun font") << "Comic Sans MS"
                                  << "Comic Neue";
        QTest::newRow("serif") << "Times New Roman"
                               << "Liberation Serif";
    }

    void sceneFontsResolveToBundledFonts()
    {
        QFETCH(QString, requested);
        QFETCH(QString, expected);
        // QFontInfo reports the family actually matched, so a requested name with no installed
        // font of its own shows which bundled family stands in for it.
        QFont font(requested);
        font.setPixelSize(20);
        QCOMPARE(QFontInfo(font).family(), expected);
    }

    // Every window carries the icon the installed desktop entry shows.
    void windowIconIsTheDesktopEntrysIcon()
    {
        // The icon must still be unset here, so what follows shows that setApplicationIcon alone
        // sets it.
        QCOMPARE(QGuiApplication::windowIcon().isNull(), true);
        setApplicationIcon();
        const QIcon icon = QGuiApplication::windowIcon();
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(64, 64).toImage();
        QCOMPARE(image.size(), QSize(64, 64));
        // The centre pixel must not be fully transparent, which catches an icon that loads but
        // paints nothing.
        QVERIFY2(image.pixelColor(32, 32).alpha() > 0, "the icon rendered empty");

        QFile inTree(QStringLiteral(":/images/zuvuzizov.svg"));
        // The packaged copy is found relative to the test data directory, and the two files must
        // be equal byte for byte.
        QFile packaged(
            QStringLiteral(ZUVUZIZOV_TEST_DATA "/../../packaging/org.vuzizudiv.zuvuzizov.svg"));
        QVERIFY(inTree.open(QIODevice::ReadOnly));
        QVERIFY2(packaged.open(QIODevice::ReadOnly), qPrintable(packaged.fileName()));
        QVERIFY(inTree.readAll() == packaged.readAll());
    }

    void startupTypesAreRegistered()
    {
        registerStartupQmlTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.1\nimport EBComponents 1.0\n"
                          "Settings { property int center: Settings.Center;"
                          " property int windows: ShellInterface.Windows }",
                          QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Both enums resolve from QML, and Settings.Center and ShellInterface.Windows are each 0.
        QCOMPARE(object->property("presInterval").toInt(), 1400);
        QCOMPARE(object->property("center").toInt(), 0);
        QCOMPARE(object->property("windows").toInt(), 0);
    }
};

ZUVUZIZOV_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
