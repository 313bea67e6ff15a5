#pragma once

#include <QString>

// Puts a folder's entries on the disk (fsync of the folder itself), so that after a power
// cut the folder lists a file made or renamed in it just before. Returns 0, or the errno
// of the failure. Does nothing, and returns 0, where the system has no such call.
int syncFolder(const QString &folder);
