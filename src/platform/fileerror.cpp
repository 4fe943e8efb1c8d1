// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fileerror.h"

#include <cstring>

namespace quillmar {

// Keeps a failure in two forms: as UTF-8 in what() for generic handlers, and as QStrings that
// message() joins.
FileError::FileError(const QString &path, const QString &reason)
    : std::runtime_error((path + QStringLiteral(": ") + reason).toStdString()), m_path(path),
      m_reason(reason) {}

QString FileError::message() const {
    return m_path + QStringLiteral(": ") + m_reason;
}

QString ErrorMessage(const std::exception &error) {
    if (const auto *fileError = dynamic_cast<const FileError *>(&error))
        return fileError->message();
    return QString::fromUtf8(error.what());
}

QString SystemReason(int error) {
    // strerror answers in the locale's encoding, hence fromLocal8Bit; in an English locale ENOENT
    // gives "No such file or directory".
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace quillmar
