#include "processing/foldermodel.h"

#include "processing/fileitem.h"

#include <QDebug>
#include <QDirIterator>

FolderModel::FolderModel(QObject *parent) : QAbstractListModel(parent) {}

FolderModel::~FolderModel()
{
    qDebug() << "deleting foldermodel";
    qDeleteAll(m_items);
}

void FolderModel::setRootFolderPath(const QString &path)
{
    qDebug() << "set root foldr path" << path;
    if (path == m_rootFolderPath)
        return;
    m_rootFolderPath = path;
    refresh();
    emit rootFolderPathChanged();
}

void FolderModel::setNameFilters(const QStringList &filters)
{
    if (filters == m_nameFilters)
        return;
    m_nameFilters = filters;
    refresh();
    emit nameFiltersChanged();
}

QVariantMap FolderModel::get(int row) const
{
    QVariantMap values;
    if (row < 0 || row >= m_items.size())
        return values;
    const FileItem *item = m_items.at(row);
    const QHash<int, QByteArray> names = item->roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        values.insert(QString::fromLatin1(it.value()), item->data(it.key()));
    return values;
}

int FolderModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant FolderModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return QVariant();
    return m_items.at(index.row())->data(role);
}

QHash<int, QByteArray> FolderModel::roleNames() const
{
    return FileItem(QFileInfo()).roleNames();
}

QStringList FolderModel::findDataFiles(const QString &rootFolderPath,
                                       const QStringList &nameFilters, Readability readability)
{
    QStringList files;
    if (rootFolderPath.isEmpty())
        return files;
    // Hidden files and folders are left out; symbolic links to folders are not
    // followed, so a link loop cannot trap the walk.
    QDir::Filters filters = QDir::Files;
    if (readability == Readability::ReadableOnly)
        filters |= QDir::Readable;
    QDirIterator it(QDir(rootFolderPath).absolutePath(), nameFilters, filters,
                    QDirIterator::Subdirectories);
    qDebug() << "After clear" << rootFolderPath << it.hasNext();
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileName().startsWith(QLatin1String("summary")))
            files.append(path);
    }
    return files;
}

QStringList FolderModel::allGameFilters()
{
    return {QStringLiteral("cpt*.csv"),          QStringLiteral("stroop*.csv"),
            QStringLiteral("gonogo*.csv"),       QStringLiteral("boxes*.csv"),
            QStringLiteral("monkeytowers*.csv"), QStringLiteral("londontowers*.csv")};
}

void FolderModel::refresh()
{
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();

    if (m_rootFolderPath.isEmpty())
        return;
    const QStringList files = findDataFiles(m_rootFolderPath, m_nameFilters);
    for (const QString &path : files) {
        beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
        m_items.append(new FileItem(QFileInfo(path), this));
        endInsertRows();
    }
}
