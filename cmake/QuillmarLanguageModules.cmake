# SPDX-License-Identifier: GPL-3.0-or-later
# The language modules: each .ts of resources/translations compiled by
# lrelease into a file named like the program with the language's
# abbreviation as extension (quillmar.DEU), written beside the executable,
# where the build's program finds it, and installed into the data folder.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

function(quillmar_language_modules program)
  set(languages en ENU de DEU ru RUS nl NLD)
  set(modules)
  while(languages)
    list(POP_FRONT languages code abbreviation)
    set(source "${PROJECT_SOURCE_DIR}/resources/translations/quillmar_${code}.ts")
    set(module "${CMAKE_CURRENT_BINARY_DIR}/${program}.${abbreviation}")
    add_custom_command(OUTPUT "${module}"
      COMMAND Qt6::lrelease -silent "${source}" -qm "${module}"
      DEPENDS "${source}" Qt6::lrelease
      COMMENT "Language module ${program}.${abbreviation}"
      VERBATIM)
    list(APPEND modules "${module}")
  endwhile()
  add_custom_target(${program}_language_modules ALL DEPENDS ${modules})
  add_dependencies(${program} ${program}_language_modules)
  install(FILES ${modules} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillmar)
endfunction()
