// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/weblinks.h"

#include "engine/links.h"
#include "engine/unitsearch.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <optional>

namespace quillmar {

namespace {

// Characters no address holds (as written in running text): blanks and
// controls, and those a URL must not carry unencoded.
bool IsStop(QChar c) {
    const char16_t unit = c.unicode();
    if (unit <= 0x20 || unit == 0x7F || (unit >= 0x80 && unit <= 0xA0) || c.isSpace())
        return true;
    switch (unit) {
    case u'<':
    case u'>':
    case u'"':
    case u'`':
    case u'{':
    case u'}':
    case u'|':
    case u'\\':
    case u'^':
    case u'[':
    case u']':
        return true;
    default:
        return false;
    }
}

// What ends a sentence or quotes an address rather than belonging to it.
bool IsTrailingPunctuation(QChar c) {
    switch (c.unicode()) {
    case u'.':
    case u',':
    case u':':
    case u';':
    case u'!':
    case u'?':
    case u'*':
    case u'_':
    case u'~':
    case u'\'':
    case u'"':
    case u'\u2018':
    case u'\u2019':
    case u'\u201C':
    case u'\u201D':
    case u'\u00AB':
    case u'\u00BB':
        return true;
    default:
        return false;
    }
}

bool IsAsciiAlphanumeric(QChar c) {
    const char16_t unit = c.unicode();
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
           (unit >= u'0' && unit <= u'9');
}

// The end of the run of address characters from `from`.
qsizetype RunEnd(QStringView text, qsizetype from) {
    while (from < text.size() && !IsStop(text[from]))
        ++from;
    return from;
}

// The end of [begin, end) without what belongs to the sentence around it.
qsizetype TrimmedEnd(QStringView text, qsizetype begin, qsizetype end) {
    qsizetype opened = 0;
    qsizetype closed = 0;
    for (qsizetype i = begin; i < end; ++i) {
        opened += text[i] == u'(' ? 1 : 0;
        closed += text[i] == u')' ? 1 : 0;
    }
    while (end > begin) {
        const QChar last = text[end - 1];
        if (IsTrailingPunctuation(last)) {
            --end;
        } else if (last == u')' && closed > opened) {
            --end;
            --closed;
        } else {
            break;
        }
    }
    return end;
}

bool IsHostUnit(QChar c) {
    return c.isLetterOrNumber() || c.isMark() || c == u'-' || c == u'_';
}

// Labels of letters, digits, "-" and "_" between single dots.
bool IsHostName(QStringView host) {
    if (host.isEmpty() || host.front() == u'.' || host.back() == u'.')
        return false;
    for (qsizetype i = 0; i < host.size(); ++i) {
        if (host[i] == u'.' ? host[i - 1] == u'.' : !IsHostUnit(host[i]))
            return false;
    }
    return true;
}

// A host name and perhaps a port; no user name or password.
bool IsAuthority(QStringView authority) {
    const qsizetype colon = authority.lastIndexOf(u':');
    if (colon < 0)
        return IsHostName(authority);
    const QStringView port = authority.sliced(colon + 1);
    if (port.isEmpty() || port.size() > 5)
        return false;
    for (const QChar c : port) {
        if (!c.isDigit() || c.unicode() > u'9')
            return false;
    }
    return IsHostName(authority.first(colon));
}

qsizetype AuthorityEnd(QStringView rest) {
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] == u'/' || rest[i] == u'?' || rest[i] == u'#')
            return i;
    }
    return rest.size();
}

// Whether the target is an address a browser can follow.
bool IsLinkTarget(const QString &target) {
    const QUrl url(target, QUrl::TolerantMode);
    return url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() &&
           !url.toEncoded().isEmpty();
}

// A place where an address begins: where its text starts, where its host
// starts, and whether it names its scheme.
struct AddressStart {
    qsizetype at = -1;
    qsizetype host = -1;
    bool www = false;
};

