# Every folder and file a document names exists: each path written in backticks that starts
# with a folder of the tree's top (main/, platform/, risklib/, viewer3d/, tests/, bench/,
# scripts/, cmake/, docs/, data/, tools/, .ci/) must be there below ROOT. Paths holding a
# placeholder (<name>, *) are passed over. Fails naming each path that is missing.
#
#   cmake -DROOT=<source tree> -DDOC=<markdown file> -P scripts/check-doc-folders.cmake
cmake_minimum_required(VERSION 3.20)

get_filename_component(ROOT "${ROOT}" ABSOLUTE)
file(READ "${DOC}" text)
string(REGEX MATCHALL "`[^`\n]+`" quoted "${text}")
set(tops main platform risklib viewer3d tests bench scripts cmake docs data tools .ci)
set(named "")
set(missing "")
foreach(item IN LISTS quoted)
  string(REGEX REPLACE "^`|`$" "" path "${item}")
  if(NOT path MATCHES "^[A-Za-z0-9_.-]+/[A-Za-z0-9_./+-]*$")
    continue()
  endif()
  string(REGEX REPLACE "/.*" "" top "${path}")
  if(NOT top IN_LIST tops)
    continue()
  endif()
  list(APPEND named "${path}")
  if(NOT EXISTS "${ROOT}/${path}")
    list(APPEND missing "${path}")
  endif()
endforeach()
list(REMOVE_DUPLICATES named)
list(LENGTH named count)
if(count EQUAL 0)
  message(FATAL_ERROR "${DOC} names no folder of the tree")
endif()
if(missing)
  list(REMOVE_DUPLICATES missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "${DOC} names what is not in the tree:\n  ${text}")
endif()
message(STATUS "every one of the ${count} folders and files ${DOC} names exists")
