/*
 * Holds the files a user picks from folder models as a list model. Each entry is a Row of five
 * values read from the folder's FileItem. m_paths keeps each file path at most once, so add() and
 * addAll() skip files already chosen. m_unusable gathers the names of a folder's unusable files.
 * Roles and role names come from FileItem, so delegates read the same names as in a folder list.
 */
#include "processing/chosenfiles.h"

#include "processing/fileitem.h"
#include "processing/foldermodel.h"

ChosenFiles::ChosenFiles(QObject *parent) : QAbstractListModel(parent) {}

ChosenFiles::Row ChosenFiles::rowOf(const FolderModel &folder, int row)
{
    const FileItem *item = folder.itemAt(row);
    // itemAt's result is used unchecked, so callers pass only rows below folder->count().
    return {item->fileName(), item->filePath(), item->gameName(), item->userId(), item->testDate()};
}

void ChosenFiles::append(const QVector<Row> &rows)
{
    if (rows.isEmpty())
        return;
    // The last index is first plus count minus one: three rows added to four announce rows 4 to 6.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + rows.size() - 1);
    m_rows += rows;
    endInsertRows();
    emit countChanged();
}

void ChosenFiles::add(FolderModel *folder, int row)
{
    // A null folder or out-of-range row is ignored without a signal.
    if (!folder || row < 0 || row >= folder->count())
        return;
    const Row chosen = rowOf(*folder, row);
    if (m_paths.contains(chosen.filePath))
        return;
    m_paths.insert(chosen.filePath);
    append({chosen});
}

void ChosenFiles::addAll(FolderModel *folder)
{
    if (!folder)
        return;
    QVector<Row> rows;
    const int count = folder->count();
    for (int row = 0; row < count; ++row) {
        // The set is updated inside the loop, so a path that occurs twice in one folder is taken
        // once.
        const QString &path = folder->itemAt(row)->filePath();
        if (m_paths.contains(path))
            continue;
        m_paths.insert(path);
        rows.append(rowOf(*folder, row));
    }
    // The files of the folder that cannot be listed go with the others, to be named in
    // the run's outcome.
    const QStringList unusable = folder->unusableFiles();
    for (const QString &name : unusable) {
        // Unusable names are kept without repeats, in the order first seen.
        if (!m_unusable.contains(name))
            m_unusable.append(name);
    }
    append(rows);
}

void ChosenFiles::remove(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // Dropping the path from the set lets the same file be chosen again later.
    m_paths.remove(m_rows.at(row).filePath);
    m_rows.remove(row);
    endRemoveRows();
    emit countChanged();
}

void ChosenFiles::clear()
{
    // Cleared before the early return, so even an empty list forgets its unusable names.
    m_unusable.clear();
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    m_paths.clear();
    endResetModel();
    emit countChanged();
}

QStringList ChosenFiles::filePaths() const
{
    QStringList paths;
    paths.reserve(m_rows.size());
    for (const Row &row : m_rows)
        paths.append(row.filePath);
    return paths;
}

QVariantMap ChosenFiles::get(int row) const
{
    QVariantMap values;
    if (row < 0 || row >= m_rows.size())
        return values;
    const QHash<int, QByteArray> names = roleNames();
    // Returns a map from each role name to its value; the map is empty for an out-of-range row.
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        values.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    return values;
}

int ChosenFiles::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant ChosenFiles::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case FileItem::FileNameRole:
        return row.fileName;
    case FileItem::FilePathRole:
        return row.filePath;
    case FileItem::GameNameRole:
        return row.gameName;
    case FileItem::UserIdRole:
        return row.userId;
    case FileItem::TestDateRole:
        return row.testDate;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ChosenFiles::roleNames() const
{
    // A FileItem built on an empty QFileInfo serves only to supply the shared role names.
    return FileItem(QFileInfo()).roleNames();
}
