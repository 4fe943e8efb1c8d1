// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringView>
#include <QUrl>

namespace quillmar {

// A web address found in a line of the preview: where it starts and how long it is.
struct WebAddress {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const WebAddress &, const WebAddress &) = default;
};

// The web addresses of one line of text, as the preview marks them: addresses
// beginning with http://, https://, ftp://, www. or mailto:, up to the next
// blank or quotation mark; a full stop, comma or closing bracket at the end
// belongs to the sentence, not to the address.
QList<WebAddress> FindWebAddresses(QStringView text);

// The address to hand to the shell: "www." addresses get "http://".
QUrl WebAddressUrl(QStringView address);

} // namespace quillmar
