/*
 * Lists the matching data files under a root folder as rows of FileItem, searching on a worker
 * thread so the window keeps answering. Setting the root path or the filters calls refresh, which
 * stops any search, empties the rows and starts a new walk. The walk appends each path to m_found
 * under m_foundLock and queues at most one pending takeFound, which turns a slice of paths into
 * rows on each turn of the event loop. finishScan, queued when the walk ends, waits until no slice
 * is pending, then publishes the unusable names and clears scanning. Every queued call carries the
 * generation it was made for, and stopScan raises m_generation so that calls from a stopped search
 * do nothing.
 */
#include "processing/foldermodel.h"

#include "processing/fileitem.h"
#include "processing/gameregistry.h"
#include "processing/printablename.h"
#include "processing/processinglog.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>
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
    // The worker thread captures this and writes m_found, so it must be cancelled and joined
    // before the items and the members it touches are destroyed.
    stopScan();
    qCDebug(lcProcessing) << "deleting foldermodel";
    // Each item also has this model as its QObject parent; deleting the items here first removes
    // them from the children, so none is deleted twice.
    qDeleteAll(m_items);
}

void FolderModel::setRootFolderPath(const QString &path)
{
    qCDebug(lcProcessing) << "set root foldr path" << path;
    // The same path starts no new search and emits no signal; otherwise refresh has already
    // cleared the rows and started the walk by the time listeners hear of the change.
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
    // Each role name of the item becomes a key holding that role's data; a row outside the list
    // gives an empty map.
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
    // The role names come from a FileItem made from an empty QFileInfo and dropped at once, so the
    // model always names the same roles its items answer.
    return FileItem(QFileInfo()).roleNames();
}

namespace {

#ifdef Q_OS_UNIX
// Walks a folder in the system's own bytes: Qt's walk turns a name that is not valid
// text into another name, which then cannot be opened, and leaves the file out
// unseen. Hidden files and folders are left out; symbolic links to folders are not
// followed, so a link loop cannot trap the walk.
void walk(const QByteArray &folder, const QVector<QRegularExpression> &filters, bool readableOnly,
          const std::function<void(const QString &)> &found, QStringList *unusable,
          const std::atomic<bool> *cancel)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        // The same flag is passed into every nested folder, so a stop ends the whole walk after
        // the entry at hand.
        if (cancel && cancel->load(std::memory_order_relaxed))
            break;
        const QByteArray name(entry->d_name);
        // One test leaves out ".", ".." and every hidden file or folder.
        if (name.startsWith('.'))
            continue;
        // Joins with a single slash, e.g. "/" and "data" give "/data", not "//data".
        const QByteArray path = folder.endsWith('/') ? folder + name : folder + '/' + name;
        struct stat status;
        // stat follows links: an entry whose target cannot be read is skipped, and a link to a
        // regular file counts as that file.
        if (::stat(path.constData(), &status) != 0)
            continue;
        // A folder is entered only when lstat shows that the entry itself is not a link.
        if (S_ISDIR(status.st_mode)) {
            struct stat linkStatus;
            if (::lstat(path.constData(), &linkStatus) == 0 && !S_ISLNK(linkStatus.st_mode))
                walk(path, filters, readableOnly, found, unusable, cancel);
            continue;
        }
        // Devices, pipes and sockets are never listed.
        if (!S_ISREG(status.st_mode))
            continue;
        const QString text = QFile::decodeName(name);
        // A name starting with "summary" is left out whatever the filters say.
        if (text.startsWith(QLatin1String("summary")))
            continue;
        // With no filters every regular file matches; otherwise each wildcard is an anchored,
        // case-insensitive pattern tried on the decoded name.
        const bool matches = filters.isEmpty() ||
                             std::any_of(filters.cbegin(), filters.cend(), [&](const auto &filter) {
                                 return filter.match(text).hasMatch();
                             });
        if (!matches)
            continue;
        // A path that nameIsText rejects is reported, escaped, when the caller asked for the list,
        // and is never handed to found.
        if (!nameIsText(path)) {
            if (unusable)
                unusable->append(printableNativeName(path));
            continue;
        }
        // The readability check comes last, so ReadableOnly costs one access call only for each
        // file that already matched.
        if (readableOnly && ::access(path.constData(), R_OK) != 0)
            continue;
        found(QFile::decodeName(path));
    }
    ::closedir(dir);
}
#endif

} // namespace

