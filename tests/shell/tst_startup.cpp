#include "app/qmltypes.h"
#include "app/screencontrollers.h"
#include "testenvironment.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { loadApplicationFonts(); }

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
        QFont font(requested);
        font.setPixelSize(20);
        QCOMPARE(QFontInfo(font).family(), expected);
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
        QCOMPARE(object->property("presInterval").toInt(), 1400);
        QCOMPARE(object->property("center").toInt(), 0);
        QCOMPARE(object->property("windows").toInt(), 0);
    }
};

ZUVUZIZOV_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
