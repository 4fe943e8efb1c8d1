// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/modernbody.h"
#include "engine/moderntemplatelanguage.h"
#include "engine/outputlines.h"
#include "engine/pagerenderer.h"
#include "settings/conversionoptions.h"

#include <vector>

namespace quillmar {

// The modern page: valid, responsive HTML5 with every element closed, the
// text escaped and the look in style sheets (see ModernPageHead). The same
// events as the classic page; only the markup differs.
class ModernRenderer final : public PageRenderer {
public:
    // Both must outlive the renderer.
    ModernRenderer(const ConversionOptions &options, OutputBuffer &out);

    void BeginPage(const PageHead &head) override;
    void BeginTemplate(const PageHead &head) override;
    void TemplateLine(const QString &line) override;
    void EndTemplateBody() override;
    void BeginPreformatted() override {}
    void EndPreformatted() override {}
    void Title(const QString &title) override;
    void TableOfContents(const ContentsEntries &entries) override;
    void Line(const LineEvent &line, bool first) override;
    void Signature(const QString &signature) override;
    void EndPage() override;

private:
    void TextLine(const LineEvent &line, QStringView markup);
    void BlockLine(const LineEvent &line, QStringView markup);
    void TableRowLine(const LineEvent &line);
    bool IsNewAnchor(int anchor);
    QStringView IdOf(int anchor);
    bool ContinuesHeaderTable(const LineEvent &line);

    const ConversionOptions &m_options;
    OutputBuffer &m_out;
    ModernBodyWriter m_body;
    bool m_bodyStarted = false;
    // The language a template's <html> start tag is to declare; empty when
    // the template's own stands.
    QString m_templateLanguage;
    HtmlTagSearch m_htmlTagSearch;
    QString m_title;  // the title heading's text, once written
    QString m_id;     // the last heading id written
    QString m_markup; // the last line's markup, when it is not its words
    std::vector<bool> m_anchorsWritten;
    // A table of one row stays open while the lines after it may show that
    // row to be the header of the next rows: a border line, then a row.
    enum class HeaderWait { None, Row, RowAndBorder };
    HeaderWait m_headerWait = HeaderWait::None;
    bool m_borderIsRule = false;
};

// The page's <title>: the title when it holds more than blanks, else the
// text's first such line (its first LongestLineTitle characters), else
// "Untitled"; never the program's name.
QString PageTitle(const QString &title, QStringView text);

// The page's language: the chosen one, else the one the text is written in
// (IdentifyLanguage), else the system's.
QString PageLanguage(const ConversionOptions &options, QStringView text);
// The same without the system's: empty when neither is known.
QString ChosenOrIdentifiedLanguage(const ConversionOptions &options, QStringView text);

// The id of the heading a table of contents links to.
QString HeadingId(int anchor);

} // namespace quillmar