// The scheme that ends at the colon at `colon`, followed by "//".
AddressStart SchemeBefore(QStringView text, qsizetype colon) {
    if (colon + 2 >= text.size() || text[colon + 1] != u'/' || text[colon + 2] != u'/')
        return {};
    for (const QLatin1StringView scheme :
         {QLatin1StringView("https"), QLatin1StringView("http"), QLatin1StringView("ftp")}) {
        const qsizetype at = colon - scheme.size();
        if (at < 0 || text.sliced(at, scheme.size()).compare(scheme, Qt::CaseInsensitive) != 0)
            continue;
        if (at > 0 && IsAsciiAlphanumeric(text[at - 1]))
            return {};
        return {at, colon + 3, false};
    }
    return {};
}

bool StandsApart(QStringView text, qsizetype at) {
    if (at == 0)
        return true;
    const QChar before = text[at - 1];
    return !before.isLetterOrNumber() && before != u'.' && before != u'/' && before != u'@' &&
           before != u'-' && before != u'_' && before != u':';
}

bool IsW(QChar c) {
    return c == u'w' || c == u'W';
}

// The first "www." in any case at or after `from`, or -1: a scan for the
// letter, which the general search would prepare anew for every line.
qsizetype IndexOfWww(QStringView text, qsizetype from) {
    const qsizetype size = text.size();
    for (qsizetype at = IndexOfDoubleW(text, from); at >= 0 && at + 4 <= size;
         at = IndexOfDoubleW(text, at + 1)) {
        if (IsW(text[at + 2]) && text[at + 3] == u'.')
            return at;
    }
    return -1;
}

// The first scheme start at or after `from`.
AddressStart NextScheme(QStringView text, qsizetype from) {
    for (qsizetype colon = IndexOfUnit(text, u':', from); colon >= 0;
         colon = IndexOfUnit(text, u':', colon + 1)) {
        const AddressStart start = SchemeBefore(text, colon);
        if (start.at >= from)
            return start;
    }
    return {};
}

AddressStart NextWww(QStringView text, qsizetype from) {
    for (qsizetype www = IndexOfWww(text, from); www >= 0; www = IndexOfWww(text, www + 1)) {
        if (StandsApart(text, www))
            return {www, www, true};
    }
    return {};
}

// The address starts of a text in order. Each kind is searched for again
// only once the search has passed the one found, so that a line of many
// starts is read once, not once per start.
class StartFinder {
public:
    explicit StartFinder(QStringView text) : m_text(text) {}

    AddressStart Next(qsizetype from) {
        if (!m_schemeSearched || (m_scheme.at >= 0 && m_scheme.at < from)) {
            m_scheme = NextScheme(m_text, from);
            m_schemeSearched = true;
        }
        if (!m_wwwSearched || (m_www.at >= 0 && m_www.at < from)) {
            m_www = NextWww(m_text, from);
            m_wwwSearched = true;
        }
        if (m_www.at < 0)
            return m_scheme;
        if (m_scheme.at < 0 || m_www.at < m_scheme.at)
            return m_www;
        return m_scheme;
    }

private:
    QStringView m_text;
    AddressStart m_scheme;
    AddressStart m_www;
    bool m_schemeSearched = false;
    bool m_wwwSearched = false;
};

// Where the text's content ends: after its last unit that is no blank.
qsizetype ContentEnd(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return end;
}

bool IsPathStart(QChar c) {
    return c == u'/' || c == u'?' || c == u'#';
}

QString TargetOf(QStringView address, bool www) {
    return www ? QStringLiteral("http://") + address.toString() : address.toString();
}

// The first word of a line and, when it can be the rest of an address cut
// after its scheme (`afterScheme`) or after a "/", the length it takes.
struct Rest {
    qsizetype begin = 0;
    qsizetype end = 0;
};
std::optional<Rest> RestOfAddress(QStringView line, bool afterScheme) {
    qsizetype begin = 0;
    while (begin < line.size() && (line[begin] == u' ' || line[begin] == u'\t'))
        ++begin;
    const qsizetype end = TrimmedEnd(line, begin, RunEnd(line, begin));
    if (end == begin)
        return std::nullopt;
    const QStringView word = line.sliced(begin, end - begin);
    if (afterScheme) {
        // A host of one label could be any word.
        const QStringView authority = word.first(AuthorityEnd(word));
        if (!IsAuthority(authority) || !authority.contains(u'.'))
            return std::nullopt;
    } else {
        // A word of the sentence is no rest of an address: the rest holds
        // some character that addresses hold and words do not.
        bool addressLike = false;
        for (const QChar c : word)
            addressLike = addressLike || c.isDigit() || QStringView(u"/.?=#&%~-_").contains(c);
        if (!addressLike || word.contains(QLatin1StringView("://")))
            return std::nullopt;
    }
    return Rest{begin, end};
}

