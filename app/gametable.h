#pragma once

#include <QAbstractListModel>

// The games for the scenes, from the registry: the game list's rows or the Process Data
// screen's check boxes. Texts are translated when read and announced again when the
// language changes.
//
// Roles: gameid, name, description, icon, enabled (the game list), filterName (the
// check box's objectName) and fileFilter (its data files' name filter).
class GameTable : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)

public:
    // GameList: the game list's rows and names; ProcessFilters: the games in the order
    // and with the names of the Process Data screen's check boxes.
    enum Kind { GameList, ProcessFilters };
    Q_ENUM(Kind)

    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        DescriptionRole,
        IconRole,
        EnabledRole,
        FilterNameRole,
        FileFilterRole
    };

    explicit GameTable(QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

    // The roles of one row by name, as a ListModel's get(); empty outside the table.
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void kindChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Kind m_kind = GameList;
};
