// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/analysedpage.h"

#include "analysis/blocktext.h"
#include "engine/analysedcontents.h"
#include "engine/inlinetext.h"
#include "engine/nestedcontents.h"

#include "engine/modernpage.h"
#include "engine/modernrenderer.h"
#include "engine/moderntext.h"
#include "settings/documentlanguage.h"

#include <algorithm>

namespace quillmar {

namespace {

// Text kept as it stands (a preformatted block), escaped line by line: the
// escaping shows a line feed inside a line as a visible symbol.
QString EscapedLines(const QString &text) {
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (qsizetype from = 0;;) {
        const qsizetype end = text.indexOf(u'\n', from);
        const qsizetype to = end < 0 ? text.size() : end;
        AppendEscapedHtml(escaped, QStringView(text).sliced(from, to - from));
        if (end < 0)
            return escaped;
        escaped += u'\n';
        from = end + 1;
    }
}

class AnalysedBody {
public:
    AnalysedBody(const LineStarts &lines, const ConversionOptions &options, OutputBuffer &page)
        : m_lines(lines), m_options(options), m_page(page) {}

    void Block(const DocumentBlock &block);
    // A block's running text through the inline rules, read from its lines
    // when it is there; each line marked up on its own, joined by line feeds.
    QString InlineOf(const DocumentBlock &block) {
        if (!block.textInLines)
            return Inline(block.Text());
        QString joined;
        if (block.firstLine != block.lastLine)
            joined.reserve(m_joinedCapacity);
        bool first = true;
        ForEachTextLine(block, m_lines, [this, &joined, &first](QStringView line) {
            if (!first)
                joined += u'\n';
            first = false;
            AppendInline(joined, line);
        });
        m_joinedCapacity = std::max(m_joinedCapacity, joined.size());
        return joined;
    }
    // Running text, line by line through the inline rules.
    QString Inline(const QString &text) {
        QString joined;
        for (qsizetype from = 0;;) {
            const qsizetype end = text.indexOf(u'\n', from);
            const qsizetype to = end < 0 ? text.size() : end;
            AppendInline(joined, QStringView(text).sliced(from, to - from));
            if (end < 0)
                return joined;
            joined += u'\n';
            from = end + 1;
        }
    }

private:
    void Heading(const DocumentBlock &block);
    void Items(const QList<BlockItem> &items, const QString &open, const QString &close);
    void Table(const DocumentBlock &block);

    const LineStarts &m_lines;
    const ConversionOptions &m_options;
    OutputBuffer &m_page;
    int m_headings = 0;
    LevelNesting m_nesting;
    qsizetype m_joinedCapacity = 0;
    InlineText m_content; // the pieces of the line last marked up, their storage reused

