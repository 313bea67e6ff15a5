#include "processing/errors.h"

#include <QCoreApplication>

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
    return messages;
}

} // namespace Errors