QStringList FolderModel::findDataFiles(const QString &rootFolderPath,
                                       const QStringList &nameFilters, Readability readability,
                                       QStringList *unusable)
{
    // An empty root gives no files instead of the current folder, which QDir would make of an
    // empty path.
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
    scan(
        rootFolderPath, nameFilters, readability, [&](const QString &path) { files.append(path); },
        unusable, nullptr);
    return files;
}

void FolderModel::scan(const QByteArray &rootFolderPath, const QStringList &nameFilters,
                       Readability readability, const std::function<void(const QString &)> &found,
                       QStringList *unusable, const std::atomic<bool> *cancel)
{
    if (rootFolderPath.isEmpty())
        return;
#ifdef Q_OS_UNIX
    // The wildcards are turned into patterns once per scan, not once per file.
    QVector<QRegularExpression> filters;
    for (const QString &filter : nameFilters)
        filters.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(filter),
                                          QRegularExpression::CaseInsensitiveOption));
    QByteArray root = rootFolderPath;
    // A relative root is joined to the working folder, so every path handed to found is absolute.
    if (!root.startsWith('/'))
        root = QFile::encodeName(QDir::currentPath()) + '/' + root;
    walk(root, filters, readability == Readability::ReadableOnly, found, unusable, cancel);
#else
    // Here Qt's own walk and names are used: unusable is never filled, and only the "summary" name
    // check is added to what QDirIterator filters.
    Q_UNUSED(unusable)
    QDir::Filters filters = QDir::Files;
    if (readability == Readability::ReadableOnly)
        filters |= QDir::Readable;
    QDirIterator it(QDir(QFile::decodeName(rootFolderPath)).absolutePath(), nameFilters, filters,
                    QDirIterator::Subdirectories);
    while (it.hasNext() && !(cancel && cancel->load(std::memory_order_relaxed))) {
        const QString path = it.next();
        if (!it.fileName().startsWith(QLatin1String("summary")))
            found(path);
    }
#endif
}

QString FolderModel::unusableReason()
{
    return QCoreApplication::translate(
        "FolderModel", "The name is not valid UTF-8 text; rename it to process the file.");
}

QStringList FolderModel::allGameFilters()
{
    return GameRegistry::fileFilters();
}

void FolderModel::refresh()
{
    // stopScan joins any running walk and invalidates its queued calls before the rows go, so no
    // path of the old search lands in the new list.
    stopScan();
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();
    // unusableChanged is emitted only when the list actually had entries.
    const bool hadUnusable = !m_unusable.isEmpty();
    m_unusable.clear();
    if (hadUnusable)
        emit unusableChanged();
    // An empty root leaves the list empty with scanning false.
    if (m_rootFolderPath.isEmpty())
        return;

    // The walk runs beside the window, which stays responsive on a folder of many
    // thousand files; the list fills in batches as files are found.
    const quint64 generation = ++m_generation;
    // The root and filters are copied into the thread's function, so the walk never reads members
    // the window thread may change meanwhile.
    const QByteArray root = QFile::encodeName(QDir(m_rootFolderPath).absolutePath());
    const QStringList filters = m_nameFilters;
    // stopScan left the flag set; it must be cleared before the new walk starts or the walk would
    // end at its first entry.
    m_cancel.store(false);
    setScanning(true);
    m_thread.reset(QThread::create([this, root, filters, generation] {
        QStringList unusable;
        scan(
            root, filters, Readability::ReadableOnly,
            [&](const QString &path) {
                // The callback runs on the worker thread; m_foundLock guards m_found and
                // m_takeScheduled, which takeFound and stopScan also use.
                QMutexLocker locker(&m_foundLock);
                m_found.append(path);
                // Only the first path after the queue was drained posts a takeFound; later paths
                // just append, so at most one is pending.
                if (!m_takeScheduled) {
                    m_takeScheduled = true;
                    QMetaObject::invokeMethod(
                        this, [this, generation] { takeFound(generation); }, Qt::QueuedConnection);
                }
            },
            &unusable, &m_cancel);
        // Queued after every takeFound the walk posted; the unusable list is copied into the call
        // because the local ends with the thread.
        QMetaObject::invokeMethod(
            this, [this, generation, unusable] { finishScan(generation, unusable); },
            Qt::QueuedConnection);
    }));
    m_thread->start();
}

