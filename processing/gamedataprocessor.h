#pragma once

#include "processing/datafilereader.h"
#include "processing/errors.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QFile;
class Session;

// Turns one game data file into a row (or rows) of its game's summary file. A
// processor lives for one file: the batch makes it, calls processFile once, reads
// errorString when that failed, and deletes it.
class GameDataProcessor : public QObject
{
    Q_OBJECT

public:
    GameDataProcessor(const QString &outputFolder, const QDateTime &processTime,
                      QObject *parent = nullptr);

    // True when a summary row was written; otherwise errorString says why (or is
    // empty where the game treats the file as having nothing to summarise).
    virtual bool processFile(const QString &filePath, bool flag) = 0;

    QString errorString() const { return m_errorString; }
    QString outputFolder() const { return m_outputFolder; }
    QDateTime processTime() const { return m_processTime; }

    // Reads the header block up to and including the data marker line.
    static std::unique_ptr<Session> readHeader(DataFileReader &reader);

    // The run's summary file of a game, opened for appending; a new one gets the
    // column line first. The caller checks isOpen().
    std::unique_ptr<QFile> createSummaryFile(const QString &gameId, const QString &columnLine);

    static double mean(const QList<int> &values);
    static double standardDeviation(const QList<int> &values);

    // The six columns every summary row starts with, and their values for a file.
    static QString commonColumns();
    static QString commonValues(const Session &session);
    // A double as a text stream writes it by default (six significant digits, trailing
    // zeros dropped); a negative zero comes out as "0".
    static QString formatDouble(double value);

protected:
    // Runs the body of processFile: an ErrorCode thrown inside becomes the error
    // string and a false result, after the body's files and records are released.
    bool guarded(const char *className, const std::function<bool()> &body);

    // Opens the data file for reading or throws InputFileError.
    void openDataFile(DataFileReader &reader, const QString &filePath);
    // Opens the data file, reads its header and drops its column line, leaving the
    // reader at the first record line.
    std::unique_ptr<Session> openRecords(DataFileReader &reader, const QString &filePath);
    // Reads and drops the data file's column line.
    static void skipColumnLine(DataFileReader &reader);
    // Opens the run's summary file for a game or throws OutputFileError.
    std::unique_ptr<QFile> openSummaryFile(const QString &gameId, const QString &columnLine);
    // Appends finished rows in one write, or throws OutputFileError and leaves the
    // file as it was.
    static void appendRows(QFile &file, const QString &rows);

    void setErrorString(const QString &message) { m_errorString = message; }

private:
    static bool writeRows(QFile &file, const QString &rows);

    QString m_outputFolder;
    QDateTime m_processTime;
    QString m_errorString;
};
