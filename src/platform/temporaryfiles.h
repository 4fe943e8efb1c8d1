// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quillmar {

// The name of a temporary file that is to replace `name` in its folder:
// ".NAME.quillmar-RANDOM.tmp", NAME cut short enough for the whole to stay
// within the file system's limit. A writer gives its file such a name only
// when it cannot make an unnamed one, or for the moment between linking an
// unnamed file and renaming it over the file it replaces.
QByteArray TemporaryNameFor(QByteArrayView name);

// Removes from the open folder `folderFd` the regular files of Quillmar's
// temporary naming last changed more than a day ago: what a killed or
// powered-off run left. The naming is the one above, or that of earlier
// versions (".NAME.RANDOM.tmp", RANDOM 11 to 13 digits in base 36), which
// counts only when NAME is in the folder too. Each folder is swept once per
// process, however many files are written into it; failures are ignored (the
// next run tries again).
void RemoveStaleTemporaryFiles(int folderFd);

} // namespace quillmar
