#include "processing/gamedataprocessor.h"

#include "shell/session.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QTextCodec>
#include <QTextStream>
#include <QVector>

#include <cmath>

GameDataProcessor::GameDataProcessor(const QString &outputFolder, const QDateTime &processTime,
                                     QObject *parent)
    : QObject(parent), m_outputFolder(outputFolder), m_processTime(processTime)
{
}

std::unique_ptr<Session> GameDataProcessor::readHeader(DataFileReader &reader)
{
    QHash<QString, QString> values;
    QString line = reader.readLine(Errors::HeaderError);
    while (line != QLatin1String("***DATA***") && !reader.atEnd()) {
        const QVector<QStringRef> parts = line.splitRef(QLatin1Char(','));
        if (parts.size() != 2)
            throw Errors::HeaderError;
        values.insert(parts.at(0).toString(), parts.at(1).toString());
        line = reader.readLine(Errors::HeaderError);
    }

    static const char *const requiredKeys[] = {"Participant", "Flags",  "Date of Birth",
                                               "Handedness",  "Gender", "Test Date"};
    for (const char *key : requiredKeys) {
        if (!values.contains(QLatin1String(key)))
            throw Errors::HeaderError;
    }

    UserInfo user;
    user.userId = values.value(QStringLiteral("Participant")).toInt(nullptr, 10);
    user.flags = values.value(QStringLiteral("Flags"));
    user.gender = values.value(QStringLiteral("Gender"));
    user.handedness = values.value(QStringLiteral("Handedness"));
    user.birthDate = QDate::fromString(values.value(QStringLiteral("Date of Birth")),
                                       QStringLiteral("yyyy-MM-dd"));
    const QDateTime testDate = QDateTime::fromString(values.value(QStringLiteral("Test Date")),
                                                     QStringLiteral("yyyy-MM-dd"));
    // Reading a file must never create or remove folders in the researcher's data folder.
    return std::make_unique<Session>(user, testDate, Session::Folder::DoNotCreate);
}

std::unique_ptr<QFile> GameDataProcessor::createSummaryFile(const QString &gameId,
                                                            const QString &columnLine)
{
    const QString name = QStringLiteral("%1/summary %2 %3.csv")
                             .arg(m_outputFolder, gameId,
                                  m_processTime.toString(QStringLiteral("yyyy-MM-dd hh-mm-ss")));
    qDebug() << "Trying to create file" << name;
    auto file = std::make_unique<QFile>(name);
    // Never truncate: a file that appears between the test and the opening (another
    // run in the same second) is appended to like any existing one.
    if (!file->exists() && file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (!writeRows(*file, columnLine + QLatin1Char('\n')))
            file->close();
    } else if (file->exists()) {
        file->open(QIODevice::WriteOnly | QIODevice::Append);
    }
    return file;
}

double GameDataProcessor::mean(const QList<int> &values)
{
    if (values.isEmpty())
        return 0;
    double sum = 0;
    for (int value : values)
        sum += value;
    return sum / values.size();
}

double GameDataProcessor::standardDeviation(const QList<int> &values)
{
    if (values.isEmpty())
        return 0;
    const double m = mean(values);
    double sum = 0;
    for (int value : values)
        sum += (value - m) * (value - m);
    return std::sqrt(sum / values.size());
}

QString GameDataProcessor::commonColumns()
{
    return QStringLiteral("Participant,Flags,Date of Birth,Gender,Handedness,Test Date");
}

QString GameDataProcessor::commonValues(const Session &session)
{
    const UserInfo &user = session.user();
    const QString date = QStringLiteral("yyyy-MM-dd");
    return QString::number(user.userId) + QLatin1Char(',') + user.flags + QLatin1Char(',') +
           user.birthDate.toString(date) + QLatin1Char(',') + user.gender + QLatin1Char(',') +
           user.handedness + QLatin1Char(',') + session.startTime().toString(date);
}

QString GameDataProcessor::formatDouble(double value)
{
    if (value == 0)
        value = 0; // drops the sign of a negative zero
    QString text;
    QTextStream stream(&text);
    stream << value;
    stream.flush();
    return text;
}

bool GameDataProcessor::guarded(const char *className, const std::function<bool()> &body)
{
    qDebug().noquote() << QLatin1String(className) + QLatin1String("::processFile");
    try {
        return body();
    } catch (Errors::ErrorCode code) {
        m_errorString = Errors::errorMessages().value(code);
        qDebug() << "Error" << int(code) << m_errorString;
        return false;
    }
}

void GameDataProcessor::openDataFile(DataFileReader &reader, const QString &filePath)
{
    if (!reader.open(filePath))
        throw Errors::InputFileError;
}

std::unique_ptr<Session> GameDataProcessor::openRecords(DataFileReader &reader,
                                                        const QString &filePath)
{
    openDataFile(reader, filePath);
    std::unique_ptr<Session> session = readHeader(reader);
    skipColumnLine(reader);
    return session;
}

void GameDataProcessor::skipColumnLine(DataFileReader &reader)
{
    qDebug() << "Column line" << reader.readIgnoredLine();
}

std::unique_ptr<QFile> GameDataProcessor::openSummaryFile(const QString &gameId,
                                                          const QString &columnLine)
{
    std::unique_ptr<QFile> file = createSummaryFile(gameId, columnLine);
    if (!file->isOpen())
        throw Errors::OutputFileError;
    return file;
}

bool GameDataProcessor::writeRows(QFile &file, const QString &rows)
{
    const QByteArray bytes = QTextCodec::codecForLocale()->fromUnicode(rows);
    const qint64 before = file.size();
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    // A full disk must not leave half a row behind: cut the file back.
    file.resize(before);
    return false;
}

void GameDataProcessor::appendRows(QFile &file, const QString &rows)
{
    if (!writeRows(file, rows))
        throw Errors::OutputFileError;
}