bool IsCut(QStringView address) {
    return address.endsWith(u'/');
}

bool IsCutAfterScheme(QStringView address) {
    return address.endsWith(QLatin1StringView("://"));
}

// The address the line ends with when the line end cuts it, else empty.
QString CutAddressAtEnd(QStringView line) {
    const qsizetype contentEnd = ContentEnd(line);
    StartFinder starts(line);
    for (AddressStart start = starts.Next(0); start.at >= 0;) {
        const qsizetype runEnd = RunEnd(line, start.host);
        if (runEnd < contentEnd) {
            start = starts.Next(std::max(runEnd, start.host + 1));
            continue;
        }
        const QStringView address = line.sliced(start.at, runEnd - start.at);
        const bool valid = IsCutAfterScheme(address)
                               ? !start.www
                               : IsCut(address) && TrimmedEnd(line, start.at, runEnd) == runEnd;
        return valid ? TargetOf(address, start.www) : QString();
    }
    return {};
}

// The end of the host (and port) from `host`: the first unit that no host
// name or port holds.
qsizetype AuthorityRunEnd(QStringView text, qsizetype host) {
    qsizetype end = host;
    while (end < text.size() && (IsHostUnit(text[end]) || text[end] == u'.' || text[end] == u':'))
        ++end;
    return end;
}

// The end of the punctuation after a host with no path, or -1 when anything
// but punctuation stands between the host and the next stop.
qsizetype PunctuationRunEnd(QStringView text, qsizetype from) {
    while (from < text.size() && (IsTrailingPunctuation(text[from]) || text[from] == u')'))
        ++from;
    return from == text.size() || IsStop(text[from]) ? from : -1;
}

// A scheme the line end cuts right after its "//", when the next line starts
// with the rest of the address.
std::optional<WebAddress> CutAfterScheme(QStringView text, const AddressStart &start,
                                         QStringView next, qsizetype contentEnd) {
    if (start.www || start.host < contentEnd || next.isEmpty())
        return std::nullopt;
    const std::optional<Rest> rest = RestOfAddress(next, true);
    if (!rest)
        return std::nullopt;
    const QString target = TargetOf(text.sliced(start.at, start.host - start.at), false) +
                           next.sliced(rest->begin, rest->end - rest->begin).toString();
    if (!IsLinkTarget(target))
        return std::nullopt;
    return WebAddress{start.at, start.host, target};
}

// The address at `start` with its extent in the text, if it is one. The host
// is read first: a start that is no address is mostly told there, before
// its whole run is read.
std::optional<WebAddress> AddressAt(QStringView text, const AddressStart &start, QStringView next,
                                    qsizetype contentEnd) {
    const qsizetype authorityEnd = AuthorityRunEnd(text, start.host);
    const bool pathFollows = authorityEnd < text.size() && IsPathStart(text[authorityEnd]);
    const qsizetype runEnd =
        pathFollows ? RunEnd(text, authorityEnd) : PunctuationRunEnd(text, authorityEnd);
    if (runEnd < 0)
        return std::nullopt; // a user name, or other characters glued to the host
    const qsizetype end = TrimmedEnd(text, start.at, runEnd);
    const QStringView authority =
        text.sliced(start.host, std::max(start.host, std::min(authorityEnd, end)) - start.host);
    if (authority.isEmpty())
        return CutAfterScheme(text, start, next, contentEnd);
    if (!IsAuthority(authority) ||
        (start.www && (authority.size() <= 4 || !authority.sliced(4).contains(u'.'))))
        return std::nullopt;
    const QStringView address = text.sliced(start.at, end - start.at);
    // Cut by the line end after a "/": the next line's first word is the rest.
    if (end == runEnd && runEnd >= contentEnd && IsCut(address) && !next.isEmpty()) {
        if (const std::optional<Rest> rest = RestOfAddress(next, false)) {
            const QString target = TargetOf(address, start.www) +
                                   next.sliced(rest->begin, rest->end - rest->begin).toString();
            if (IsLinkTarget(target))
                return WebAddress{start.at, end, target};
        }
    }
    const QString target = TargetOf(address, start.www);
    if (!IsLinkTarget(target))
        return std::nullopt;
    return WebAddress{start.at, end, target};
}

