#pragma once

#include <QHash>
#include <QString>

// The failures of processing one game data file. A processor throws one of these
// values inside processFile and turns it into its error string at the end.
namespace Errors {

enum ErrorCode {
    OutputFileError = 0,
    InputFileError = 1,
    HeaderError = 2,
    DataError = 3,
    // A header value that no logger writes and that would break a row of the outputs.
    HeaderCarriageReturnError = 4,
    HeaderValueTooLongError = 5,
    // A participant that no participant list can hold: not a whole number from 1 up.
    HeaderParticipantError = 6,
    // Jack in the Box: the numbers of boxes of the records do not make whole tasks.
    TaskPatternError = 7
};

// The longest header key or value a data file may hold; the loggers write a few dozen
// characters at most.
constexpr int MaxHeaderValueLength = 1000;

// Built on each call so that the texts follow the translation loaded at that time.
QHash<ErrorCode, QString> errorMessages();

} // namespace Errors
