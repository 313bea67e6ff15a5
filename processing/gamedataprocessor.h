#pragma once

#include "processing/datafileheader.h"
#include "processing/datafilereader.h"
#include "processing/errors.h"
#include "processing/recordblock.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class SummaryFile;
class SummaryFiles;

// Turns one game data file into a row (or rows) of its game's summary file. A
// processor lives for one file: the batch makes it, calls processFile once, reads
// errorString when that failed, and deletes it.
class GameDataProcessor : public QObject
{
    Q_OBJECT

public:
    GameDataProcessor(const QString &outputFolder, const QDateTime &processTime,
                      QObject *parent = nullptr);
    ~GameDataProcessor() override;

    // What a processor makes of a file: its summary row, or only the check of the file
    // (a game may offer that; the batch always wants the row).
    enum class Output { SummaryRow, CheckOnly };

    // True when a summary row was written; otherwise errorString says why. An
    // ErrorCode thrown while the game reads the file becomes the error string here,
    // once for every game. With `flag` true the processor only checks the file
    // (Output::CheckOnly).
    bool processFile(const QString &filePath, bool flag);
    // The same for a file the batch has already opened (it opens each file once, to
    // tell a second path to the same file from a new file).
    bool processFile(DataFileReader &reader, Output output = Output::SummaryRow);

    QString errorString() const { return m_errorString; }
    // The summary rows the last processFile appended, each ending in a line end, so that
    // other tables of the run repeat the very values the summary holds.
    QString summaryRows() const { return m_summaryRows; }
    QString outputFolder() const { return m_outputFolder; }
    QDateTime processTime() const { return m_processTime; }

    // The run's summary files, which outlive this processor; without them the
    // processor opens its own for its one file.
    void setSummaryFiles(SummaryFiles *files) { m_summaryFiles = files; }

    // Reads the header block up to and including the data marker line. `fields`, when
    // given, receives every key and value of the block (test time, condition, ...).
    static DataFileHeader readHeader(DataFileReader &reader,
                                     QHash<QString, QString> *fields = nullptr);
    // A "yyyy-MM-dd" date as QDate::fromString reads it with that format. Qt's format
    // parser works through local times and asks the system for its time zone several
    // times a date; a plain date is read directly and anything else still goes through
    // Qt's parser.
    static QDate readDate(const QString &text);
    // The participant of a "Participant" header value: a whole number from 1 to the
    // largest int, as the participant editor takes it; none for anything else.
    static std::optional<int> readParticipant(const QString &text);

    static double mean(const QList<int> &values);
    static double standardDeviation(const QList<int> &values);

    // The six columns every summary row starts with, and their values for a file.
    static QString commonColumns();
    static QString commonValues(const DataFileHeader &header);
    // A double as a text stream writes it by default (six significant digits, trailing
    // zeros dropped); a negative zero comes out as "0".
    static QString formatDouble(double value);

protected:
    // The game's own reading and writing; failures are thrown as Errors::ErrorCode.
    // `reader` may have failed to open: openRecords reports that where the game's
    // order of steps puts it.
    virtual bool process(DataFileReader &reader, Output output) = 0;

    // Throws InputFileError unless the data file is open, then reads its header and
    // drops its column line, leaving the reader at the first record line.
    static DataFileHeader openRecords(DataFileReader &reader);
    // The run's summary file of a game, created with its column line when new, or
    // throws OutputFileError.
    SummaryFile &openSummaryFile(const QString &gameId, const QString &columnLine);
    // Appends finished rows in one write, or throws OutputFileError and leaves the
    // file as it was.
    void appendRows(SummaryFile &file, const QString &rows);

    void setErrorString(const QString &message) { m_errorString = message; }

private:
    QString m_outputFolder;
    QDateTime m_processTime;
    QString m_errorString;
    QString m_summaryRows;
    // The folder and the system's reason when the summary file failed.
    QString m_outputProblem;
    SummaryFiles *m_summaryFiles = nullptr;
    std::unique_ptr<SummaryFiles> m_ownSummaryFiles;
};
