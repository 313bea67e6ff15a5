#pragma once

#include "shell/session/userinfo.h"

#include <QDate>

// What processing takes from a data file's header: the participant's record and the
// day of the test. Only the day is written to a summary row, so it is read as a date
// (a day whose local midnight does not exist still has a date).
struct DataFileHeader
{
    UserInfo user;
    QDate testDate;
};
