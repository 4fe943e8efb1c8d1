// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/pagerenderer.h"
#include "platform/multipatternmatcher.h"
#include "settings/conversionoptions.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace quillmar {

// The search-and-replace pairs of one run, prepared once. Apply gives the
// result of replacing pair by pair in table order, each pair on the result of
// the pair before: every occurrence of its search text, found from left to
// right without overlapping and compared case-insensitively when the search
// text has letters, replaced by its replacement as typed.
//
// With many pairs the line is not searched once per pair: one pass finds
// where every pair's search text occurs, and after a pair has replaced, only
// the text around what it wrote is searched again for the later pairs.
class PairReplacer {
public:
    explicit PairReplacer(const QList<ReplacePair> &pairs);

    // The list is held shared, so while held its data cannot belong to other pairs.
    bool Holds(const QList<ReplacePair> &pairs) const {
        return m_pairs.constData() == pairs.constData() && m_pairs.size() == pairs.size();
    }

    QString Apply(QString text) const;

    // The text as pieces for a page that escapes its words: words (Text) and
    // replacements (Markup), appended to `pieces`. Each pair in table order
    // replaces every occurrence of its search text in what the earlier pairs
    // left as words, from left to right without overlapping; a replacement
    // is never searched again. The same one pass of the matcher finds every
    // pair's occurrences.
    void AppendPieces(QStringView text, InlineText &pieces) const;
    // Where AppendPieces puts the replacements: the units [start, end) each
    // pair replaces, by start; empty when no pair's search text occurs.
    struct Edit {
        qsizetype start;
        qsizetype end;
        int pair;
    };
    std::vector<Edit> Edits(QStringView text) const;
    const QString &Replacement(int pair) const { return m_pairs[pair].replacement; }

private:
    using Occurrence = MultiPatternMatcher::Occurrence;
    // A piece of the text: the units [start, end).
    struct Span {
        qsizetype start;
        qsizetype end;
    };

    QString ApplyPair(int index, const QString &text) const;
    QString ApplyEach(int first, QString text) const;
    // A replacement waiting to be written is an Edit too.

    std::vector<bool> LeavingLaterPairs(const QList<QString> &folded) const;
    QString ApplyFound(QString text, std::vector<Occurrence> found) const;
    std::vector<Occurrence> ClearOf(int index, const std::vector<Occurrence> &found,
                                    const std::vector<Span> &replaced) const;
    QString WriteWaiting(const QString &text, std::vector<Edit> &waiting,
                         std::vector<Occurrence> &found) const;
    bool MatchesAt(int index, QStringView text, qsizetype start) const;
    std::vector<Edit> ChosenByMatcher(QStringView text, std::vector<Occurrence> found) const;
    std::vector<Edit> ChosenBySearch(QStringView text) const;
    std::vector<Span> Replaced(int index, const QString &text,
                               const std::vector<Occurrence> &found) const;
    QString Replace(int index, const QString &text, const std::vector<Span> &replaced,
                    std::vector<Span> &written) const;
    std::vector<Occurrence> LaterOccurrences(int index, const QString &text,
                                             const std::vector<Occurrence> &before,
                                             const std::vector<Span> &replaced,
                                             const std::vector<Span> &written) const;

    QList<ReplacePair> m_pairs;
    std::vector<bool> m_caseInsensitive;
    std::vector<bool> m_writesSurrogate;
    std::vector<bool> m_leavesLaterPairs;
    std::optional<MultiPatternMatcher> m_matcher;
};

// The pairs prepared once per run and per thread, reused while the run's
// pairs are the same list.
const PairReplacer &PreparedPairs(const QList<ReplacePair> &pairs);

} // namespace quillmar
