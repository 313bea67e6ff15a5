/*
 * Builds the datapackage.json of a processing folder. resource() describes one table by turning
 * each of its columns into a Table Schema field through field(). describe() gathers resources in
 * three passes: the tables just written, then still-valid entries of the package already in the
 * folder, then recognisable tables that none of those cover. It serialises the result, and write()
 * stores that text through OutputFile. Inside describe(), the add lambda lets the first resource
 * for a path or a name win, so the order of the passes matters.
 */
#include "processing/datapackage.h"

#include "processing/gameregistry.h"
#include "processing/outputfile.h"
#include "processing/trialcolumns.h"
#include "processing/trialtables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Frictionless resource names: lower-case letters, digits, ".", "_" and "-".
QString resourceName(const QString &fileName)
{
    // Example: "Runs (A).csv" loses ".csv", becomes "runs (a)" and then "runs--a-"; a character
    // that toLower() turns into a non-ASCII letter is replaced too.
    QString name = fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
                       ? fileName.chopped(4).toLower()
                       : fileName.toLower();
    for (QChar &c : name) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                             c == QLatin1Char('.') || c == QLatin1Char('_') ||
                             c == QLatin1Char('-');
        if (!allowed)
            c = QLatin1Char('-');
    }
    return name;
}

bool isResourceName(const QString &name)
{
    // The empty name that a file called just ".csv" would give fails here.
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9._-]+$"));
    return pattern.match(name).hasMatch();
}

QJsonObject field(const TrialColumn &column)
{
    // Maps codebook column types to Table Schema types; any other type is described as a string.
    static const QHash<QString, QString> types{
        {QStringLiteral("integer"), QStringLiteral("integer")},
        {QStringLiteral("number"), QStringLiteral("number")},
        {QStringLiteral("boolean"), QStringLiteral("boolean")},
        {QStringLiteral("text"), QStringLiteral("string")},
        {QStringLiteral("date"), QStringLiteral("date")},
        {QStringLiteral("date-time"), QStringLiteral("datetime")}};
    const QString type = types.value(column.type, QStringLiteral("string"));
    QJsonObject field{{QStringLiteral("name"), column.name},
                      {QStringLiteral("type"), type},
                      {QStringLiteral("description"),
                       column.unit.isEmpty()
                           ? column.meaning
                           : column.meaning + QStringLiteral(" Unit: %1.").arg(column.unit)}};
    // The pattern uses strftime-style directives: year, month and day, then T, hours and minutes.
    if (type == QLatin1String("datetime"))
        field.insert(QStringLiteral("format"), QStringLiteral("%Y-%m-%dT%H:%M"));
    if (type == QLatin1String("boolean")) {
        // Listing the values fixes the only texts that are read as true and false.
        field.insert(QStringLiteral("trueValues"), QJsonArray{QStringLiteral("true")});
        field.insert(QStringLiteral("falseValues"), QJsonArray{QStringLiteral("false")});
    }
    QJsonObject constraints;
    // A column that may not be missing is required, so an empty field there fails validation.
    if (!column.mayBeMissing)
        constraints.insert(QStringLiteral("required"), true);
    const QStringList allowed = column.allowedValues();
    if (!allowed.isEmpty()) {
        QJsonArray values;
        for (const QString &value : allowed) {
            // Boolean allowed values go into enum as JSON booleans, so they compare with the
            // parsed values rather than with text.
            if (type == QLatin1String("boolean"))
                values.append(value == QLatin1String("true"));
            else
                values.append(value);
        }
        constraints.insert(QStringLiteral("enum"), values);
    }
    // An empty constraints object is left out.
    if (!constraints.isEmpty())
        field.insert(QStringLiteral("constraints"), constraints);
    return field;
}

QList<TrialColumn> columnsOf(const QString &table)
{
    return table == DataPackage::codebookTable() ? TrialColumns::codebookColumns()
                                                 : TrialColumns::forTable(table);
}

QString columnLine(const QString &table)
{
    QStringList names;
    for (const TrialColumn &column : columnsOf(table))
        names.append(TrialTables::csvField(column.name));
    return names.join(QLatin1Char(','));
}

// What a file of this program's tables is, by its name; empty for any other file.
QString tableOfName(const QString &fileName)
{
    // Group 2 matches a runs file, group 3 a codebook file and group 1 the lower-case word after
    // "trials"; each must be followed by a stamp of digit groups in the 4-2-2 2-2-2 pattern.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:trials ([a-z]+)|(runs)|(codebook)) "
                       "\\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}\\.csv$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return QString();
    if (!match.captured(2).isEmpty())
        return TrialColumns::runsTable();
    if (!match.captured(3).isEmpty())
        return DataPackage::codebookTable();
    const QString table = match.captured(1);
    // A lower-case word counts only when it is the all-games table or a game that the registry
    // knows.
    return table == TrialColumns::allTable() || GameRegistry::find(table) ? table : QString();
}

// The file's first line, when it is the column line this program writes for `table`.
bool hasColumnLine(const QString &path, const QString &table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the first line is read, at most 1 MiB of it; a file that cannot be opened never counts
    // as a table.
    const QByteArray line = file.readLine(1 << 20);
    return QString::fromUtf8(line).chopped(line.endsWith('\n') ? 1 : 0) == columnLine(table);
}

} // namespace

QString DataPackage::fileName()
{
    return QStringLiteral("datapackage.json");
}

