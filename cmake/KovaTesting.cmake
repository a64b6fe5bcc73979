find_package(GTest REQUIRED)
include(GoogleTest)

# By default each test executable runs as a few CTest tests, each one shard of its cases in
# one process (GoogleTest's sharding): starting a process per case cost about half of the
# suite's processor time. KOVA_TEST_EACH_CASE makes every case a CTest test of its own, so
# that `ctest -R <case>` picks single cases.
option(KOVA_TEST_EACH_CASE "One CTest test per GoogleTest case" OFF)

# kova_add_shards(<executable> <sources...>): one shard per six test sources, at most 16.
function(kova_add_shards name)
  list(LENGTH ARGN sourceCount)
  math(EXPR shards "(${sourceCount} + 5) / 6")
  if(shards GREATER 16)
    set(shards 16)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${name}/${i} COMMAND ${name})
    set_tests_properties(${name}/${i} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()

# kova_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [QT])
# One test executable, run as shards (above). QT tests get the shared test main, which
# makes a QApplication on the offscreen platform and a fresh per-run program folder
# (KOVA4_HOME).
function(kova_add_test)
  cmake_parse_arguments(ARG "QT" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  # Test sources only drive the optimised libraries: compiled without optimisation they
  # build in about half the time, and the program's numbers are the libraries' own.
  target_compile_options(${ARG_NAME} PRIVATE -O0)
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
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    kova_add_shards(${ARG_NAME} ${ARG_SOURCES})
  endif()
endfunction()

# kova_glob_tests(NAME <name> DIR <folder> LIBS <targets...> [QT])
# Builds one test executable from every *Test.cpp below DIR.
function(kova_glob_tests)
  cmake_parse_arguments(ARG "QT" "NAME;DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*Test.cpp ${ARG_DIR}/*TestSupport.cpp ${ARG_DIR}/*TestSupport.h)
  if(ARG_QT)
    kova_add_test(NAME ${ARG_NAME} SOURCES ${srcs} LIBS ${ARG_LIBS} QT)
  else()
    kova_add_test(NAME ${ARG_NAME} SOURCES ${srcs} LIBS ${ARG_LIBS})
  endif()
endfunction()
