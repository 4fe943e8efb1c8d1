// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// What the program asks of the desktop shell for files it keeps or writes. The
// windows provide the real one; tests record the calls instead.
class Shell {
public:
    virtual ~Shell() = default;

    // Hands a file to the desktop's default application for its type (a page
    // opens in the browser). A failure is not reported.
    virtual void OpenPath(const QString &path) = 0;

    // Starts an executable directly, never through a command shell, without
    // waiting for it. A failure is not reported.
    virtual void StartProgram(const QString &path) = 0;
};

} // namespace quillmar
