// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/outputlines.h"
#include "engine/pagerenderer.h"
#include "settings/conversionoptions.h"

#include <QString>

namespace quillmar {

// The classic page: upper-case HTML 3 tags, a layout table and a <font>
// frame, the markup strings the options hold, and no escaping beyond the
// user's search-and-replace pairs. Writes one output line per event line.
class ClassicRenderer final : public PageRenderer {
public:
    // Both must outlive the renderer.
    ClassicRenderer(const ConversionOptions &options, OutputBuffer &out);

    void BeginPage(const PageHead &head) override;
    void TemplateLine(const QString &line) override;
    void BeginPreformatted() override;
    void EndPreformatted() override;
    void Title(const QString &title) override;
    void TableOfContents(const ContentsEntries &entries) override;
    void Line(const LineEvent &line, bool first) override;
    void Signature(const QString &signature) override;
    void EndPage() override;

    // A line as the classic page writes it, before the finishing steps.
    QString LineMarkup(const LineEvent &line) const;

private:
    void AppendLineMarkup(const LineEvent &line, QString &markup) const;
    void AppendStartMarkup(const LineEvent &line, QString &markup) const;
    bool HasEndMarkup(const LineEvent &line) const;
    void AppendEndMarkup(const LineEvent &line, QString &markup) const;
    bool AppendContentMarkup(const LineEvent &line, QString &markup) const;
    bool IsTextAlone(const LineEvent &line) const;
    void AppendStyleSheet();

    const ConversionOptions &m_options;
    OutputBuffer &m_out;
    const QString m_paragraphTag; // the paragraph mark: <p>, or <br> when chosen
    QString m_line;               // the buffer a line's markup is written into
};

// The classic markup of a line's text: words as they stand, addresses as
// <a href="address">address</a>.
QString ClassicInlineMarkup(const InlineText &text);

} // namespace quillmar
