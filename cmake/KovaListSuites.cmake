# Writes OUTPUT, a CTest file with one test per GoogleTest suite of EXECUTABLE, named
# NAME/<suite>. Run after each link of a test executable. A suite whose cases passed but
# some were skipped exits with 77 (tests/support/SkippedExit.h), which ctest shows as skipped.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} could not list its tests (${status}): ${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
# The 3D viewer's widget tests draw on a display when the tests run under one (xvfb-run);
# the test main picks it, and falls back to the window-less platform without one.
# They share that one display, its input focus and its active window, so they take turns
# (the other tests still run beside them).
set(environment "QT_QPA_PLATFORM=offscreen")
set(lock "")
if(NAME MATCHES "^test_viewer3d_(control|view)$")
  set(environment "QT_QPA_PLATFORM=offscreen;KOVA_TEST_GL_WIDGETS=1")
  set(lock " RESOURCE_LOCK kova_test_display")
endif()
set(content "")
foreach(line IN LISTS lines)
  # Suites start in the first column and end with a dot; cases are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test([=[${NAME}/${suite}]=] [=[${EXECUTABLE}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${NAME}/${suite}]=] PROPERTIES ENVIRONMENT [=[${environment}]=] SKIP_RETURN_CODE 77${lock})\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${content}")
