#pragma once

#include <QDate>
#include <QObject>
#include <QString>

// A participant's age in whole years on a given day: the difference of the years, less
// one before the birthday of that year. Someone born on 29 February has a birthday on
// 1 March in other years.
class ParticipantAge : public QObject
{
    Q_OBJECT

public:
    explicit ParticipantAge(QObject *parent = nullptr);

    // -1 when either date is not valid or the birth is after `onDay`.
    static int years(const QDate &birthDate, const QDate &onDay);

    // The same for QML, both dates as yyyy-MM-dd text.
    Q_INVOKABLE int years(const QString &birthDate, const QString &onDay) const;
};
