find_package(GTest REQUIRED)
include(GoogleTest)

# kova_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [QT])
# One test executable; each GoogleTest case becomes a CTest test. QT tests get the
# shared test main, which makes a QApplication on the offscreen platform and a fresh
# per-run program folder (KOVA4_HOME).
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
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
