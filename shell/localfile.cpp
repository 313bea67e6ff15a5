/*
 * Static helpers convert between chooser URLs and local paths, and QML reaches them through a
 * singleton object.
 */
#include "shell/localfile.h"

LocalFile::LocalFile(QObject *parent) : QObject(parent) {}

QString LocalFile::fromUrl(const QString &url)
{
    const QUrl parsed(url);
    if (parsed.isLocalFile())
        return parsed.toLocalFile();
    return url;
}

QUrl LocalFile::toUrl(const QString &path)
{
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

QObject *LocalFile::singleton(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    // The engines go unused, since the object holds no state.
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return new LocalFile;
}
