// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

// "-o -": the page goes to standard output as it is assembled, without the
// byte-order mark that opens it.
class TStandardOutputWriter : public TDocumentWriter {
public:
    explicit TStandardOutputWriter(QTextStream &messages) : m_messages(messages) {}

    void Write(QByteArrayView bytes) override {
        if (m_first) {
            m_first = false;
            m_messages.flush(); // earlier messages stay in order
            if (bytes.startsWith("\xEF\xBB\xBF"))
                bytes = bytes.sliced(3);
        }
        fwrite(bytes.data(), 1, static_cast<size_t>(bytes.size()), stdout);
    }
    void Commit() override { fflush(stdout); }

private:
    QTextStream &m_messages;
    bool m_first = true;
};

} // namespace

std::unique_ptr<TDocumentWriter> THeadlessHost::OpenDocument(const QString &path) {
    if (path == QLatin1String("-"))
        return std::make_unique<TStandardOutputWriter>(m_stdout);
    return TConversionHost::OpenDocument(path);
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
