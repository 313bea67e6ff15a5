/*
 * A list model whose rows come either from the application's registrations (GameList) or from
 * processing's registry (ProcessFilters). Setting kind picks the source and resets the model.
 * data() reads the registries on every call and translates names at that point. The filter on the
 * application object announces the translated roles again after a language change.
 */
#include "app/gametable.h"

#include "app/gameregistration.h"
#include "processing/gameregistry.h"

#include <QCoreApplication>
#include <QEvent>

GameTable::GameTable(QObject *parent) : QAbstractListModel(parent)
{
    // Installing a translator sends the application a LanguageChange event.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void GameTable::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    // A reset rather than row signals, because the row count and every role can differ between the
    // two kinds.
    beginResetModel();
    m_kind = kind;
    endResetModel();
    emit kindChanged();
}

QVariantMap GameTable::get(int row) const
{
    QVariantMap values;
    if (row < 0 || row >= rowCount())
        return values;
    const QHash<int, QByteArray> names = roleNames();
    // Keyed by role name, so QML reads get(0).name just as from a ListModel.
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        values.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    return values;
}

int GameTable::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_kind == GameList ? gameRegistrations().size() : GameRegistry::games().size();
}

QVariant GameTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const GameRegistration *listed =
        m_kind == GameList ? &gameRegistrations().at(index.row()) : nullptr;
    // In GameList, game can be null when processing has no descriptor for the identifier. The
    // filter roles then give empty strings, while the identifier, name, description and icon still
    // come from the registration.
    const GameDescriptor *game =
        listed ? listed->processing() : &GameRegistry::games().at(index.row());
    switch (role) {
    case IdRole:
        return listed ? listed->id : game->id;
    case NameRole:
        return listed ? QCoreApplication::translate("GameList", listed->listName)
                      : game->displayName();
    case DescriptionRole:
        // Processing rows carry no description or icon, so both roles are empty for
        // ProcessFilters.
        return listed ? QCoreApplication::translate("GameList", listed->description) : QString();
    case IconRole:
        return listed ? listed->icon : QString();
    case EnabledRole:
        return true;
    case FilterNameRole:
        return game ? game->filterObjectName : QString();
    case FileFilterRole:
        return game ? game->fileFilter() : QString();
    }
    return QVariant();
}

QHash<int, QByteArray> GameTable::roleNames() const
{
    return {{IdRole, "gameid"},
            {NameRole, "name"},
            {DescriptionRole, "description"},
            {IconRole, "icon"},
            {EnabledRole, "enabled"},
            {FilterNameRole, "filterName"},
            {FileFilterRole, "fileFilter"}};
}

bool GameTable::eventFilter(QObject *watched, QEvent *event)
{
    // Only the two translated roles change. An empty table emits nothing, since index(rowCount() -
    // 1) would be index(-1) and invalid.
    if (event->type() == QEvent::LanguageChange && rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {NameRole, DescriptionRole});
    // The event is passed on and not consumed, so the application's other handlers still receive
    // it.
    return QAbstractListModel::eventFilter(watched, event);
}