QString DataPackage::codebookTable()
{
    return QStringLiteral("codebook");
}

QJsonObject DataPackage::resource(const QString &table, const QString &fileName)
{
    QJsonArray fields;
    for (const TrialColumn &column : columnsOf(table))
        fields.append(field(column));
    const QString title =
        table == codebookTable()             ? QStringLiteral("Codebook of the tables of one run")
        : table == TrialColumns::runsTable() ? QStringLiteral("Summary measures, one per row")
        : table == TrialColumns::allTable()
            ? QStringLiteral("Trials of every game, columns shared by all games")
            : QStringLiteral("Trials of %1").arg(table);
    // The dialect declares the CSV layout, and missingValues makes an empty field, and no other
    // text, a missing value.
    return {{QStringLiteral("name"), resourceName(fileName)},
            {QStringLiteral("path"), fileName},
            {QStringLiteral("title"), title},
            {QStringLiteral("profile"), QStringLiteral("tabular-data-resource")},
            {QStringLiteral("format"), QStringLiteral("csv")},
            {QStringLiteral("mediatype"), QStringLiteral("text/csv")},
            {QStringLiteral("encoding"), QStringLiteral("utf-8")},
            {QStringLiteral("dialect"),
             QJsonObject{{QStringLiteral("delimiter"), QStringLiteral(",")},
                         {QStringLiteral("quoteChar"), QStringLiteral("\"")},
                         {QStringLiteral("doubleQuote"), true},
                         {QStringLiteral("lineTerminator"), QStringLiteral("\n")},
                         {QStringLiteral("header"), true}}},
            {QStringLiteral("schema"),
             QJsonObject{{QStringLiteral("fields"), fields},
                         {QStringLiteral("missingValues"), QJsonArray{QString()}}}}};
}

QByteArray DataPackage::describe(const QString &folder, const QList<Table> &written)
{
    const QDir dir(folder);
    QStringList writtenNames;
    for (const Table &table : written)
        writtenNames.append(QFileInfo(table.path).fileName());

    // A QMap orders the resources by file name, whichever pass added them.
    QMap<QString, QJsonObject> byPath;
    QStringList names;
    const auto add = [&](const QString &path, const QJsonObject &resource) {
        const QString name = resource.value(QStringLiteral("name")).toString();
        // The first resource for a path or a name wins, and invalid names are skipped, so a table
        // written now overrides an older description of its file.
        if (byPath.contains(path) || names.contains(name) || !isResourceName(name))
            return;
        byPath.insert(path, resource);
        names.append(name);
    };
    for (const Table &table : written)
        add(QFileInfo(table.path).fileName(),
            resource(table.table, QFileInfo(table.path).fileName()));

    // The package already there was written by another run (or by anything else): only
    // resources that name a file of this folder that is still there are kept.
    QFile existing(dir.filePath(fileName()));
    // A package of 64 MiB or more is not read at all; JSON that does not parse gives an empty
    // object and so no resources.
    if (existing.open(QIODevice::ReadOnly) && existing.size() < (qint64(1) << 26)) {
        const QJsonArray resources = QJsonDocument::fromJson(existing.readAll())
                                         .object()
                                         .value(QStringLiteral("resources"))
                                         .toArray();
        for (const QJsonValue &value : resources) {
            const QJsonObject resource = value.toObject();
            const QString path = resource.value(QStringLiteral("path")).toString();
            // Only a bare file name of this folder is kept: no separators and no leading dot,
            // which also rules out "." and "..".
            const bool plain = !path.isEmpty() && !path.contains(QLatin1Char('/')) &&
                               !path.contains(QLatin1Char('\\')) &&
                               !path.startsWith(QLatin1Char('.'));
            if (plain && resource.value(QStringLiteral("schema")).isObject() &&
                QFileInfo(dir.filePath(path)).isFile())
                add(path, resource);
        }
    }
    // Tables no package describes (it was damaged or removed): known by name and column
    // line, and described as this version writes them.
    for (const QString &name : dir.entryList({QStringLiteral("*.csv")}, QDir::Files)) {
        // A file with this program's naming pattern is added only when its first line is the
        // column line this version writes, so a foreign file with such a name stays undescribed.
        const QString table = tableOfName(name);
        if (!table.isEmpty() && !byPath.contains(name) && hasColumnLine(dir.filePath(name), table))
            add(name, resource(table, name));
    }

    QJsonArray resources;
    for (const QJsonObject &resource : qAsConst(byPath))
        resources.append(resource);
    // The package name is the folder's name made into a resource name, while the title keeps the
    // name as it is.
    const QJsonObject package{
        {QStringLiteral("profile"), QStringLiteral("tabular-data-package")},
        {QStringLiteral("name"), resourceName(dir.dirName())},
        {QStringLiteral("title"), dir.dirName()},
        {QStringLiteral("description"),
         QStringLiteral("Per-trial tables, runs tables and codebooks written by Zuvuzizov's "
                        "Process Data. An empty field is a missing value.")},
        {QStringLiteral("resources"), resources}};
    return QJsonDocument(package).toJson(QJsonDocument::Indented);
}

bool DataPackage::write(const QString &folder, const QList<Table> &written, QString *error,
                        WriteFault *fault)
{
    // The text is always rebuilt from the folder as it is now, so resources whose files are gone
    // drop out on each write.
    return OutputFile::writeWhole(QDir(folder).filePath(fileName()), describe(folder, written),
                                  error, fault);
}
