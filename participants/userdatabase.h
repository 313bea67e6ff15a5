#pragma once

#include "shell/userinfo.h"

#include <QHash>
#include <QSqlQueryModel>

// The participant table, newest first, with one named role per column so that
// delegates read model.userid and the editor assigns to it.
class UserDatabase : public QSqlQueryModel
{
    Q_OBJECT

public:
    explicit UserDatabase(const QString &path, QObject *parent = nullptr);

    bool init();
    UserInfo getUserInfo(int id);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE bool removeRow(int row);
    Q_INVOKABLE bool addUser();
    Q_INVOKABLE bool commit();
    Q_INVOKABLE bool rollback();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QString m_path;
    bool m_tablesReady = false;
    QHash<int, QByteArray> m_roleNames;
    bool m_transactionOpen = false;
};
