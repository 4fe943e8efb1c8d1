// SPDX-License-Identifier: GPL-3.0-or-later
// The classic page's reading of markup on any text. Disarming changes nothing
// but "<" into "&lt;" and ">" into "&gt;", disarming again changes nothing,
// and a title never holds "</title" once written for its element.
#include "engine/activecontent.h"
#include "fuzzbytes.h"

#include <cstdio>
#include <cstdlib>

using namespace quillmar;
using namespace quillmar::fuzzing;

namespace {

void Require(bool condition, const char *what) {
    if (condition)
        return;
    fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// Whether `disarmed` is `text` with some "<" and ">" written as references.
bool OnlyAngleBracketsEscaped(QStringView text, QStringView disarmed) {
    qsizetype j = 0;
    for (const QChar c : text) {
        if (j < disarmed.size() && disarmed[j] == c) {
            ++j;
            continue;
        }
        const QStringView reference = c == u'<' ? u"&lt;" : c == u'>' ? u"&gt;" : u"";
        if (reference.isEmpty() || !disarmed.sliced(j).startsWith(reference))
            return false;
        j += reference.size();
    }
    return j == disarmed.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text = Utf8Text(QByteArrayView(data, qsizetype(size)));
    QString disarmed = text;
    DisarmActiveContent(disarmed);
    Require(OnlyAngleBracketsEscaped(text, disarmed), "only angle brackets are escaped");
    QString again = disarmed;
    DisarmActiveContent(again);
    Require(again == disarmed, "disarmed markup stays as it is");
    Require(!TitleElementText(text).contains(u"</title", Qt::CaseInsensitive),
            "the title holds no end of its element");
    return 0;
}
