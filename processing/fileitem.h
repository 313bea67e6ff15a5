#pragma once

#include "processing/listitem.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

// A game data file in the folder list. Everything it shows comes from the file name
// ("<game> <yyyy-MM-dd> <h-mm-ss-AP> UID-<id>.csv"); the file is never opened.
class FileItem : public ListItem
{
    Q_OBJECT

public:
    enum Roles {
        FileNameRole = Qt::UserRole + 1,
        FilePathRole,
        GameNameRole,
        UserIdRole,
        TestDateRole
    };

    explicit FileItem(const QFileInfo &info, QObject *parent = nullptr);

    QString id() const override { return m_filePath; }
    QVariant data(int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString fileName() const { return m_fileName; }
    QString filePath() const { return m_filePath; }
    QString gameName() const { return m_gameName; }
    int userId() const { return m_userId; }
    // When the run started, as the interface language writes a date and time (the
    // default QLocale); empty when the name holds no valid time.
    QString testDate() const;
    static QString shownTime(const QDateTime &time, const QLocale &locale);

private:
    QString m_fileName;
    QString m_filePath;
    QString m_gameName;
    int m_userId = 0;
    QDateTime m_testTime;
};
