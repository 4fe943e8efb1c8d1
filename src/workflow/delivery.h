// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/outputlines.h"
#include "settings/conversionoptions.h"
#include "workflow/conversionhost.h"

#include <QString>

#include <exception>
#include <memory>

namespace quillmar {

// Where a run's page goes, chosen when the run begins: a page for a file is
// written there as it is assembled, even if the output name or the target
// option changes during the run; a page for the clipboard or the preview is
// held whole. What happens after a file is written (the browser, the library
// row) follows `options` as they are at the end of the run: the run's own
// copy, which the heading dialog may have changed.
class PageDelivery {
public:
    PageDelivery(ConversionHost &host, const ConversionOptions &options, qsizetype textLength);
    PageDelivery(const PageDelivery &) = delete;
    PageDelivery &operator=(const PageDelivery &) = delete;

    OutputBuffer &Page() { return m_page; }

    // Sends the finished page to its target; after a file, opens it when
    // ViewResults is on and adds the library row with the run's title and
    // sample. A file that could not be opened or written throws FileError
    // here. A page never delivered leaves an earlier file as it was.
    void Deliver(const QString &title, const QString &sample);
    // For a cancelled run: true when a page is at the target already and the
    // host keeps it; the partial page is then never delivered.
    bool KeepsPreviousPage() const;

private:
    void DeliverToFile(const QString &title, const QString &sample);

    ConversionHost &m_host;
    const ConversionOptions &m_options;
    const OutputTarget m_target;
    OutputBuffer m_page;
    std::unique_ptr<DocumentSink> m_writer;
    QString m_path;
    // The file could not be opened when the run began; the run converts all
    // the same and fails at delivery, as a file that cannot be written does.
    std::exception_ptr m_openError;
};

} // namespace quillmar
