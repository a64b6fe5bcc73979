# Every R package a script under tests/reference/ or bench/ loads (library(x), require(x),
# requireNamespace("x")) is installed by scripts/install-reference-tools.sh, as the Debian
# package r-cran-<x in lower case>. Fails naming the script and the package missing.
#
#   cmake -DROOT=<source tree> [-DINSTALLER=<script>] -P scripts/check-reference-tools.cmake
cmake_minimum_required(VERSION 3.20)

get_filename_component(ROOT "${ROOT}" ABSOLUTE)
if(NOT INSTALLER)
  set(INSTALLER "${ROOT}/scripts/install-reference-tools.sh")
endif()
file(READ "${INSTALLER}" installer)
string(REGEX MATCH "PACKAGES=\\(([^)]*)\\)" listed "${installer}")
set(listed "${CMAKE_MATCH_1}")
string(REGEX REPLACE "[ \t\r\n]+" ";" listed "${listed}")

file(GLOB_RECURSE scripts "${ROOT}/tests/reference/*.R" "${ROOT}/bench/*.R")
set(missing "")
set(loaded_count 0)
foreach(script IN LISTS scripts)
  file(READ "${script}" text)
  # Comments name packages too; only code loads them.
  string(REGEX REPLACE "#[^\n]*" "" text "${text}")
  string(REGEX MATCHALL "(library|require|requireNamespace)\\([\"']?[A-Za-z][A-Za-z0-9.]*" calls "${text}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE ".*\\([\"']?" "" package "${call}")
    string(TOLOWER "r-cran-${package}" debian)
    math(EXPR loaded_count "${loaded_count} + 1")
    if(NOT debian IN_LIST listed)
      file(RELATIVE_PATH where "${ROOT}" "${script}")
      list(APPEND missing "${where} loads ${package}: ${debian} is not installed by ${INSTALLER}")
    endif()
  endforeach()
endforeach()

if(loaded_count EQUAL 0)
  message(FATAL_ERROR "no R script under ${ROOT}/tests/reference or ${ROOT}/bench loads a package")
endif()
if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "R packages the reference scripts load but nobody installs:\n  ${text}")
endif()
message(STATUS "every R package the reference scripts load (${loaded_count} loads) is installed")
