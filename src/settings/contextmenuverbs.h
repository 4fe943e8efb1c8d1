// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/conversionoptions.h"

#include <QString>

#include <array>

namespace quillmar {

// The extensions that can carry the "Convert to html" verb, in the order of
// ConversionOptions::ContextMenu.
inline const std::array<QString, ContextMenuExtensionCount> ContextMenuExtensions{
    QStringLiteral(".txt"), QStringLiteral(".rtf"), QStringLiteral(".wri"), QStringLiteral(".asc"),
    QStringLiteral(".ans"), QStringLiteral(".faq"), QStringLiteral(".lst"),
};

// The file manager's verb per extension, as the settings load reads it and the
// save sets it. The desktop integration provides the real one; without one the
// load leaves ContextMenu as it is and the save changes no verb.
class ContextMenuVerbs {
public:
    virtual ~ContextMenuVerbs() = default;

    // The file type the desktop knows the extension by; empty when none, and
    // the Options dialog then disables the extension's check box.
    virtual QString FileTypeOf(const QString &extension) const = 0;
    virtual bool VerbRegistered(const QString &extension) const = 0;
    // Both may throw FileError.
    virtual void RegisterVerb(const QString &extension) = 0;
    virtual void UnregisterVerb(const QString &extension) = 0;
};

} // namespace quillmar
