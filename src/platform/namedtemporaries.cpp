// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/namedtemporaries.h"

#include "platform/interruption.h"

#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quillmar::NamedTemporaries {

namespace {

// Shared by every writer of the process: the names must be known to whichever
// thread a signal wakes.
struct Registry {
    // Held across the file operation as well as the change to the list, so the two can't be seen
    // out of step.
    std::mutex mutex;
    std::vector<std::pair<int, QByteArray>> files;

    void Forget(int folderFd, const QByteArray &name) {
        std::erase(files, std::pair{folderFd, name});
    }
};

Registry &TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

int Make(int folderFd, const QByteArray &name, const std::function<int()> &make) {
    Registry &registry = TheRegistry();
    StartTemporaryRemover();
    // Covers both make() and the noting, so RemoveAllAndHold can't run between a file getting its
    // name and the name being listed. The mutex is not recursive: make() must not call back into
    // this namespace.
    const std::lock_guard<std::mutex> lock(registry.mutex);
    const int result = make();
    if (result >= 0)
        registry.files.emplace_back(folderFd, name);
    return result;
}

int RenameOver(int folderFd, const QByteArray &name, const QByteArray &target) {
    Registry &registry = TheRegistry();
    const std::lock_guard<std::mutex> lock(registry.mutex);
    const int result = ::renameat(folderFd, name.constData(), folderFd, target.constData());
    // After a failure the temporary still exists under its old name, so it stays noted for Remove
    // or RemoveAllAndHold.
    if (result == 0)
        registry.Forget(folderFd, name);
    return result;
}

void Remove(int folderFd, const QByteArray &name) {
    Registry &registry = TheRegistry();
    const std::lock_guard<std::mutex> lock(registry.mutex);
    ::unlinkat(folderFd, name.constData(), 0);
    registry.Forget(folderFd, name);
}

void RemoveAllAndHold() {
    Registry &registry = TheRegistry();
    registry.mutex.lock(); // never unlocked: the program ends
    // The descriptors are kept as plain numbers, so a folder must stay open as long as a name in
    // it is noted.
    for (const auto &[folderFd, name] : registry.files)
        ::unlinkat(folderFd, name.constData(), 0);
    registry.files.clear();
}

} // namespace quillmar::NamedTemporaries
