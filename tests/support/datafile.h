#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reading back what a run wrote, and placing fixture files, for the C++ tests.
namespace DataFile {

// The file's bytes; empty when it cannot be read.
QByteArray bytes(const QString &path);
// The file's lines without their line ends (a last line end gives no empty line).
QStringList lines(const QString &path);
// The lines after the data marker and the column line.
QStringList recordLines(const QString &path);
// The lines before the data marker.
QStringList headerLines(const QString &path);
// Writes `bytes` to `path`, making its folder; false when that fails.
bool write(const QString &path, const QByteArray &bytes);

// Path of a file under tests/data.
QString fixture(const QString &relative);
// Copies fixture `relative` to `folder`/`name`, making folders, replacing a file there.
QString placeFixture(const QString &folder, const QString &name, const QString &relative);
// Copies every file of the fixture folder `relative` to `folder`/`session` (a session
// folder as the games make it); returns the paths of the data files (.csv) among them.
QStringList placeSession(const QString &folder, const QString &relative, const QString &session);

// Writes `bytes` under each of `names` (raw file-name bytes, folders included, relative
// to the folder `root`), making their folders: names that need not be valid UTF-8, which
// Qt's file API cannot make. False when any of it fails, and on systems without such
// names.
bool writeRawNames(const QByteArray &root, const QList<QByteArray> &names, const QByteArray &bytes);

} // namespace DataFile
