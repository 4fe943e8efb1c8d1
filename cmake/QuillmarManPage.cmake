# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page and the package's documentation files. Both the manual page and
# the changelog are installed compressed, as man and the Debian tools expect;
# "gzip -n" leaves out the name and time so that equal sources give equal files.
find_program(QUILLMAR_GZIP gzip REQUIRED)

function(quillmar_gzipped source output)
  add_custom_command(OUTPUT "${output}"
    COMMAND "${QUILLMAR_GZIP}" -9 -n -c "${source}" > "${output}"
    DEPENDS "${source}"
    COMMENT "Compressing ${source}"
    VERBATIM)
endfunction()

set(QUILLMAR_MAN_PAGE "${CMAKE_CURRENT_BINARY_DIR}/quillmar.1.gz")
set(QUILLMAR_CHANGELOG "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz")
quillmar_gzipped("${PROJECT_SOURCE_DIR}/resources/quillmar.1" "${QUILLMAR_MAN_PAGE}")
quillmar_gzipped("${PROJECT_SOURCE_DIR}/packaging/changelog" "${QUILLMAR_CHANGELOG}")
add_custom_target(quillmar_documentation ALL DEPENDS "${QUILLMAR_MAN_PAGE}" "${QUILLMAR_CHANGELOG}")

install(FILES "${QUILLMAR_MAN_PAGE}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright "${QUILLMAR_CHANGELOG}"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillmar)
