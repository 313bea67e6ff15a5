#pragma once

#include <QHash>
#include <QString>

// The failures of processing one game data file. A processor throws one of these
// values inside processFile and turns it into its error string at the end.
namespace Errors {

enum ErrorCode { OutputFileError = 0, InputFileError = 1, HeaderError = 2, DataError = 3 };

// Built on each call so that the texts follow the translation loaded at that time.
QHash<ErrorCode, QString> errorMessages();

} // namespace Errors
