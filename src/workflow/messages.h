// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace quillmar {

// The program's own message texts, translated by the language modules.
struct Messages {
    // Gives this struct, which is no QObject, a static tr() with the context "Messages".
    // Translations are found by that context and the source text, so editing a literal below
    // detaches its existing translations. The macro ends in a private section, hence the public
    // label after it.
    Q_DECLARE_TR_FUNCTIONS(Messages)
public:
    static QString Complete() { return tr("Complete!"); }
    static QString CancelledPartialPage() {
        return tr("Cancelled: the page holds only the part converted so far.");
    }
    static QString Headings() { return tr("Headings:"); }
    static QString Found() { return tr("found"); }
    static QString FilesProcessed() { return tr("Files processed"); }
    static QString LinesProcessed() { return tr("Lines processed"); }
    static QString Total() { return tr("Total"); }
    static QString NoTextInClipboard() { return tr("There is no text in the clipboard"); }
    static QString SelectAnotherHtmlName() { return tr("Please, select another html file name."); }
    static QString TemplateMissing() {
        return tr("External html file does not exists.\rPlease select another one.");
    }
    static QString TemplateMarkerMissing() {
        return tr("Label \"<!--Here!-->\" was not found in the external file.\rPlease, select "
                  "another one.");
    }
    static QString AnalysingText() { return tr(": Analysing text..."); }
    // ConversionHost puts this between the caption and the percentage, so the colon and the
    // closing space matter: at 40 the caption ends in ": Searching for Headings: 40%...".
    static QString SearchingForHeadings() { return tr(": Searching for Headings: "); }
    static QString LoadingDosText() { return tr(": Загружаем файл в кодировке DOS. Ждите..."); }
};

} // namespace quillmar
