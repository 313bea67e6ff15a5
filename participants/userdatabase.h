#pragma once

#include "shell/session/userinfo.h"

#include <QHash>
#include <QSqlQueryModel>
#include <QVariantMap>

class QSqlRecord;

// The participant table, newest first, with one named role per column so that
// delegates read model.userid and the editor assigns to it.
//
// Every write checks its result and says what went wrong in words a researcher can act
// on (`failure`); a file that is not our participant table is never written to and
// the reason is kept in `problem`.
class UserDatabase : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY availableChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)

public:
    enum class Access { ReadWrite, ReadOnly };

    explicit UserDatabase(const QString &path, QObject *parent = nullptr);
    UserDatabase(const QString &path, Access access, QObject *parent = nullptr);

    bool init();
    // Closes the connection and opens `path` afresh (tests put the window's model on
    // broken or locked files this way).
    bool reopen(const QString &path, Access access);
    UserInfo getUserInfo(int id);
    // The record of the participant with primary key `id`, when it can be read and
    // has a user ID a session can be named after; otherwise false, with the reason in
    // `failure`.
    bool readUserInfo(int id, UserInfo &info);

    bool available() const { return m_tablesReady; }
    QString problem() const { return m_problem; }
    QString failure() const { return m_failure; }
    QString path() const { return m_path; }

    // Opens the same file again, as at start (after another program let go of it).
    Q_INVOKABLE bool reload();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE bool removeRow(int row);
    Q_INVOKABLE bool addUser();
    // Primary key of the row the last successful addUser inserted, -1 before any.
    Q_INVOKABLE int lastAddedKey() const { return m_lastAddedKey; }
    Q_INVOKABLE bool commit();
    Q_INVOKABLE bool rollback();
    // Stores the given columns of the participant with primary key `id` in one
    // transaction: all of them or, on any failure, none.
    Q_INVOKABLE bool updateUser(int id, const QVariantMap &values);
    // Why `value` cannot be stored in `column`, in words for the researcher; empty when
    // it can. The editor shows the same words as its hints.
    Q_INVOKABLE QString valueProblem(const QString &column, const QVariant &value) const;
    // How a birth date is typed, in the interface language ("JJJJ-MM-TT" in German): the
    // editor's field hint and the messages above share this one text.
    static QString birthDatePattern();
    // What the editor calls a column ("gender" -> "Gender"), in the interface language.
    static QString fieldLabel(const QString &column);
    // Why the participant shown in `row` cannot start a session as stored (a value
    // another program wrote, or one from before a rule existed); empty when it can.
    Q_INVOKABLE QString rowProblem(int row) const;
    // True for a character that `column` never holds, wherever it stands (the editor
    // removes such characters as they are typed).
    Q_INVOKABLE bool isRefusedCharacter(const QString &column, const QString &character) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void availableChanged();
    void failureChanged();

private:
    bool checkLayout();
    QString recordProblem(const QSqlRecord &record) const;
    bool beginEdit();
    bool updateColumn(int id, const QString &column, const QVariant &value);
    void setFailure(const QString &failure);
    void setProblem(const QString &problem);
    QString fileName() const;

    QString m_path;
    Access m_access = Access::ReadWrite;
    bool m_tablesReady = false;
    QHash<int, QByteArray> m_roleNames;
    bool m_transactionOpen = false;
    // A write in the open transaction failed: the rest of it is refused and the
    // commit becomes a rollback.
    bool m_transactionFailed = false;
    QString m_transactionFailure;
    QString m_problem;
    QString m_failure;
    int m_lastAddedKey = -1;
};
