# Proves the document check: it must fail on a document naming a folder and a file that are
# not in the tree, name both, and pass the project's own architecture document.
#
#   cmake -DROOT=<source tree> -DFIXTURES=<tests/fixtures/docs> -P scripts/check-doc-folders-selftest.cmake
cmake_minimum_required(VERSION 3.20)

execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${ROOT} -DDOC=${FIXTURES}/missing-folder.md
                        -P "${CMAKE_CURRENT_LIST_DIR}/check-doc-folders.cmake"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the document check passed a document naming missing folders:\n${output}")
endif()
foreach(text IN ITEMS "main/nowhere/" "platform/vbrt/NoSuchFile.h")
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the document check did not name ${text}:\n${output}")
  endif()
endforeach()
foreach(text IN ITEMS "main/core/" "<name>")
  string(FIND "${output}" "  ${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the document check named ${text}, which it must pass:\n${output}")
  endif()
endforeach()
