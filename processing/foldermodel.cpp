#include "processing/foldermodel.h"

#include "processing/fileitem.h"

#include "processing/printablename.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

namespace {

#ifdef Q_OS_UNIX
// Walks a folder in the system's own bytes: Qt's walk turns a name that is not valid
// text into another name, which then cannot be opened, and leaves the file out
// unseen. Hidden files and folders are left out; symbolic links to folders are not
// followed, so a link loop cannot trap the walk.
void walk(const QByteArray &folder, const QVector<QRegularExpression> &filters, bool readableOnly,
          QStringList *files, QStringList *unusable)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith('.'))
            continue;
        const QByteArray path = folder.endsWith('/') ? folder + name : folder + '/' + name;
        struct stat status;
        if (::stat(path.constData(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            struct stat linkStatus;
            if (::lstat(path.constData(), &linkStatus) == 0 && !S_ISLNK(linkStatus.st_mode))
                walk(path, filters, readableOnly, files, unusable);
            continue;
        }
        if (!S_ISREG(status.st_mode))
            continue;
        const QString text = QFile::decodeName(name);
        if (text.startsWith(QLatin1String("summary")))
            continue;
        const bool matches = filters.isEmpty() ||
                             std::any_of(filters.cbegin(), filters.cend(), [&](const auto &filter) {
                                 return filter.match(text).hasMatch();
                             });
        if (!matches)
            continue;
        if (!nameIsText(path)) {
            if (unusable)
                unusable->append(printableNativeName(path));
            continue;
        }
        if (readableOnly && ::access(path.constData(), R_OK) != 0)
            continue;
        files->append(QFile::decodeName(path));
    }
    ::closedir(dir);
}
#endif

} // namespace

QStringList FolderModel::findDataFiles(const QString &rootFolderPath,
                                       const QStringList &nameFilters, Readability readability,
                                       QStringList *unusable)
{
    if (rootFolderPath.isEmpty())
        return QStringList();
    return findDataFilesNative(QFile::encodeName(QDir(rootFolderPath).absolutePath()), nameFilters,
                               readability, unusable);
}

QStringList FolderModel::findDataFilesNative(const QByteArray &rootFolderPath,
                                             const QStringList &nameFilters,
                                             Readability readability, QStringList *unusable)
{
    QStringList files;
    if (rootFolderPath.isEmpty())
        return files;
#ifdef Q_OS_UNIX
    QVector<QRegularExpression> filters;
    for (const QString &filter : nameFilters)
        filters.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(filter),
                                          QRegularExpression::CaseInsensitiveOption));
    QByteArray root = rootFolderPath;
    if (!root.startsWith('/'))
        root = QFile::encodeName(QDir::currentPath()) + '/' + root;
    walk(root, filters, readability == Readability::ReadableOnly, &files, unusable);
    qDebug() << "After clear" << QFile::decodeName(rootFolderPath) << !files.isEmpty();
#else
    Q_UNUSED(unusable)
    QDir::Filters filters = QDir::Files;
    if (readability == Readability::ReadableOnly)
        filters |= QDir::Readable;
    QDirIterator it(QDir(QFile::decodeName(rootFolderPath)).absolutePath(), nameFilters, filters,
                    QDirIterator::Subdirectories);
    qDebug() << "After clear" << QFile::decodeName(rootFolderPath) << it.hasNext();
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileName().startsWith(QLatin1String("summary")))
            files.append(path);
    }
#endif
    return files;
}

QString FolderModel::unusableReason()
{
    return QCoreApplication::translate(
        "FolderModel", "The name is not valid UTF-8 text; rename it to process the file.");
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

    const bool hadUnusable = !m_unusable.isEmpty();
    m_unusable.clear();
    if (m_rootFolderPath.isEmpty()) {
        if (hadUnusable)
            emit unusableChanged();
        return;
    }
    const QStringList files =
        findDataFiles(m_rootFolderPath, m_nameFilters, Readability::ReadableOnly, &m_unusable);
    if (hadUnusable || !m_unusable.isEmpty())
        emit unusableChanged();
    for (const QString &path : files) {
        beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
        m_items.append(new FileItem(QFileInfo(path), this));
        endInsertRows();
    }
}
