// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformplugins.h"

#include <QRegularExpression>

namespace quillmar {

namespace {

// Turns Qt's complaint about an absent platform plugin into advice a user can act on. A pattern
// takes the plugin's name out of the message, and that name is looked up in a fixed table to find
// the package to install. An unknown name still gives a message, only without the advice.
struct PluginPackage {
    const char *plugin;
    const char *package;
};

// The Debian packages of Qt 6's platform plugins.
constexpr PluginPackage PluginPackages[] = {
    {"wayland", "qt6-wayland"},          {"wayland-egl", "qt6-wayland"},
    {"wayland-brcm", "qt6-wayland"},     {"xcb", "libqt6gui6"},
    {"eglfs", "qt6-qpa-plugins"},        {"linuxfb", "qt6-qpa-plugins"},
    {"minimal", "qt6-qpa-plugins"},      {"minimalegl", "qt6-qpa-plugins"},
    {"offscreen", "qt6-qpa-plugins"},    {"vnc", "qt6-qpa-plugins"},
    {"vkkhrdisplay", "qt6-qpa-plugins"},
};

QString PackageOf(const QString &plugin) {
    for (const PluginPackage &known : PluginPackages) {
        if (plugin == QLatin1String(known.plugin))
            return QLatin1String(known.package);
    }
    return {};
}

} // namespace

QString MissingPlatformPlugin(const QString &qtMessage) {
    static const QRegularExpression missing(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    // Without a match captured(1) is an empty string, which callers test for; a message with
    // nothing between its quotes gives the same.
    return missing.match(qtMessage).captured(1);
}

QString MissingPlatformPluginMessage(const QString &plugin) {
    const QString package = PackageOf(plugin);
    return QStringLiteral("quillmar: the Qt platform plugin \"%1\" is not installed").arg(plugin) +
           (package.isEmpty() ? QString() : QStringLiteral("; install the package ") + package);
}

} // namespace quillmar
