#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class FileItem;

// The game data files under a folder and all its subfolders whose names match the
// filters; summary files are never listed.
class FolderModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString rootFolderPath READ rootFolderPath WRITE setRootFolderPath NOTIFY
                   rootFolderPathChanged)
    Q_PROPERTY(
        QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    // Matching files left out of the list because their names are not valid text.
    Q_PROPERTY(int unusableCount READ unusableCount NOTIFY unusableChanged)
    Q_PROPERTY(QString unusableText READ unusableText NOTIFY unusableChanged)
    // True while the folder is being searched; the rows come in as files are found.
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)

public:
    explicit FolderModel(QObject *parent = nullptr);
    ~FolderModel() override;

    QString rootFolderPath() const { return m_rootFolderPath; }
    void setRootFolderPath(const QString &path);
    QStringList nameFilters() const { return m_nameFilters; }
    void setNameFilters(const QStringList &filters);

    Q_INVOKABLE int count() const { return m_items.size(); }
    int unusableCount() const { return m_unusable.size(); }
    bool scanning() const { return m_scanning; }
    // Waits for the search at hand and takes in what it found.
    void waitForScan();
    // The escaped names, one a line.
    QString unusableText() const { return m_unusable.join(QLatin1Char('\n')); }
    // The roles of one row by name, for a screen that copies rows elsewhere; empty
    // outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;

    // The row's item; the row must be in the list.
    const FileItem *itemAt(int row) const { return m_items.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    enum class Readability { ReadableOnly, Any };
    // The absolute paths of the matching data files below a folder, in the order the
    // walk finds them. Paths only: a folder of many thousand files stays light. With
    // Readability::Any the walk skips the readability check of each file (one system
    // call per file): a batch that reports every file it cannot open wants them all.
    // Files whose names are not valid text cannot be opened by their paths: each goes,
    // escaped (printableNativeName), to `unusable` when given.
    static QStringList findDataFiles(const QString &rootFolderPath, const QStringList &nameFilters,
                                     Readability readability = Readability::ReadableOnly,
                                     QStringList *unusable = nullptr);
    // The same below a folder named in the system's bytes (a name that may not be text).
    static QStringList findDataFilesNative(const QByteArray &rootFolderPath,
                                           const QStringList &nameFilters, Readability readability,
                                           QStringList *unusable);
    // The same, handing each file to `found` as the walk finds it; stops early once
    // `cancel` is set.
    static void scan(const QByteArray &rootFolderPath, const QStringList &nameFilters,
                     Readability readability, const std::function<void(const QString &)> &found,
                     QStringList *unusable, const std::atomic<bool> *cancel);
    // Why a file of `unusable` was not processed.
    static QString unusableReason();
    // The matching files of the last refresh that cannot be processed for their names,
    // escaped.
    QStringList unusableFiles() const { return m_unusable; }
    // The name filters of the six games.
    static QStringList allGameFilters();

signals:
    void rootFolderPathChanged();
    void nameFiltersChanged();
    void unusableChanged();
    void scanningChanged();

private:
    // Rows made in one turn of the event loop while a folder is searched: a few
    // milliseconds' work.
    static constexpr int RowsPerTurn = 64;

    void refresh();
    void takeFound(quint64 generation);
    void finishScan(quint64 generation, const QStringList &unusable);
    void stopScan();
    void setScanning(bool scanning);

    QString m_rootFolderPath;
    QStringList m_nameFilters;
    QList<FileItem *> m_items;
    QStringList m_unusable;
    bool m_scanning = false;
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_cancel{false};
    // Counts the searches, so that what one stopped still sends is not taken in.
    quint64 m_generation = 0;
    // Files found and not yet made into rows; whether the list is to take them in.
    QMutex m_foundLock;
    QStringList m_found;
    bool m_takeScheduled = false;
};
