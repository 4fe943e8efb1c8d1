// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <functional>

// The temporary files the writers of this process have given a name (see
// atomicfilewriter.h), each as its folder's descriptor and its name there, so
// that a signal that ends the program removes them first. Each call is one
// step against RemoveAllAndHold from another thread; none is for a signal
// handler.
namespace quillmar::NamedTemporaries {

// Runs make(), which gives the file the name and returns a negative number
// when it fails (errno set), and notes the name when it did not.
int Make(int folderFd, const QByteArray &name, const std::function<int()> &make);

// Renames the noted file to `target` in the same folder (renameat, errno set
// when it fails) and forgets it.
int RenameOver(int folderFd, const QByteArray &name, const QByteArray &target);

// Removes the noted file and forgets it.
void Remove(int folderFd, const QByteArray &name);

// Removes every noted file; from then on every call above waits for ever,
// as the program is about to end.
void RemoveAllAndHold();

} // namespace quillmar::NamedTemporaries
