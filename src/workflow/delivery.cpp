// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/delivery.h"

#include "platform/fileerror.h"

#include <QFileInfo>

namespace quillmar {

// A page for the clipboard or the preview is held whole, with room reserved
// for it (markup adds about a fifth to a text; reserved pages never used cost
// nothing).
PageDelivery::PageDelivery(ConversionHost &host, const ConversionOptions &options,
                           qsizetype textLength)
    : m_host(host), m_options(options), m_target(options.Output) {
    if (m_target != OutputTarget::File) {
        m_page.Reserve(textLength + textLength / 4 + 65536);
        return;
    }
    m_path = host.OutputFileName();
    try {
        m_writer = host.OpenDocument(m_path);
    } catch (const FileError &) {
        m_openError = std::current_exception();
        return;
    }
    m_page.StreamTo(m_writer.get());
}

void PageDelivery::Deliver(const QString &title, const QString &sample) {
    if (m_openError)
        std::rethrow_exception(m_openError);
    switch (m_target) {
    case OutputTarget::Clipboard:
        m_host.SetClipboardText(m_page.ToText());
        break;
    case OutputTarget::Preview:
        m_host.ReplacePreviewText(m_page.ToText());
        break;
    case OutputTarget::File:
        DeliverToFile(title, sample);
        break;
    default:
        break;
    }
    m_page.Clear();
}

bool PageDelivery::KeepsPreviousPage() const {
    if (m_target != OutputTarget::File || m_openError || !QFileInfo::exists(m_path))
        return false;
    return !m_host.ReplacesWithPartialPage(m_path);
}

void PageDelivery::DeliverToFile(const QString &title, const QString &sample) {
    m_page.WriteRest();
    m_writer->Commit();
    if (m_options.ViewResults)
        m_host.OpenWithShell(m_path);
    if (m_options.Library)
        m_host.AddLibraryRow(m_path, title, sample);
}

} // namespace quillmar
