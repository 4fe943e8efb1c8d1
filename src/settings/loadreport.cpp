#include "settings/loadreport.h"

namespace quillmar {

QString TValueCorrection::Text() const {
    const QString what = Reason == OutOfRange ? Stored + QStringLiteral(" is out of range")
                                              : u'"' + Stored + QStringLiteral("\" cannot be read");
    return Path + QStringLiteral(" [") + Section + QStringLiteral("] ") + Key +
           QStringLiteral(": ") + what + QStringLiteral(", ") + Used +
           QStringLiteral(" is used instead");
}

QStringList TLoadReport::Texts() const {
    QStringList texts;
    for (const TFileError &error : FileErrors)
        texts.append(error.message());
    for (const TValueCorrection &correction : Corrections)
        texts.append(correction.Text());
    return texts;
}

} // namespace quillmar
