#pragma once

#include <QFileDevice>
#include <QString>

// Who may read what the program writes about participants: the database, the data
// folders and data files, the session records, and processing's summaries, tables,
// codebooks and reports. They hold birth dates, gender, handedness and free-text
// flags, so they are the researcher's alone (files 0600, folders 0700) whatever the
// umask; with the setting "groupReadableData" the researcher's group may read them
// too (0640, 0750), for a study drive that a team shares. Nobody else, ever.
namespace DataAccess {

// The setting, read on each call: a change holds from the next file made on.
bool groupReadable();
QFileDevice::Permissions filePermissions();
QFileDevice::Permissions folderPermissions();

// Gives a file the program has just made, before anything is written into it, the
// permissions above. False when the system refused.
bool restrict(QFileDevice &file);
bool restrict(const QString &path);
// Makes `path` with its missing parents, each new folder with the permissions above
// from the start; folders already there are left as they are. False when `path` is
// not a folder afterwards.
bool makeFolder(const QString &path);

} // namespace DataAccess
