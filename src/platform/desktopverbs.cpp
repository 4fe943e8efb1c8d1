// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktopverbs.h"

#include <QDir>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace quillmar {

namespace {

// How long the database refresh may take before it is abandoned; it normally
// needs a few milliseconds.
constexpr int RefreshTimeoutMs = 10000;

// The quoting of an Exec argument: inside double quotes a backslash escapes
// these four characters.
QString EscapeForQuotes(const QString &text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped += u'\\';
        else if (c == u'%') // a lone "%" would start a field code
            escaped += u'%';
        escaped += c;
    }
    return escaped;
}

} // namespace

// The file is read back through it before the Exec quoting is undone.
QString EscapedStringValue(const QString &text) {
    QString escaped;
    for (const QChar c : text) {
        if (c == u'\\')
            escaped += QLatin1String("\\\\");
        else if (c == u'\n')
            escaped += QLatin1String("\\n");
        else if (c == u'\t')
            escaped += QLatin1String("\\t");
        else if (c == u'\r')
            escaped += QLatin1String("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString MimeTypeOfExtension(const QString &extension) {
    const QList<QMimeType> types =
        QMimeDatabase().mimeTypesForFileName(QStringLiteral("x") + extension);
    if (types.isEmpty() || types.first().isDefault())
        return QString();
    return types.first().name();
}

QString UserDataHome() {
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return QDir::cleanPath(configured);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString ApplicationsFolder(const QString &dataHome) {
    return QDir::cleanPath(dataHome + QStringLiteral("/applications"));
}

QString QuotedExecArgument(const QString &path) {
    return u'"' + EscapeForQuotes(path) + u'"';
}

QString ExecKeyValue(const QString &executablePath, const QString &fieldCode) {
    return ExecKeyValue(QStringList{executablePath}, fieldCode);
}

QString ExecKeyValue(const QStringList &command, const QString &fieldCode) {
    QStringList words;
    for (const QString &word : command)
        words.append(QuotedExecArgument(word));
    return EscapedStringValue(words.join(u' ')) + u' ' + fieldCode;
}

void RefreshDesktopDatabase(const QString &applicationsFolder) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (tool.isEmpty())
        return;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(tool, {applicationsFolder});
    if (process.waitForStarted() && !process.waitForFinished(RefreshTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace quillmar
