// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workflow/rtfreader.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace quillmar {

// The text with one more empty line at its end, as the loading commands leave
// it: a text that does not end with a line break gets one first. A text of its
// own grows in place, without a copy of a large text.
QString WithEmptyLineAppended(QString text);

// A loaded text made ready for the preview. Everything here is plain work on
// strings, so a large text is prepared away from the window's thread.
struct PreparedPreviewText {
    QString source; // as loaded; the formats count in it
    QString shown;  // with one break for each "\r\n" or lone "\r", as the document holds it
    // The document gives `shown` back unchanged: nothing in it becomes a break
    // or an object (so `shown` can stand for the document's text until an edit).
    bool keptAsIs = false;
    QList<RtfFormatRun> formats;
};

PreparedPreviewText PrepareForPreview(const QString &text, const QList<RtfFormatRun> &formats = {});

// The next part of a text put into the preview in steps: at most `size`
// characters from `from`, cut after the last line break in that stretch (a
// line longer than that is cut between two characters, never inside one).
QStringView NextLoadingPart(QStringView text, qsizetype from, qsizetype size);

// A part of a loaded text as the preview's document takes it: each run of
// `linesPerBlock` lines becomes one block, its lines parted by line separators
// (U+2028) instead of line breaks. The document's cost is per block, so a
// large text goes in several times faster; the logical lines stay the same.
// The part's last line break always stays one, so that parts join cleanly.
QString WithLinesGrouped(QStringView part, int linesPerBlock);

// The size of the next loading part, from the size of the last one and the
// time it took: aimed at `targetNs`, growing at most twofold per step (a
// quick step may be luck) and never below `smallest`.
qsizetype NextLoadingPartSize(qsizetype lastSize, qint64 lastNs, qint64 targetNs,
                              qsizetype smallest);

} // namespace quillmar
