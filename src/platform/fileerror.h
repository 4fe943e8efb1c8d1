// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

namespace quillmar {

// A file operation that failed: which file, and the operating system's reason.
// Every command catches it at its entry point and shows message() to the user.
class FileError : public std::runtime_error {
public:
    FileError(const QString &path, const QString &reason);

    const QString &path() const { return m_path; }
    const QString &reason() const { return m_reason; }
    // "PATH: REASON", the form shown in message boxes; on standard error the
    // line starts with "quillmar: " as well.
    QString message() const;

private:
    QString m_path;
    QString m_reason;
};

// The text that tells the user about a failure: a file error's "PATH: REASON",
// any other exception's what() (UTF-8, as the program builds them).
QString ErrorMessage(const std::exception &error);

// The operating system's text for an errno value.
QString SystemReason(int error);

} // namespace quillmar
