# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that `cpack -G DEB` makes from a release build: everything
# `cmake --install` puts under the prefix, installed under /usr, with stripped
# binaries and the library dependencies that dpkg-shlibdeps finds.
set(CPACK_PACKAGE_NAME quillmar)
set(CPACK_PACKAGE_VENDOR "Quillmar Developers")
set(CPACK_PACKAGE_CONTACT "Quillmar Developers <developers@quillmar.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn plain-text documents into HTML pages")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quillmar.org/")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plugins draw the windows (without them the window cannot start);
# the MIME database names the file types of the file-manager actions; Qt's
# translations translate its own dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# On a Wayland session the window needs Qt's Wayland plugin (else it runs
# through XWayland, or not at all), and a platform theme gives it the
# desktop's file dialogs, fonts and colours.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, qt6-translations-l10n, qt6-wayland, qt6-xdgdesktopportal-platformtheme | qt6-gtk-platformtheme")
# PCManFM shows the file-manager actions only with its modules installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libfm-modules")
# The extended description; CPack indents it under the summary line.
set(CPACK_PACKAGE_DESCRIPTION
"Quillmar reads a plain-text file (UTF-8, UTF-16, a legacy code page or the
Russian DOS code page) or the text of an RTF file and writes a complete HTML
page: title, style sheet, paragraphs, headings with an optional table of
contents, lists, tables, horizontal lines and links.

The main window shows a preview and every option; quillmar --convert converts
files without a window. The interface speaks English, German, Russian and
Dutch.")

include(CPack)
