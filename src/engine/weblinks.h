// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace quillmar {

// A web address found in a text: the units [begin, end) it takes there and
// the address the link goes to (with "http://" before a "www." address, and
// the rest of it when it goes on over the line end).
struct WebAddress {
    qsizetype begin = 0;
    qsizetype end = 0;
    QString target;
    friend bool operator==(const WebAddress &, const WebAddress &) = default;
};

// The lines around a text, read when an address goes on over a line end;
// empty when the text is not a whole line (a table cell).
struct AddressNeighbours {
    QStringView previous;
    QStringView next;
};

// Every web address in the text, in order: "http://", "https://" and
// "ftp://" addresses (schemes in any case) and "www." addresses without a
// scheme, neither glued to a letter or digit before them. Each ends where
// the address ends:
// - at a blank, a control, or a character no address holds ("<", ">",
//   '"', "`", "{", "}", "|", "\", "^", "[", "]");
// - without the trailing ". , : ; ! ? * _ ~" and quotes, which belong to
//   the sentence, and without a closing ")" that no "(" inside it opens.
// An address without a host, with a user name or password before its host,
// or whose host is no valid host name is no address. An address that the
// line end cuts right after its scheme or after a "/" goes on with the
// first word of the next line when that word is the rest of an address
// (the link on each line goes to the whole address).
QList<WebAddress> FindWebAddresses(QStringView text, const AddressNeighbours &neighbours = {});

// Which addresses the links of a page are. Classic: the first "http://", the
// first "https://" and the first "ftp://" address (schemes in any case),
// each running up to the next space, a scheme inside an earlier address
// belonging to it; their targets are their texts. Web: every web address, as
// FindWebAddresses finds them.
enum class LinkRules { Classic, Web };

// The addresses of the text by `rules`, in order (neighbours: see above).
QList<WebAddress> FindLinks(QStringView text, LinkRules rules,
                            const AddressNeighbours &neighbours = {});

// Whether the text may hold an address at all: a cheap test before the search.
bool MayHoldWebAddress(QStringView text);

} // namespace quillmar
