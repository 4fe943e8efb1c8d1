// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace quillmar {

// Which elements and attributes of markup written in a text could run
// something in the reader's browser, load a page into it or send a form on.
// Names are compared as a browser does, ASCII letters in any case.

// Elements that run or load content (script, iframe, object, embed, base,
// meta, ...) and those whose content a browser reads as raw text (style,
// textarea, title, xmp, ...), in which no quoting of ours could be relied on.
bool IsActiveElement(QStringView name);

// An attribute as written in a start tag: `value` is the text between its
// quotes (or the unquoted text), character references not yet decoded.
// Active: event handlers (on...), form actions, srcdoc, http-equiv, URL
// attributes whose address has a javascript:, vbscript: or data: scheme (also
// any item of a list such as srcset), a style that holds expression( or
// javascript:, and an animation that targets an event handler.
bool IsActiveAttribute(QStringView name, QStringView value);

// The value as a browser reads it: numeric character references and the named
// ones that stand for ASCII characters (&Tab;, &colon;, ...) decoded; others
// left as written, since no other stands for an ASCII character.
QString DecodeCharacterReferences(QStringView value);

// Whether the address at `from` in a decoded value has a scheme that runs
// script or carries a document of its own. Like a browser, leading controls and
// spaces are skipped and tabs and line breaks inside the scheme ignored.
bool HasActiveScheme(QStringView address, qsizetype from = 0);

} // namespace quillmar