// The rest of an address that the previous line's end cut, at the start of
// the text.
// Whether the text's last character but spaces is "/": looked at from the
// end, as every line asks it of the line before.
bool EndsWithSlash(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return end > 0 && text[end - 1] == u'/';
}

std::optional<WebAddress> ContinuedAddress(QStringView text, QStringView previous) {
    if (!EndsWithSlash(previous))
        return std::nullopt;
    const QString cut = CutAddressAtEnd(previous);
    if (cut.isEmpty())
        return std::nullopt;
    const std::optional<Rest> rest = RestOfAddress(text, IsCutAfterScheme(cut));
    if (!rest)
        return std::nullopt;
    const QString target = cut + text.sliced(rest->begin, rest->end - rest->begin).toString();
    if (!IsLinkTarget(target))
        return std::nullopt;
    return WebAddress{rest->begin, rest->end, target};
}

} // namespace

bool MayHoldWebAddress(QStringView text) {
    const qsizetype first = IndexOfColonOrDoubleW(text);
    if (first < 0)
        return false;
    return text[first] == u':' || IndexOfUnit(text, u':', first) >= 0 ||
           IndexOfWww(text, first) >= 0;
}

QList<WebAddress> FindWebAddresses(QStringView text, const AddressNeighbours &neighbours) {
    QList<WebAddress> found;
    qsizetype from = 0;
    if (const std::optional<WebAddress> continued = ContinuedAddress(text, neighbours.previous)) {
        found.append(*continued);
        from = continued->end;
    }
    if (!MayHoldWebAddress(text.sliced(from)))
        return found;
    const qsizetype contentEnd = ContentEnd(text);
    StartFinder starts(text);
    for (AddressStart start = starts.Next(from); start.at >= 0; start = starts.Next(from)) {
        if (const std::optional<WebAddress> address =
                AddressAt(text, start, neighbours.next, contentEnd)) {
            found.append(*address);
            from = address->end;
        } else {
            from = start.host + (start.www ? 4 : 0);
        }
    }
    return found;
}

namespace {

WebAddress FirstClassicAddress(QStringView text, QLatin1StringView scheme) {
    const qsizetype begin = text.indexOf(scheme, 0, Qt::CaseInsensitive);
    return begin < 0 ? WebAddress{-1, -1, {}} : WebAddress{begin, FindUrlEnd(text, begin), {}};
}

QList<WebAddress> FindClassicAddresses(QStringView text) {
    QList<WebAddress> found;
    if (!HasSchemeSeparator(text))
        return found;
    std::array<WebAddress, 3> firsts = {FirstClassicAddress(text, QLatin1StringView("http://")),
                                        FirstClassicAddress(text, QLatin1StringView("https://")),
                                        FirstClassicAddress(text, QLatin1StringView("ftp://"))};
    std::sort(firsts.begin(), firsts.end(),
              [](const WebAddress &a, const WebAddress &b) { return a.begin < b.begin; });
    qsizetype copied = 0;
    for (const WebAddress &address : firsts) {
        if (address.begin < 0 || address.begin < copied)
            continue;
        found.append(address);
        copied = address.end;
    }
    return found;
}

} // namespace

QList<WebAddress> FindLinks(QStringView text, LinkRules rules,
                            const AddressNeighbours &neighbours) {
    return rules == LinkRules::Classic ? FindClassicAddresses(text)
                                       : FindWebAddresses(text, neighbours);
}

} // namespace quillmar
