// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

namespace quillmar {

// Writes a file piece by piece into a temporary file that replaces the target
// only on Commit, so the old content stays intact when anything fails or the
// writer is dropped before. Every failure throws TFileError naming the target.
class TAtomicFileWriter {
public:
    explicit TAtomicFileWriter(const QString &path);
    TAtomicFileWriter(const TAtomicFileWriter &) = delete;
    TAtomicFileWriter &operator=(const TAtomicFileWriter &) = delete;

    void Write(QByteArrayView bytes);
    void Commit();

private:
    [[noreturn]] void Fail();

    QString m_path;
    QSaveFile m_file;
};

} // namespace quillmar
