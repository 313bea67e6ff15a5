#pragma once

#include <QAbstractListModel>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class FolderModel;

// The files chosen for processing on the Process Data screen, in the order chosen,
// each file (by its path) once. It has the roles of FolderModel, so one row component
// shows both lists. Held here rather than in a script array so that adding all of
// ten thousand listed files is one insertion, not ten thousand searches.
class ChosenFiles : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit ChosenFiles(QObject *parent = nullptr);

    int count() const { return m_rows.size(); }

    // Adds a row of the folder list unless its file is already chosen.
    Q_INVOKABLE void add(FolderModel *folder, int row);
    // Adds every row of the folder list, in list order, leaving out files already chosen.
    Q_INVOKABLE void addAll(FolderModel *folder);
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void clear();
    // The paths of the chosen files, in order: what a run processes.
    Q_INVOKABLE QStringList filePaths() const;
    // Files of folders added whole that cannot be processed because their names are
    // not valid text, escaped; clear() forgets them.
    QStringList unusableFiles() const { return m_unusable; }
    // The roles of one row by name; empty outside the list.
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Row
    {
        QString fileName;
        QString filePath;
        QString gameName;
        int userId = 0;
        QString testDate;
    };
    static Row rowOf(const FolderModel &folder, int row);
    void append(const QVector<Row> &rows);

    QVector<Row> m_rows;
    QSet<QString> m_paths;
    QStringList m_unusable;
};
