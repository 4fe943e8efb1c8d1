// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/readingwarnings.h"

#include <QCoreApplication>

namespace quillmar {

namespace {

QString StrayByteText(const QString &path, const StrayByte &stray) {
    // Padded to two digits, so byte 5 gives "05" and 233 gives "E9".
    const QString hex = QStringLiteral("%1").arg(stray.byte, 2, 16, QLatin1Char('0')).toUpper();
    // All four values go in with one call, so a "%2" inside the path is left as it is and not
    // filled in.
    return QCoreApplication::translate("ReadingWarnings",
                                       "%1:%2: byte 0x%3 is not UTF-8, read as \"%4\"")
        .arg(path, QString::number(stray.line), hex, stray.readAs);
}

} // namespace

QStringList ReadingWarnings(const QString &path, const DecodedText &decoded) {
    QStringList warnings;
    for (const StrayByte &stray : decoded.strayBytes)
        warnings.append(StrayByteText(path, stray));
    // The list may hold fewer bytes than were counted: with 25 counted and 20 listed, the last
    // line reports 5 more.
    const qsizetype rest = decoded.strayByteCount - decoded.strayBytes.size();
    if (rest > 0)
        warnings.append(QCoreApplication::translate(
                            "ReadingWarnings", "%1: %2 more bytes are not UTF-8, read the same way")
                            .arg(path, QString::number(rest)));
    return warnings;
}

} // namespace quillmar
