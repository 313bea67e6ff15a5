#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

class QTextStream;

// The command-line processor: `zuvuzizov-process [--output DIR] [--reports] [--trials]
// PATH...` runs the same batch as the Process Data screen over game data files and
// folders of them. It prints the summary files that received rows (then the reports
// and per-trial tables asked for) on standard output, one path a line, and everything
// else (failures, files not found) on standard error. --reports needs a
// QGuiApplication.
class ProcessCommand
{
public:
    enum ExitCode { Success = 0, SomeFilesFailed = 1, UsageError = 2 };

    // `progress` draws a progress bar on `err` (only worth it on a terminal).
    ProcessCommand(QTextStream &out, QTextStream &err, bool progress);

    // `arguments` starts with the program name, as QCoreApplication::arguments().
    int run(const QStringList &arguments);

    // The files to process for the given paths, in order: a file as it is, a folder's
    // game data files (summary files left out) searched recursively and sorted by
    // path; each file once. Paths that do not exist go to `missing`.
    // Files found whose names are not valid text go, escaped, to `unusable`.
    static QStringList collectFiles(const QStringList &paths, QStringList *missing,
                                    QStringList *unusable = nullptr);

    // The arguments as the system gave them, in bytes: an argument that is not valid
    // text is then found by its bytes, not reported missing.
    void setNativeArguments(const QList<QByteArray> &arguments) { m_native = arguments; }

    // Keeps the diagnostic lines of the back end off a researcher's terminal.
    static void silenceDebugOutput();

private:
    void drawProgress(int percent);

    QTextStream &m_out;
    QTextStream &m_err;
    bool m_progress;
    QList<QByteArray> m_native;
};
