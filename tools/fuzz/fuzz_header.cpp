/*
 * Writes each input to a file in the home folder and reads it the way every processor begins: the
 * header, its common values, one ignored line, then the record block line by line until it ends.
 * Only a header or data error may be thrown, and a block that has ended must stay ended.
 */
#include "fuzzsupport.h"

#include "processing/datafilereader.h"
#include "processing/gamedataprocessor.h"
#include "processing/recordblock.h"

#include <QFile>
#include <QStandardPaths>

#include <cstdlib>

// The reader alone: header, column line and record block of any bytes, through the
// same path every processor takes before its own parsing.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // HOME points into the scratch folder once fuzz::initialize has run, so the file is written
    // there.
    static const QString path = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) +
                                QStringLiteral("/header.csv");
    {
        // The inner scope closes the file before the reader opens it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    DataFileReader reader;
    if (!reader.open(path))
        std::abort();
    try {
        const DataFileHeader header = GameDataProcessor::readHeader(reader);
        GameDataProcessor::commonValues(header);
        reader.readIgnoredLine();
        RecordBlock block(reader);
        QString line;
        int lines = 0;
        while (block.next(&line))
            ++lines;
        // After next has returned false once, a later true would mean the block started over.
        if (block.next(&line))
            std::abort();
    } catch (Errors::ErrorCode code) {
        if (code != Errors::HeaderError && code != Errors::DataError)
            std::abort();
    }
    return 0;
}
