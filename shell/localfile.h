#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QJSEngine;
class QQmlEngine;

// Turns the URLs that file and folder choosers hand back into paths the file system
// and the settings store can use. Cutting "file:///" off by hand loses the leading
// "/" of every Linux path; QUrl knows the rules for drive letters, hosts and escapes.
class LocalFile : public QObject
{
    Q_OBJECT

public:
    explicit LocalFile(QObject *parent = nullptr);

    // The local path of a file URL; any other text is returned unchanged.
    Q_INVOKABLE static QString fromUrl(const QString &url);
    // The file URL of a local path, for a chooser to open in; empty for an empty path.
    Q_INVOKABLE static QUrl toUrl(const QString &path);

    static QObject *singleton(QQmlEngine *engine, QJSEngine *scriptEngine);
};
