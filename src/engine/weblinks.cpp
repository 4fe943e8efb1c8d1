// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/weblinks.h"

#include "engine/unitsearch.h"

#include <QUrl>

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

// The first address start at or after `from`.
AddressStart NextStart(QStringView text, qsizetype from) {
    AddressStart best;
    for (qsizetype colon = IndexOfUnit(text, u':', from); colon >= 0;
         colon = IndexOfUnit(text, u':', colon + 1)) {
        const AddressStart start = SchemeBefore(text, colon);
        if (start.at >= from) {
            best = start;
            break;
        }
    }
    const qsizetype searchEnd = best.at >= 0 ? best.at : text.size();
    for (qsizetype www = IndexOfWww(text, from); www >= 0 && www < searchEnd;
         www = IndexOfWww(text, www + 1)) {
        if (StandsApart(text, www))
            return {www, www, true};
    }
    return best;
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

// Whether the address [at, end) of `line` runs to the line's end untrimmed.
bool ReachesLineEnd(QStringView line, qsizetype end) {
    for (qsizetype i = end; i < line.size(); ++i) {
        if (line[i] != u' ' && line[i] != u'\t')
            return false;
    }
    return true;
}

// The address the line ends with when the line end cuts it, else empty.
QString CutAddressAtEnd(QStringView line) {
    for (AddressStart start = NextStart(line, 0); start.at >= 0;) {
        const qsizetype runEnd = RunEnd(line, start.host);
        if (!ReachesLineEnd(line, runEnd)) {
            start = NextStart(line, std::max(runEnd, start.host));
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

// The address at `start` with its extent in the text, if it is one.
std::optional<WebAddress> AddressAt(QStringView text, const AddressStart &start, QStringView next) {
    const qsizetype runEnd = RunEnd(text, start.host);
    const qsizetype end = TrimmedEnd(text, start.at, runEnd);
    const QStringView address = text.sliced(start.at, end - start.at);
    // Cut by the line end: the next line's first word is the rest.
    if (end == runEnd && ReachesLineEnd(text, runEnd) && !next.isEmpty() &&
        (IsCut(address) || IsCutAfterScheme(address))) {
        const bool afterScheme = IsCutAfterScheme(address);
        if (!(afterScheme && start.www)) {
            if (const std::optional<Rest> rest = RestOfAddress(next, afterScheme)) {
                const QString target = TargetOf(address, start.www) +
                                       next.sliced(rest->begin, rest->end - rest->begin).toString();
                if (IsLinkTarget(target))
                    return WebAddress{start.at, end, target};
            }
        }
    }
    const QStringView rest = text.sliced(start.host, std::max(end, start.host) - start.host);
    if (end <= start.host || !IsAuthority(rest.first(AuthorityEnd(rest))))
        return std::nullopt;
    const QStringView authority = rest.first(AuthorityEnd(rest));
    if (start.www && (authority.size() <= 4 || !authority.sliced(4).contains(u'.')))
        return std::nullopt;
    const QString target = TargetOf(address, start.www);
    if (!IsLinkTarget(target))
        return std::nullopt;
    return WebAddress{start.at, end, target};
}

// The rest of an address that the previous line's end cut, at the start of
// the text.
std::optional<WebAddress> ContinuedAddress(QStringView text, QStringView previous) {
    const QStringView before = previous.trimmed();
    if (before.isEmpty() || !before.endsWith(u'/'))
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
    return IndexOfUnit(text, u':') >= 0 || IndexOfWww(text, 0) >= 0;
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
    for (AddressStart start = NextStart(text, from); start.at >= 0; start = NextStart(text, from)) {
        if (const std::optional<WebAddress> address = AddressAt(text, start, neighbours.next)) {
            found.append(*address);
            from = address->end;
        } else {
            from = start.host + (start.www ? 4 : 0);
        }
    }
    return found;
}

} // namespace quillmar
