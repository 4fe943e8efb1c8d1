// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pairreplacer.h"

#include "engine/unitsearch.h"
#include "platform/textutil.h"

#include <algorithm>
#include <memory>

namespace quillmar {

namespace {

// From this many pairs on, one pass over a line that finds every pair
// occurring in it beats a search per pair (each of which also prepares its
// search anew for every line).
constexpr qsizetype MatcherPairCount = 4;
// Up to this many pairs, each is compared with the later ones once per run.
constexpr qsizetype MaxComparedPairs = 64;

bool IsAsciiLetter(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

// ASCII, most of any search text, is told apart without Qt's general look-up
// (thousands of pairs are prepared per run).
bool HasCase(const QString &text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80 ? IsAsciiLetter(c.unicode()) : c.toUpper() != c || c.toLower() != c)
            return true;
    }
    return false;
}

// Each code unit case-folded on its own, the comparison a case-insensitive
// search makes; a text matches a pattern only where their foldings match.
QString FoldedUnits(QStringView text) {
    QString folded(text.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit >= 0x80)
            *out++ = c.toCaseFolded();
        else
            *out++ = QChar(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
    }
    return folded;
}

bool ByPatternThenStart(const MultiPatternMatcher::Occurrence &a,
                        const MultiPatternMatcher::Occurrence &b) {
    return a.pattern != b.pattern ? a.pattern < b.pattern : a.start < b.start;
}

// The first of the spans, ordered and apart, that ends after `start`.
template <typename Spans> auto FirstEndingAfter(const Spans &spans, qsizetype start) {
    return std::upper_bound(spans.begin(), spans.end(), start,
                            [](qsizetype at, const auto &span) { return at < span.end; });
}

// Whether the folded text `placed` overlaps `fixed` somewhere, unit for unit
// where they overlap, when placed at some offset that shares a unit.
bool CanOverlap(QStringView fixed, QStringView placed) {
    for (qsizetype offset = 1 - placed.size(); offset < fixed.size(); ++offset) {
        const qsizetype from = std::max<qsizetype>(0, offset);
        const qsizetype to = std::min(fixed.size(), offset + placed.size());
        bool agree = true;
        for (qsizetype k = from; agree && k < to; ++k)
            agree = fixed[k] == placed[k - offset];
        if (agree)
            return true;
    }
    return false;
}

} // namespace

const PairReplacer &PreparedPairs(const QList<ReplacePair> &pairs) {
    thread_local std::unique_ptr<PairReplacer> prepared;
    if (!prepared || !prepared->Holds(pairs))
        prepared = std::make_unique<PairReplacer>(pairs);
    return *prepared;
}

PairReplacer::PairReplacer(const QList<ReplacePair> &pairs) : m_pairs(pairs) {
    bool surrogates = false;
    QList<QString> folded;
    for (const ReplacePair &pair : pairs) {
        m_caseInsensitive.push_back(HasCase(pair.search));
        m_writesSurrogate.push_back(HoldsSurrogate(pair.replacement));
        surrogates = surrogates || HoldsSurrogate(pair.search);
        folded.append(FoldedUnits(pair.search));
    }
    if (pairs.size() >= MatcherPairCount && !surrogates)
        m_matcher.emplace(folded);
    m_leavesLaterPairs = LeavingLaterPairs(folded);
}

// Per pair, whether no later pair's search text can take in any of what it
// writes, whatever stands around it: then its replacements need no new search
// and can wait to be written together with the next ones. An empty
// replacement joins its neighbours, so it never qualifies. Only for a few
// pairs: the test compares every pair with every later one.
std::vector<bool> PairReplacer::LeavingLaterPairs(const QList<QString> &folded) const {
    std::vector<bool> leaves(std::size_t(m_pairs.size()), false);
    if (!m_matcher || m_pairs.size() > MaxComparedPairs)
        return leaves;
    for (int i = 0; i < m_pairs.size(); ++i) {
        const QString written = FoldedUnits(m_pairs[i].replacement);
        if (written.isEmpty() || m_writesSurrogate[std::size_t(i)])
            continue;
        bool clear = true;
        for (int j = i + 1; clear && j < m_pairs.size(); ++j)
            clear = folded[j].isEmpty() || !CanOverlap(written, folded[j]);
        leaves[std::size_t(i)] = clear;
    }
    return leaves;
}