void FolderModel::takeFound(quint64 generation)
{
    // Calls left over from a stopped or replaced search are ignored.
    if (generation != m_generation)
        return;
    // A slice at a time, each in its own turn of the event loop: making the rows costs
    // more than finding the files, and the window must keep answering meanwhile.
    QStringList paths;
    bool more;
    {
        QMutexLocker locker(&m_foundLock);
        // E.g. with 150 paths waiting: 64 are taken and 86 stay with another call queued, then 64
        // leave 22, then the last 22 clear m_takeScheduled.
        const int slice = std::min(int(m_found.size()), RowsPerTurn);
        paths = m_found.mid(0, slice);
        m_found.erase(m_found.begin(), m_found.begin() + slice);
        more = !m_found.isEmpty();
        // Cleared once m_found is empty, so the next path the walk finds posts a new call.
        m_takeScheduled = more;
    }
    if (more)
        QMetaObject::invokeMethod(
            this, [this, generation] { takeFound(generation); }, Qt::QueuedConnection);
    if (paths.isEmpty())
        return;
    // Rows go at the end: with 64 rows and 22 new paths, rows 64 to 85 are inserted.
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size() + paths.size() - 1);
    for (const QString &path : qAsConst(paths))
        m_items.append(new FileItem(QFileInfo(path), this));
    endInsertRows();
}

void FolderModel::finishScan(quint64 generation, const QStringList &unusable)
{
    // A stale generation means this search was stopped or replaced; its unusable list is dropped.
    if (generation != m_generation)
        return;
    // Rows still waiting to be made come first.
    bool waiting;
    {
        QMutexLocker locker(&m_foundLock);
        waiting = m_takeScheduled;
    }
    // Re-queued behind any pending slice, so scanning turns false only after every found file is a
    // row.
    if (waiting) {
        QMetaObject::invokeMethod(
            this, [this, generation, unusable] { finishScan(generation, unusable); },
            Qt::QueuedConnection);
        return;
    }
    qCDebug(lcProcessing) << "After clear" << m_rootFolderPath << !m_items.isEmpty();
    m_unusable = unusable;
    if (!m_unusable.isEmpty())
        emit unusableChanged();
    setScanning(false);
}

void FolderModel::stopScan()
{
    if (m_thread) {
        // The walk checks the flag on each entry, so the wait ends soon after.
        m_cancel.store(true);
        m_thread->wait();
        m_thread.reset();
    }
    {
        QMutexLocker locker(&m_foundLock);
        // Paths the stopped walk found but no row was made for are dropped.
        m_found.clear();
        m_takeScheduled = false;
    }
    // Calls of the walk stopped are still queued; they carry an old generation.
    ++m_generation;
    // A stopped search no longer counts as scanning even though finishScan never ran for it.
    setScanning(false);
}

void FolderModel::setScanning(bool scanning)
{
    if (scanning == m_scanning)
        return;
    m_scanning = scanning;
    emit scanningChanged();
}

void FolderModel::waitForScan()
{
    // Joining first means every call the walk queued is already posted.
    if (m_thread)
        m_thread->wait();
    // Delivers the queued calls for this model until finishScan clears scanning; with no search at
    // hand it returns at once.
    while (m_scanning)
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
