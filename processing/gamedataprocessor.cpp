/*
 * Base of the per-game processors: processFile wraps the game's process in one try block and turns
 * a thrown Errors::ErrorCode into errorString, adding the output problem when a summary file
 * failed. Games use the static helpers to read the header block (readHeader, readDate,
 * readParticipant) and to build the six common leading cells, and openSummaryFile and appendRows
 * to write; these two record m_outputProblem before throwing OutputFileError. Without SummaryFiles
 * given by setSummaryFiles, the first openSummaryFile creates the processor's own, which
 * processFile closes on success and discards on failure.
 */
#include "processing/gamedataprocessor.h"

#include "processing/cellvalue.h"
#include "processing/processinglog.h"
#include "processing/summaryfiles.h"
#include "shell/session/statistics.h"

#include <QHash>
#include <QTextStream>
#include <QVector>

#include <cmath>
#include <limits>
#include <utility>

GameDataProcessor::GameDataProcessor(const QString &outputFolder, const QDateTime &processTime,
                                     QObject *parent)
    : QObject(parent), m_outputFolder(outputFolder), m_processTime(processTime)
{
}

GameDataProcessor::~GameDataProcessor() = default;

// Whether open succeeded is not checked here; process reaches openRecords, which throws
// InputFileError at the step the game chooses.
bool GameDataProcessor::processFile(const QString &filePath, bool flag)
{
    DataFileReader reader;
    reader.open(filePath);
    return processFile(reader, flag ? Output::CheckOnly : Output::SummaryRow);
}

bool GameDataProcessor::processFile(DataFileReader &reader, Output output)
{
    qCDebug(lcProcessing).noquote()
        << QLatin1String(metaObject()->className()) + QLatin1String("::processFile");
    // Each call starts with no problem and no rows from an earlier call.
    m_outputProblem.clear();
    m_summaryRows.clear();
    try {
        bool written = process(reader, output);
        // A processor on its own gives its summary file its final name now; in a run the
        // run does that at its end.
        if (m_ownSummaryFiles) {
            // Only the first failure's path and reason reach the message.
            const QList<SummaryFiles::Failure> failures = m_ownSummaryFiles->close();
            if (!failures.isEmpty()) {
                m_outputProblem =
                    QStringLiteral("%1: %2").arg(failures.first().path, failures.first().reason);
                // Thrown inside the try, so the catch below both sets the message and discards the
                // own summary files.
                throw Errors::OutputFileError;
            }
        }
        return written;
    } catch (Errors::ErrorCode code) {
        m_errorString = Errors::errorMessages().value(code);
        // Where and why the output failed, after the message every researcher knows.
        if (code == Errors::OutputFileError && !m_outputProblem.isEmpty())
            m_errorString += QLatin1Char(' ') + m_outputProblem;
        qCDebug(lcProcessing) << "Error" << int(code) << m_errorString;
        // On any error the processor's own summary files are discarded rather than kept half
        // written.
        if (m_ownSummaryFiles)
            m_ownSummaryFiles->discard();
        return false;
    }
}

