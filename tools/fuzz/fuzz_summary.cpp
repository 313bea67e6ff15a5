#include "fuzzsupport.h"

#include "processing/summaryfiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

// The summary writer under write failures: the input is a script of appends to three
// games' files, failures injected into the nth write (keeping some bytes of it, as a
// disk that fills up does), and closings. After every step each final name must hold
// exactly its column line and the rows of the closed runs whose append succeeded, in
// order, whole; what a run has not closed is under no final name.
namespace {

const char *const games[] = {"cpt", "boxes", "stroop"};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Script
{
public:
    Script(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_pos >= m_size; }
    uint8_t next() { return m_pos < m_size ? m_data[m_pos++] : 0; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QStringLiteral("/summary");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QDateTime time(QDate(2026, 12, 5), QTime(14, 0, 0));
    const auto pathOf = [&](int game) {
        return QStringLiteral("%1/summary %2 2026-12-05 14-00-00.csv")
            .arg(folder, QLatin1String(games[game]));
    };
    const auto columnLineOf = [](int game) {
        return QStringLiteral("Participant,%1,Columns").arg(QLatin1String(games[game]));
    };

    Script script(data, size);
    // What each final name holds, and what each file open in this run will hold once
    // the run closes it; a game without an entry has no such file.
    std::map<int, QByteArray> committed;
    std::map<int, QByteArray> pending;
    std::map<int, int> rows;
    if (script.next() & 1) {
        // A file of an earlier run in the same second: appended to, no second column line.
        QFile existing(pathOf(0));
        if (!existing.open(QIODevice::WriteOnly) || existing.write("earlier,row\n") != 12)
            fail("cannot prepare an existing file");
        committed[0] = "earlier,row\n";
    }

    auto files = std::make_unique<SummaryFiles>(folder, time);
    while (!script.atEnd()) {
        const uint8_t op = script.next();
        switch (op % 4) {
        case 0: {
            const int nth = script.next() % 8 + 1;
            files->failWrite(nth, qint64(script.next()) * 3);
            break;
        }
        case 1:
        case 2: {
            const int game = script.next() % 3;
            QByteArray row;
            const int length = script.next() % 96;
            for (int i = 0; i < length && !script.atEnd(); ++i) {
                const char c = char(script.next());
                row += (c == '\n' || c == '\r') ? ',' : c;
            }
            SummaryFile *file = files->open(QLatin1String(games[game]), columnLineOf(game));
            if (!file)
                break;
            if (!pending.count(game))
                pending[game] =
                    committed.count(game) ? committed[game] : columnLineOf(game).toUtf8() + '\n';
            if (file->appendRows(QString::fromLatin1(row) + QLatin1Char('\n'))) {
                pending[game] += QString::fromLatin1(row).toUtf8() + '\n';
                ++rows[game];
            }
            if (file->rowCount() != rows[game])
                fail("the row count is not the rows written");
            break;
        }
        case 3:
            // The run ends: files with rows take their final names, the others go. Or
            // the run object goes without ending: nothing of it takes a final name.
            if (op & 4) {
                if (!files->close().isEmpty())
                    fail("a file with whole rows could not be finished");
                for (const auto &entry : rows) {
                    if (entry.second > 0)
                        committed[entry.first] = pending[entry.first];
                }
            } else {
                files = std::make_unique<SummaryFiles>(folder, time);
            }
            pending.clear();
            rows.clear();
            if (!QDir(folder).entryList({QStringLiteral("*.part*")}, QDir::Files).isEmpty())
                fail("a temporary file outlived its run");
            break;
        }
        for (int game = 0; game < 3; ++game) {
            const bool exists = QFile::exists(pathOf(game));
            if (exists != bool(committed.count(game)))
                fail("a summary file is there that should not be, or missing");
            if (exists && readAll(pathOf(game)) != committed[game])
                fail("a summary file does not hold exactly its whole rows");
        }
    }
    return 0;
}
