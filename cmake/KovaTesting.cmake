find_package(GTest REQUIRED)
include(GoogleTest)

# By default each test executable runs as one CTest test per GoogleTest suite, each suite
# in a process of its own: starting a process per case cost about half of the suite's
# processor time, while suites share no state with one another (the cases of one suite run
# in the order they are written, as in a whole run). The suites are listed from the
# executable each time it is linked, so a new suite needs no change here.
# KOVA_TEST_EACH_CASE makes every case a CTest test of its own.
option(KOVA_TEST_EACH_CASE "One CTest test per GoogleTest case" OFF)

# kova_add_suites(<executable>): one CTest test per suite, listed after each link.
function(kova_add_suites name)
  set(listing "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${listing}")
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "EXECUTABLE=$<TARGET_FILE:${name}>" -D "NAME=${name}"
            -D "OUTPUT=${listing}" -P "${CMAKE_SOURCE_DIR}/cmake/KovaListSuites.cmake"
    BYPRODUCTS "${listing}"
    VERBATIM)
endfunction()

# kova_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [QT])
# One test executable, run as shards (above). QT tests get the shared test main, which
# makes a QApplication on the offscreen platform and a fresh per-run program folder
# (KOVA4_HOME).
set(KOVA_TEST_INLINES_HIDDEN -fvisibility-inlines-hidden)

function(kova_add_test)
  cmake_parse_arguments(ARG "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  # Test sources only drive the optimised libraries: compiled without optimisation they
  # build in about half the time, and the program's numbers are the libraries' own.
  # Their unoptimised copies of inline functions (the standard library's string and
  # container members among them) stay inside the test: exported, they would take over the
  # libraries' calls to the same functions through the dynamic linker.
  target_compile_options(${ARG_NAME} PRIVATE -O0 ${KOVA_TEST_INLINES_HIDDEN})
  if(ARG_QT)
    target_link_libraries(${ARG_NAME} PRIVATE kova_test_main_qt ${ARG_LIBS} GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${ARG_NAME} PRIVATE kova_test_main ${ARG_LIBS} GTest::gtest GTest::gmock)
  endif()
  # Tests that open Access files need the converter the database layer runs.
  if(TARGET mdb2sqlite)
    add_dependencies(${ARG_NAME} mdb2sqlite)
  endif()
  if(TARGET kova_data)
    add_dependencies(${ARG_NAME} kova_data)
  endif()
  # The main program's tests share one precompiled header of GoogleTest, Qt and the
  # standard library (kova_test_pch, built with the same flags).
  if(ARG_QT AND TARGET kova_test_pch AND "kova_main" IN_LIST ARG_LIBS)
    target_precompile_headers(${ARG_NAME} REUSE_FROM kova_test_pch)
  endif()
  if(KOVA_TEST_EACH_CASE)
    gtest_discover_tests(${ARG_NAME}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" SKIP_RETURN_CODE 77)
  else()
    kova_add_suites(${ARG_NAME})
  endif()
endfunction()

# kova_glob_tests(NAME <name> DIR <folder>... LIBS <targets...> [QT] [EXCLUDE <folder>])
# Builds one test executable from every *Test.cpp below the DIR folders, except those below
# EXCLUDE (a subfolder whose tests form an executable of their own).
function(kova_glob_tests)
  cmake_parse_arguments(ARG "QT" "NAME;EXCLUDE" "DIR;LIBS" ${ARGN})
  set(srcs "")
  foreach(dir IN LISTS ARG_DIR)
    file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS ${dir}/*Test.cpp ${dir}/*TestSupport.cpp ${dir}/*TestSupport.h)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${ARG_EXCLUDE}/")
  endif()
  if(ARG_QT)
    kova_add_test(NAME ${ARG_NAME} SOURCES ${srcs} LIBS ${ARG_LIBS} QT)
  else()
    kova_add_test(NAME ${ARG_NAME} SOURCES ${srcs} LIBS ${ARG_LIBS})
  endif()
endfunction()
