#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

struct WriteFault;

// "datapackage.json" beside the tables of a processing folder: a Frictionless tabular
// data package whose Table Schemas give each table's columns as the codebook describes
// them (type, allowed values, whether a value may be missing), so that a validator or a
// loader reads the tables with their types.
namespace DataPackage {

// A table written: its file in the folder and what it is (a game id,
// TrialColumns::allTable(), TrialColumns::runsTable(), or codebookTable()).
struct Table
{
    QString path;
    QString table;
};

QString fileName(); // "datapackage.json"
QString codebookTable();

// The resource describing `table`, stored as the file `fileName` of the folder.
QJsonObject resource(const QString &table, const QString &fileName);
// The package of `folder` once `written` are there: the resources of the package
// already in the folder whose files are still there (a damaged package is dropped),
// tables of this program's making that no package describes (their column line tells
// what they are), and `written`, described afresh.
QByteArray describe(const QString &folder, const QList<Table> &written);
// Writes describe() whole as the folder's package; false, with `error`, when it could
// not be written (the package there, if any, is then as it was).
bool write(const QString &folder, const QList<Table> &written, QString *error,
           WriteFault *fault = nullptr);

} // namespace DataPackage