QString PairReplacer::Apply(QString text) const {
    if (!m_matcher)
        return ApplyEach(0, std::move(text));
    // Folding unit by unit would split a surrogate pair; such text takes the
    // search of each pair in turn.
    std::vector<Occurrence> found;
    if (!m_matcher->AppendCaseFoldedOccurrences(text, 0, found))
        return ApplyEach(0, std::move(text));
    if (found.empty())
        return text;
    return ApplyFound(std::move(text), std::move(found));
}

QString PairReplacer::ApplyPair(int index, const QString &text) const {
    const ReplacePair &pair = m_pairs[index];
    // Case folding costs; a search text without letters does not need it.
    return ReplaceAll(text, pair.search, pair.replacement,
                      m_caseInsensitive[index] ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

QString PairReplacer::ApplyEach(int first, QString text) const {
    for (int i = first; i < m_pairs.size(); ++i)
        text = ApplyPair(i, text);
    return text;
}

// `found` holds every place in the text where a later pair's search text
// occurs by its folding; pair by pair it is brought up to date with the text.
QString PairReplacer::ApplyFound(QString text, std::vector<Occurrence> found) const {
    std::sort(found.begin(), found.end(), ByPatternThenStart);
    // Replacements no later pair can see, in the text's places before any of
    // them is written.
    std::vector<Edit> waiting;
    while (!found.empty()) {
        const int index = found.front().pattern;
        const bool leaves = m_leavesLaterPairs[std::size_t(index)];
        if (!leaves && !waiting.empty())
            text = WriteWaiting(text, waiting, found);
        const std::vector<Span> replaced = Replaced(index, text, found);
        if (replaced.empty()) {
            found.erase(found.begin(),
                        std::find_if(found.begin(), found.end(),
                                     [index](const Occurrence &o) { return o.pattern != index; }));
            continue;
        }
        if (leaves) {
            found = ClearOf(index, found, replaced);
            for (const Span &span : replaced)
                waiting.push_back({span.start, span.end, index});
            continue;
        }
        std::vector<Span> written;
        QString next = Replace(index, text, replaced, written);
        if (m_writesSurrogate[std::size_t(index)])
            return ApplyEach(index + 1, std::move(next));
        found = LaterOccurrences(index, next, found, replaced, written);
        text = std::move(next);
        std::sort(found.begin(), found.end(), ByPatternThenStart);
    }
    return waiting.empty() ? text : WriteWaiting(text, waiting, found);
}

// The later pairs' occurrences that the pair's replacements leave whole, in
// their order and places.
std::vector<PairReplacer::Occurrence>
PairReplacer::ClearOf(int index, const std::vector<Occurrence> &found,
                      const std::vector<Span> &replaced) const {
    std::vector<Occurrence> clear;
    for (const Occurrence &o : found) {
        if (o.pattern <= index)
            continue;
        const auto next = FirstEndingAfter(replaced, o.start);
        if (next == replaced.end() || next->start >= o.start + m_matcher->PatternLength(o.pattern))
            clear.push_back(o);
    }
    return clear;
}

// The text with the waiting replacements written, in one pass; the places in
// `found` move with the text.
QString PairReplacer::WriteWaiting(const QString &text, std::vector<Edit> &waiting,
                                   std::vector<Occurrence> &found) const {
    std::sort(waiting.begin(), waiting.end(),
              [](const Edit &a, const Edit &b) { return a.start < b.start; });
    // growthBefore[k]: how much the text has grown before the k-th edit.
    std::vector<qsizetype> growthBefore(waiting.size() + 1, 0);
    qsizetype copied = 0;
    for (std::size_t k = 0; k < waiting.size(); ++k) {
        const Edit &edit = waiting[k];
        const QString &replacement = m_pairs[edit.pair].replacement;
        growthBefore[k + 1] = growthBefore[k] + replacement.size() - (edit.end - edit.start);
    }
    // Written in place: the pieces are few units each.
    QString result(text.size() + growthBefore.back(), Qt::Uninitialized);
    QChar *out = result.data();
    for (const Edit &edit : waiting) {
        const QString &replacement = m_pairs[edit.pair].replacement;
        out = std::copy(text.cbegin() + copied, text.cbegin() + edit.start, out);
        out = std::copy(replacement.cbegin(), replacement.cend(), out);
        copied = edit.end;
    }
    std::copy(text.cbegin() + copied, text.cend(), out);
    for (Occurrence &o : found)
        o.start += growthBefore[std::size_t(FirstEndingAfter(waiting, o.start) - waiting.begin())];
    waiting.clear();
    return result;
}

// Where the folded search text occurs, the search itself finds it too when it
// compares case-insensitively; a search text without letters must be there
// unit for unit.
bool PairReplacer::MatchesAt(int index, QStringView text, qsizetype start) const {
    if (m_caseInsensitive[index])
        return true;
    // A few units, compared in place rather than through Qt's general comparison.
    const QString &search = m_pairs[index].search;
    const QChar *units = text.data() + start;
    return std::equal(search.cbegin(), search.cend(), units);
}

// The places the pair replaces, from left to right without overlapping, as a
// search from the end of each match on finds them. `found` begins with the
// pair's occurrences, by start.
std::vector<PairReplacer::Span> PairReplacer::Replaced(int index, const QString &text,
                                                       const std::vector<Occurrence> &found) const {
    std::vector<Span> spans;
    const qsizetype length = m_pairs[index].search.size();
    qsizetype free = 0;
    for (const Occurrence &o : found) {
        if (o.pattern != index)
            break;
        if (o.start >= free && MatchesAt(index, text, o.start)) {
            spans.push_back({o.start, o.start + length});
            free = o.start + length;
        }
    }
    return spans;
}

// The text with each of the spans replaced; `written` receives where each
// replacement stands in the result.
QString PairReplacer::Replace(int index, const QString &text, const std::vector<Span> &replaced,
                              std::vector<Span> &written) const {
    const QString &replacement = m_pairs[index].replacement;
    QString result(text.size() + qsizetype(replaced.size()) *
                                     (replacement.size() - m_pairs[index].search.size()),
                   Qt::Uninitialized);
    QChar *out = result.data();
    qsizetype copied = 0;
    for (const Span &span : replaced) {
        out = std::copy(text.cbegin() + copied, text.cbegin() + span.start, out);
        const qsizetype at = out - result.constData();
        written.push_back({at, at + replacement.size()});
        out = std::copy(replacement.cbegin(), replacement.cend(), out);
        copied = span.end;
    }
    std::copy(text.cbegin() + copied, text.cend(), out);
    return result;
}

// The occurrences of the later pairs' search texts in the text after the
// pair has replaced: those that lay clear of what it replaced, moved with the
// text, and those that take in some of what it wrote (or, for an empty
// replacement, the place where it removed text), found by searching only
// around what it wrote.
std::vector<PairReplacer::Occurrence> PairReplacer::LaterOccurrences(
    int index, const QString &text, const std::vector<Occurrence> &before,
    const std::vector<Span> &replaced, const std::vector<Span> &written) const {
    std::vector<Occurrence> later;
    const qsizetype growth = m_pairs[index].replacement.size() - m_pairs[index].search.size();
    for (const Occurrence &o : before) {
        if (o.pattern <= index)
            continue;
        const auto next = FirstEndingAfter(replaced, o.start);
        if (next != replaced.end() && next->start < o.start + m_matcher->PatternLength(o.pattern))
            continue; // part of it was replaced
        later.push_back({o.pattern, o.start + qsizetype(next - replaced.begin()) * growth});
    }
    // An occurrence that takes in a written span reaches at most the longest
    // search text less one unit beyond it on either side.
    const qsizetype reach = m_matcher->LongestPatternLength() - 1;
    std::vector<Occurrence> around;
    for (std::size_t k = 0; k < written.size();) {
        const qsizetype from = std::max<qsizetype>(0, written[k].start - reach);
        qsizetype to = std::min(text.size(), written[k].end + reach);
        for (++k; k < written.size() && written[k].start - reach <= to; ++k)
            to = std::min(text.size(), written[k].end + reach);
        // No surrogate here: the line had none, and a pair that writes one
        // hands the rest to the search of each pair.
        m_matcher->AppendCaseFoldedOccurrences(QStringView(text).sliced(from, to - from), from,
                                               around);
    }
    for (const Occurrence &o : around) {
        if (o.pattern <= index)
            continue;
        const auto next = FirstEndingAfter(written, o.start);
        if (next != written.end() && next->start < o.start + m_matcher->PatternLength(o.pattern))
            later.push_back(o);
    }
    return later;
}

namespace {

// Units of the text that a replacement has taken.
using Taken = std::vector<bool>;

bool IsFree(const Taken &taken, qsizetype start, qsizetype end) {
    for (qsizetype i = start; i < end; ++i) {
        if (taken[std::size_t(i)])
            return false;
    }
    return true;
}

void Take(Taken &taken, qsizetype start, qsizetype end) {
    for (qsizetype i = start; i < end; ++i)
        taken[std::size_t(i)] = true;
}

} // namespace

// The occurrences, pair by pair: each pair takes its occurrences from left to
// right that lie in words the earlier pairs left.
std::vector<PairReplacer::Edit> PairReplacer::ChosenByMatcher(QStringView text,
                                                              std::vector<Occurrence> found) const {
    std::sort(found.begin(), found.end(), ByPatternThenStart);
    // Only a second pair can meet what an earlier one took: most lines have
    // one pair's occurrences, and need no map of what is taken.
    Taken taken;
    bool laterPair = false;
    std::vector<Edit> chosen;
    qsizetype free = 0;
    int pair = -1;
    for (const Occurrence &o : found) {
        if (o.pattern != pair) {
            if (pair >= 0 && !laterPair) {
                laterPair = true;
                taken.assign(std::size_t(text.size()), false);
                for (const Edit &edit : chosen)
                    Take(taken, edit.start, edit.end);
            }
            pair = o.pattern;
            free = 0;
        }
        const qsizetype end = o.start + m_matcher->PatternLength(o.pattern);
        if (o.start < free || !MatchesAt(pair, text, o.start) ||
            (laterPair && !IsFree(taken, o.start, end)))
            continue;
        if (laterPair)
            Take(taken, o.start, end);
        chosen.push_back({o.start, end, pair});
        free = end;
    }
    return chosen;
}

// The same by a search per pair in each run of words left, for few pairs or a
// text the matcher does not take.
std::vector<PairReplacer::Edit> PairReplacer::ChosenBySearch(QStringView text) const {
    std::vector<Edit> chosen;
    // Most lines hold no search text: they need no map of what is taken.
    bool anyOccurs = false;
    for (int index = 0; !anyOccurs && index < m_pairs.size(); ++index) {
        const QString &search = m_pairs[index].search;
        anyOccurs = !search.isEmpty() && text.contains(search, m_caseInsensitive[std::size_t(index)]
                                                                   ? Qt::CaseInsensitive
                                                                   : Qt::CaseSensitive);
    }
    if (!anyOccurs)
        return chosen;
    Taken taken(std::size_t(text.size()), false);
    for (int index = 0; index < m_pairs.size(); ++index) {
        const QString &search = m_pairs[index].search;
        if (search.isEmpty())
            continue;
        const Qt::CaseSensitivity cs =
            m_caseInsensitive[std::size_t(index)] ? Qt::CaseInsensitive : Qt::CaseSensitive;
        std::vector<Edit> found;
        for (qsizetype run = 0; run < text.size();) {
            if (taken[std::size_t(run)]) {
                ++run;
                continue;
            }
            qsizetype runEnd = run;
            while (runEnd < text.size() && !taken[std::size_t(runEnd)])
                ++runEnd;
            const QStringView words = text.sliced(run, runEnd - run);
            for (qsizetype at = words.indexOf(search, 0, cs); at >= 0;
                 at = words.indexOf(search, at + search.size(), cs))
                found.push_back({run + at, run + at + search.size(), index});
            run = runEnd;
        }
        for (const Edit &edit : found)
            Take(taken, edit.start, edit.end);
        chosen.insert(chosen.end(), found.begin(), found.end());
    }
    return chosen;
}

std::vector<PairReplacer::Edit> PairReplacer::Edits(QStringView text) const {
    std::vector<Occurrence> found;
    std::vector<Edit> chosen;
    if (m_matcher && m_matcher->AppendCaseFoldedOccurrences(text, 0, found)) {
        if (found.empty())
            return chosen;
        chosen = ChosenByMatcher(text, std::move(found));
    } else {
        chosen = ChosenBySearch(text);
    }
    std::sort(chosen.begin(), chosen.end(),
              [](const Edit &a, const Edit &b) { return a.start < b.start; });
    return chosen;
}

void PairReplacer::AppendPieces(QStringView text, InlineText &pieces) const {
    const std::vector<Edit> chosen = Edits(text);
    qsizetype copied = 0;
    for (const Edit &edit : chosen) {
        if (edit.start > copied)
            pieces.append(
                {InlinePiece::Kind::Text, text.sliced(copied, edit.start - copied).toString()});
        // Also an empty replacement: the words on either side stay apart.
        pieces.append({InlinePiece::Kind::Markup, m_pairs[edit.pair].replacement});
        copied = edit.end;
    }
    if (copied < text.size())
        pieces.append({InlinePiece::Kind::Text, text.sliced(copied).toString()});
}

} // namespace quillmar
