/*
 * Computes whole-year ages for C++ and QML callers, the text form parsing ISO dates.
 */
#include "participants/participantage.h"

ParticipantAge::ParticipantAge(QObject *parent) : QObject(parent) {}

int ParticipantAge::years(const QDate &birthDate, const QDate &onDay)
{
    if (!birthDate.isValid() || !onDay.isValid() || onDay < birthDate)
        return -1;
    // Born 2000-02-29: on 2001-02-28 the age is 0, and on 2001-03-01 it is 1.
    int age = onDay.year() - birthDate.year();
    if (onDay.month() < birthDate.month() ||
        (onDay.month() == birthDate.month() && onDay.day() < birthDate.day()))
        --age;
    return age;
}

int ParticipantAge::years(const QString &birthDate, const QString &onDay) const
{
    return years(QDate::fromString(birthDate, Qt::ISODate), QDate::fromString(onDay, Qt::ISODate));
}