QDate GameDataProcessor::readDate(const QString &text)
{
    // Returns -1 on any non-digit, e.g. a month part "0a", which then sends the text to Qt's
    // parser.
    const auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const ushort c = text.at(i).unicode();
            if (c < '0' || c > '9')
                return -1;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    if (text.size() == 10 && text.at(4) == QLatin1Char('-') && text.at(7) == QLatin1Char('-')) {
        const int year = digits(0, 4);
        const int month = digits(5, 2);
        const int day = digits(8, 2);
        // Month or day 0 still goes to QDate, which gives an invalid date, as the format parser
        // does for them; year 0 falls through to the parser.
        if (year > 0 && month >= 0 && day >= 0)
            return QDate(year, month, day);
    }
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

std::optional<int> GameDataProcessor::readParticipant(const QString &text)
{
    bool number = false;
    // Read as a 64-bit number first so that a value above the largest int is seen and refused
    // instead of wrapping; "0", "-3" and "4x" give none.
    const qlonglong id = text.toLongLong(&number, 10);
    if (!number || id < 1 || id > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(id);
}

DataFileHeader GameDataProcessor::readHeader(DataFileReader &reader,
                                             QHash<QString, QString> *fields)
{
    QHash<QString, QString> values;
    QString line = reader.readLine(Errors::HeaderError);
    while (line != QLatin1String("***DATA***") && !reader.atEnd()) {
        // Each line must split into exactly two parts, e.g. "Gender,F"; a value holding a comma
        // gives three parts and throws HeaderError.
        const QVector<QStringRef> parts = line.splitRef(QLatin1Char(','));
        if (parts.size() != 2)
            throw Errors::HeaderError;
        // A carriage return would end a row of the summary early in a spreadsheet or a
        // CSV reader; nothing the loggers write holds one.
        if (line.contains(QLatin1Char('\r')))
            throw Errors::HeaderCarriageReturnError;
        if (parts.at(0).size() > Errors::MaxHeaderValueLength ||
            parts.at(1).size() > Errors::MaxHeaderValueLength)
            throw Errors::HeaderValueTooLongError;
        // A repeated key keeps its last value.
        values.insert(parts.at(0).toString(), parts.at(1).toString());
        line = reader.readLine(Errors::HeaderError);
    }

    static const char *const requiredKeys[] = {"Participant", "Flags",  "Date of Birth",
                                               "Handedness",  "Gender", "Test Date"};
    // All six keys must be present, though their values may be empty.
    for (const char *key : requiredKeys) {
        if (!values.contains(QLatin1String(key)))
            throw Errors::HeaderError;
    }

    // Out of range, the id would be filed as participant 0 (or cut to another's number).
    const std::optional<int> participant =
        readParticipant(values.value(QStringLiteral("Participant")));
    if (!participant)
        throw Errors::HeaderParticipantError;

    DataFileHeader header;
    header.user.userId = *participant;
    header.user.flags = values.value(QStringLiteral("Flags"));
    header.user.gender = values.value(QStringLiteral("Gender"));
    header.user.handedness = values.value(QStringLiteral("Handedness"));
    // A date that does not parse becomes an invalid QDate, not an error; commonValues then writes
    // an empty cell for it.
    header.user.birthDate = readDate(values.value(QStringLiteral("Date of Birth")));
    header.testDate = readDate(values.value(QStringLiteral("Test Date")));
    // The caller gets every field, the six required ones included.
    if (fields)
        *fields = std::move(values);
    return header;
}

double GameDataProcessor::mean(const QList<int> &values)
{
    return Statistics::mean(values);
}

double GameDataProcessor::standardDeviation(const QList<int> &values)
{
    return Statistics::standardDeviation(values);
}

QString GameDataProcessor::commonColumns()
{
    return QStringLiteral("Participant,Flags,Date of Birth,Gender,Handedness,Test Date");
}

QString GameDataProcessor::commonValues(const DataFileHeader &header)
{
    const UserInfo &user = header.user;
    const QString date = QStringLiteral("yyyy-MM-dd");
    // The order matches commonColumns; the three free-text fields go through cellValue, while the
    // number and dates are written as they are.
    return QString::number(user.userId) + QLatin1Char(',') + cellValue(user.flags) +
           QLatin1Char(',') + user.birthDate.toString(date) + QLatin1Char(',') +
           cellValue(user.gender) + QLatin1Char(',') + cellValue(user.handedness) +
           QLatin1Char(',') + header.testDate.toString(date);
}

QString GameDataProcessor::formatDouble(double value)
{
    if (value == 0)
        value = 0; // drops the sign of a negative zero
    QString text;
    // The stream's default notation and precision give e.g. 0.1234567 as "0.123457" and 2.5 as
    // "2.5".
    QTextStream stream(&text);
    stream << value;
    stream.flush();
    return text;
}

DataFileHeader GameDataProcessor::openRecords(DataFileReader &reader)
{
    // Checked first, so a file that could not be opened reports InputFileError rather than a
    // header error.
    if (!reader.isOpen())
        throw Errors::InputFileError;
    const DataFileHeader header = readHeader(reader);
    // The column line is only logged; each game writes its own summary column line.
    const QString columnLine = reader.readIgnoredLine();
    qCDebug(lcProcessing) << "Column line" << columnLine;
    return header;
}

SummaryFile &GameDataProcessor::openSummaryFile(const QString &gameId, const QString &columnLine)
{
    // Created on first use only when no run's files were set; m_summaryFiles then points into the
    // owned object.
    if (!m_summaryFiles) {
        m_ownSummaryFiles = std::make_unique<SummaryFiles>(m_outputFolder, m_processTime);
        m_summaryFiles = m_ownSummaryFiles.get();
    }
    SummaryFile *file = m_summaryFiles->open(gameId, columnLine);
    // A null file means the open failed; its error becomes the output problem.
    if (!file) {
        m_outputProblem = m_summaryFiles->openError();
        throw Errors::OutputFileError;
    }
    return *file;
}

void GameDataProcessor::appendRows(SummaryFile &file, const QString &rows)
{
    if (!file.appendRows(rows)) {
        m_outputProblem = QStringLiteral("%1: %2").arg(m_outputFolder, file.errorString());
        throw Errors::OutputFileError;
    }
    // Rows are added only after the write succeeded, so summaryRows holds only what is in the
    // file.
    m_summaryRows += rows;
}
