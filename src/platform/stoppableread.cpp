// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stoppableread.h"

#include "platform/fileerror.h"
#include "platform/interruption.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace quillmar {

namespace {

constexpr qsizetype ReadSize = 1 << 16;

// Waits until the descriptor has something to read, or a stop was asked for.
// poll() is never restarted after a signal, so a stop cannot be missed.
void WaitForInput(int fd) {
    pollfd waits[2] = {{fd, POLLIN, 0}, {StopNotice(), POLLIN, 0}};
    while (::poll(waits, 2, -1) < 0) {
        if (errno != EINTR)
            return; // the read says what is wrong
        StopIfInterrupted();
    }
    StopIfInterrupted();
}

} // namespace

QByteArray ReadToEndUnlessStopped(int fd, const QString &name) {
    QByteArray bytes;
    for (;;) {
        WaitForInput(fd);
        const qsizetype before = bytes.size();
        if (bytes.capacity() < before + ReadSize) // grows by doubling: linear in the input
            bytes.reserve(std::max(2 * bytes.capacity(), before + ReadSize));
        bytes.resize(before + ReadSize);
        const ssize_t got = ::read(fd, bytes.data() + before, ReadSize);
        bytes.resize(before + (got > 0 ? got : 0));
        if (got == 0)
            return bytes;
        if (got < 0 && errno != EINTR && errno != EAGAIN)
            throw FileError(name, SystemReason(errno));
    }
}

} // namespace quillmar
