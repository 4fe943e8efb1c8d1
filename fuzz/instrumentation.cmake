# SPDX-License-Identifier: GPL-3.0-or-later
# Included from the top-level CMakeLists.txt before any target, so that the
# whole project is built with coverage feedback for libFuzzer and with the
# address and undefined-behaviour checks; only the fuzz targets get libFuzzer's
# main (see fuzz/CMakeLists.txt).
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "QUILLMAR_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)
