# SPDX-License-Identifier: GPL-3.0-or-later
# One place for the warning flags every target of the project gets.
function(quillmar_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
endfunction()

# A library of the project: its sources, its Qt modules and project dependencies.
function(quillmar_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  quillmar_warnings(${name})
endfunction()
