// The smallest Qt Quick program of this tree: one window with one text, for comparing
// the application's start-up against what Qt Quick alone costs on the same machine.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.1\n"
                    "import QtQuick.Window 2.2\n"
                    "Window { visible: true; width: 1024; height: 710; title: \"Minimal\"\n"
                    "    Text { anchors.centerIn: parent; text: \"Hello\" } }\n");
    return app.exec();
}
