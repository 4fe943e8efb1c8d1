// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linerules.h"

#include "engine/inlinetext.h"
#include "engine/links.h"
#include "engine/moderntext.h"
#include "engine/tablerow.h"
#include "engine/unitsearch.h"
#include "platform/multipatternmatcher.h"
#include "platform/textutil.h"

#include <memory>
#include <optional>
#include <vector>

namespace quillmar {

namespace {

// From this many pairs on, one pass over a line that finds every pair
// occurring in it beats a search per pair (each of which also prepares its
// search anew for every line).
constexpr qsizetype MatcherPairCount = 4;

bool HasCase(const QString &text) {
    for (QChar c : text) {
        if (c.toUpper() != c || c.toLower() != c)
            return true;
    }
    return false;
}

// Each code unit case-folded on its own, the comparison a case-insensitive
// search makes; a text matches a pattern only where their foldings match.
QString FoldedUnits(QStringView text) {
    QString folded(text.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (QChar c : text)
        *out++ = c.toCaseFolded();
    return folded;
}

// The pairs of one run, prepared once: which of them are searched
// case-insensitively and, with many pairs, the matcher that tells which of
// them occur in a line. Replacing stays pair by pair in table order, so a
// later pair also finds what an earlier one wrote.
class PreparedPairs {
public:
    explicit PreparedPairs(const QList<ReplacePair> &pairs) : m_pairs(pairs) {
        bool surrogates = false;
        QList<QString> folded;
        for (const ReplacePair &pair : pairs) {
            m_caseInsensitive.push_back(HasCase(pair.search));
            surrogates = surrogates || HoldsSurrogate(pair.search);
            folded.append(FoldedUnits(pair.search));
        }
        if (pairs.size() >= MatcherPairCount && !surrogates)
            m_matcher.emplace(folded);
    }

    // The list is held shared, so while held its data cannot belong to other pairs.
    bool Holds(const QList<ReplacePair> &pairs) const {
        return m_pairs.constData() == pairs.constData() && m_pairs.size() == pairs.size();
    }

    QString Apply(QString text) const {
        if (!m_matcher || HoldsSurrogate(text))
            return ApplyEach(0, std::move(text));
        std::vector<int> candidates = m_matcher->OccurringCaseFolded(text);
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            const int index = candidates[k];
            QString replaced = ApplyPair(index, text);
            if (replaced.isSharedWith(text))
                continue; // the foldings matched, the search did not
            text = std::move(replaced);
            if (HoldsSurrogate(text))
                return ApplyEach(index + 1, std::move(text));
            // What the pair wrote may hold the search texts of later pairs.
            candidates = m_matcher->OccurringCaseFolded(text, index + 1);
            k = std::size_t(-1);
        }
        return text;
    }

private:
    QString ApplyPair(int index, const QString &text) const {
        const ReplacePair &pair = m_pairs[index];
        // Case folding costs; a search text without letters does not need it.
        return ReplaceAll(text, pair.search, pair.replacement,
                          m_caseInsensitive[index] ? Qt::CaseInsensitive : Qt::CaseSensitive);
    }

    QString ApplyEach(int first, QString text) const {
        for (int i = first; i < m_pairs.size(); ++i)
            text = ApplyPair(i, text);
        return text;
    }

    QList<ReplacePair> m_pairs;
    std::vector<bool> m_caseInsensitive;
    std::optional<MultiPatternMatcher> m_matcher;
};

// Prepared once per run and per thread, reused while the run's pairs are the same.
const PreparedPairs &PreparedFor(const QList<ReplacePair> &pairs) {
    thread_local std::unique_ptr<PreparedPairs> prepared;
    if (!prepared || !prepared->Holds(pairs))
        prepared = std::make_unique<PreparedPairs>(pairs);
    return *prepared;
}

// Search and replace (every pair in table order, case-insensitive search,
// replacement as typed), then the links, then the compression of blanks, on
// one piece of text, into `content` (whose storage is reused where it can be).
void AssignTextRules(const ConversionOptions &o, QString text, InlineText &content) {
    if (o.PageStyle == PageStyleModern) {
        // The modern page escapes the words, so the replacements stay apart.
        content = ModernInline(o, text);
    } else {
        if (o.ProcessTags)
            text = PreparedFor(o.ReplacePairs).Apply(std::move(text));
        if (o.ConvertLinks)
            AssignInlineWithLinks(content, std::move(text));
        else
            AssignPlainInline(content, std::move(text));
    }
    if (o.CompressHTML)
        CompressBlanks(content);
}

InlineText ApplyTextRules(const ConversionOptions &o, QString text) {
    InlineText content;
    AssignTextRules(o, std::move(text), content);
    return content;
}

} // namespace

// A table row's cells each become content on their own, so that neither the
// pairs nor an address running up to the next space reach past a cell.
void ApplyTextRules(const RunContext &ctx, LineWork &work) {
    const ConversionOptions &o = ctx.Options;
    if (work.IsTableRow)
        return;
    AssignTextRules(o, std::move(work.Line), work.Content);
}

TableRow TableRowOf(const RunContext &ctx, const LineWork &work) {
    const QString separator = SeparatorText(ctx.Options.SepType);
    const QString row = TrimLeadingBlanks(work.TableRowSource);
    // The renderer turns the cells into content while the run is under way.
    return TableRow{row.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive),
                    [&o = ctx.Options](const QString &cell) { return ApplyTextRules(o, cell); }};
}

} // namespace quillmar
