#include "workflow/headlesshost.h"

#include "engine/messages.h"
#include "library/librarypage.h"
#include "library/libraryrow.h"
#include "platform/textfile.h"

#include <cstdio>

namespace quillmar {

QString ProductCaption() {
    return QStringLiteral("Quillmar v") + QStringLiteral(QUILLMAR_VERSION);
}

THeadlessHost::THeadlessHost(TApplicationState &app, QTextStream &standardOutput)
    : m_app(app), m_stdout(standardOutput), m_caption(ProductCaption()) {}

void THeadlessHost::ShowMessage(const QString &text) {
    if (text != Messages::Complete())
        m_problems.append(QString(text).replace(u'\r', u' '));
}

void THeadlessHost::WriteDocument(const QString &path, const QByteArray &bytes) {
    if (path == QLatin1String("-")) {
        // A pipe gets the document without the byte-order mark.
        const qsizetype skip = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        m_stdout.flush();
        fwrite(bytes.constData() + skip, 1, static_cast<size_t>(bytes.size() - skip), stdout);
        fflush(stdout);
        return;
    }
    TConversionHost::WriteDocument(path, bytes);
}

void THeadlessHost::AddLibraryRow(const QString &outputPath) {
    if (outputPath == QLatin1String("-")) // standard output is no file to list
        return;
    quillmar::AddLibraryRow(LibraryPagePath(m_app.ProgramFolder), outputPath,
                            m_app.Document.TitleText,
                            LibrarySampleSource(m_app.Document.PreviewText));
}

void THeadlessHost::CountDocument(int lines) {
    m_app.Statistics.FilesProcessed += 1;
    m_app.Statistics.LinesProcessed += lines;
}

void THeadlessHost::AddCharactersToTotal(qint64 characters) {
    m_app.Statistics.CharactersProcessed += static_cast<double>(characters);
}

} // namespace quillmar
