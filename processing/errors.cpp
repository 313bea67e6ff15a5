/*
 * Builds the table from each processing error code to its user-facing message. Each call goes
 * through QCoreApplication::translate, so the texts come from whatever translator is installed at
 * that moment, and a caller should look the texts up again after the language changes rather than
 * keep an old table.
 */
#include "processing/errors.h"

#include <QCoreApplication>
#include <QLocale>

namespace Errors {

QHash<ErrorCode, QString> errorMessages()
{
    QHash<ErrorCode, QString> messages;
    messages.insert(OutputFileError,
                    QCoreApplication::translate(
                        "Errors", "Error opening output file.  Is the folder writeable?"));
    messages.insert(
        InputFileError,
        QCoreApplication::translate("Errors", "Error opening input file.  Is the file readable?"));
    messages.insert(HeaderError,
                    QCoreApplication::translate("Errors", "Error reading file header."));
    messages.insert(DataError, QCoreApplication::translate("Errors", "Error reading file data."));
    messages.insert(HeaderCarriageReturnError,
                    QCoreApplication::translate(
                        "Errors", "Error reading file header: a value holds a carriage return."));
    // The limit is formatted in the C locale, so the number reads the same in every translation
    // and carries no group separators.
    messages.insert(
        HeaderValueTooLongError,
        QCoreApplication::translate(
            "Errors", "Error reading file header: a value is longer than %1 characters.")
            .arg(QLocale::c().toString(MaxHeaderValueLength)));
    messages.insert(HeaderParticipantError,
                    QCoreApplication::translate("Errors",
                                                "Error reading file header: the participant is "
                                                "not a number from 1 to 2147483647."));
    messages.insert(TaskPatternError,
                    QCoreApplication::translate(
                        "Errors", "Error reading file data: a task mixes numbers of boxes."));
    return messages;
}

} // namespace Errors
