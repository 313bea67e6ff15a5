#pragma once

#include <QString>

// Small file systems for tests of read-only and full folders, mounted in a mount
// namespace of the test process's own: nothing outside the process sees them, and
// they go when it ends. Mounting needs the right to (root, or a container allowing
// it); chmod cannot stand in, since root writes through it.
namespace PrivateMount {

// Empty when mounting works in this process; otherwise why not, for the skip message.
QString unavailableReason();
// Mounts a tmpfs of `kibibytes` on the existing folder `path`; false with `error` set
// when it cannot.
bool mountTmpfs(const QString &path, int kibibytes, QString *error);
// Makes the file system mounted on `path` read-only.
bool remountReadOnly(const QString &path, QString *error);
// Fills the file system holding `folder` until a write fails; false when it never did.
bool fill(const QString &folder);
void unmount(const QString &path);

} // namespace PrivateMount