    // One line through the inline rules, appended to `out`. The line is read
    // in place, not copied: the source outlives the page's writing.
    void AppendInline(QString &out, QStringView line) {
        AssignInline(m_content, ModernInlineRules, m_options,
                     QString::fromRawData(line.data(), line.size()));
        AppendModernInlineMarkup(out, m_content);
    }
};

void AnalysedBody::Heading(const DocumentBlock &block) {
    if (block.level == 0) {
        m_page.AppendFramed(u"<h1>", Inline(block.Text()), u"</h1>");
        return;
    }
    // Nested as the contents are, so that no heading skips a level.
    const QString element =
        u"h"_qs + QString::number(std::min(6, m_nesting.Enter(block.level) + 1));
    m_page.AppendFramed(u'<' + element + u" id=\""_qs + HeadingId(++m_headings) + u"\">"_qs,
                        Inline(block.Text()), u"</"_qs + element + u'>');
}

// Nested lists by the items' depth: each deeper item opens a list inside the
// item before it, each shallower one closes what is deeper.
void AnalysedBody::Items(const QList<BlockItem> &items, const QString &open, const QString &close) {
    int depth = -1;
    for (const BlockItem &item : items) {
        const int wanted = std::min(item.depth, depth + 1);
        if (wanted > depth) {
            m_page.Append(open);
        } else {
            m_page.ExtendLast(u"</li>");
            for (int d = depth; d > wanted; --d)
                m_page.Append(close + u"</li>"_qs);
        }
        depth = wanted;
        m_page.AppendFramed(u"<li>", Inline(item.text), {});
    }
    if (depth < 0)
        return;
    m_page.ExtendLast(u"</li>");
    for (int d = depth; d > 0; --d)
        m_page.Append(close + u"</li>"_qs);
    m_page.Append(close);
}

void AnalysedBody::Table(const DocumentBlock &block) {
    qsizetype columns = 0;
    for (const QStringList &row : block.Rows())
        columns = std::max(columns, row.size());
    m_page.Append(u"<table>"_qs);
    for (qsizetype r = 0; r < block.Rows().size(); ++r) {
        const bool header = r < block.headerRows;
        if (r == 0)
            m_page.Append(header ? u"<thead>"_qs : u"<tbody>"_qs);
        else if (r == block.headerRows)
            m_page.Append(u"</thead><tbody>"_qs);
        const QString cell = header ? u"th"_qs : u"td"_qs;
        QString line = u"<tr>"_qs;
        for (qsizetype c = 0; c < columns; ++c) {
            const QString text = c < block.Rows()[r].size() ? block.Rows()[r][c] : QString();
            line += u'<' + cell + u'>' + Inline(text) + u"</"_qs + cell + u'>';
        }
        m_page.Append(line + u"</tr>"_qs);
    }
    m_page.Append(block.headerRows >= block.Rows().size() ? u"</thead></table>"_qs
                                                          : u"</tbody></table>"_qs);
}

void AnalysedBody::Block(const DocumentBlock &block) {
    switch (block.kind) {
    case BlockKind::Heading:
        Heading(block);
        return;
    case BlockKind::Term: // alone, without the description it had (see WriteAnalysedPage)
    case BlockKind::Paragraph:
        m_page.AppendFramed(u"<p>", InlineOf(block), u"</p>");
        return;
    case BlockKind::List:
        Items(block.Items(), block.ordered ? u"<ol>"_qs : u"<ul>"_qs,
              block.ordered ? u"</ol>"_qs : u"</ul>"_qs);
        return;
    case BlockKind::Contents:
        m_page.Append(u"<nav class=\"contents\">"_qs);
        Items(block.Items(), u"<ul>"_qs, u"</ul>"_qs);
        m_page.Append(u"</nav>"_qs);
        return;
    case BlockKind::Preformatted:
        m_page.AppendFramed(u"<pre>", EscapedLines(block.Text()), u"</pre>");
        return;
    case BlockKind::Table:
        Table(block);
        return;
    case BlockKind::Quotation:
        m_page.AppendFramed(u"<blockquote><p>", InlineOf(block), u"</p></blockquote>");
        return;
    case BlockKind::SceneBreak:
        m_page.Append(u"<hr class=\"scene\">"_qs);
        return;
    case BlockKind::Rule:
        m_page.Append(u"<hr>"_qs);
        return;
    case BlockKind::Navigation:
        m_page.AppendFramed(u"<nav class=\"node\"><pre>", EscapedLines(block.Text()),
                            u"</pre></nav>");
        return;
    }
}

QString TitleOf(const QList<DocumentBlock> &blocks, const QString &titleBox) {
    for (const DocumentBlock &block : blocks) {
        if (block.kind == BlockKind::Heading && block.level == 0)
            return block.Text();
    }
    return titleBox;
}

} // namespace

void WriteAnalysedPage(const QList<DocumentBlock> &blocks, const LineStarts &lines,
                       const ConversionOptions &options, const AnalysedPageFacts &facts,
                       OutputBuffer &page, const std::function<bool()> &cancelled) {
    // The title is framed on its own line rather than joined into the head's:
    // a text of one long line is its own title, and is then not copied twice.
    const ModernPageFacts head{QString(), facts.generator, DocumentLanguageTag(options)};
    bool titleWritten = false;
    for (const QString &line : ModernPageHead(options, head)) {
        if (!titleWritten && line == u"<title></title>") {
            page.AppendFramed(u"<title>", EscapeHtml(TitleOf(blocks, facts.title)), u"</title>");
            titleWritten = true;
        } else {
            page.Append(line);
        }
    }
    AnalysedBody body(lines, options, page);
    const qsizetype contentsAt = options.AddTOC ? AnalysedContentsPlace(blocks) : -1;
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        if (cancelled())
            break;
        if (b == contentsAt)
            WriteAnalysedContents(blocks, options, page);
        const DocumentBlock &block = blocks[b];
        if (block.kind != BlockKind::Term || b + 1 >= blocks.size()) {
            body.Block(block);
            continue;
        }
        // A term and the block under it: one entry of a definition list.
        page.AppendFramed(u"<dl><dt>", body.InlineOf(block), u"</dt><dd>");
        body.Block(blocks[++b]);
        page.Append(u"</dd></dl>"_qs);
    }
    if (contentsAt == blocks.size())
        WriteAnalysedContents(blocks, options, page);
    if (options.SignText)
        page.Append(u"<footer><p>"_qs + options.Signature + u"</p></footer>"_qs);
    for (const QString &line : ModernPageClosing())
        page.Append(line);
}

} // namespace quillmar
