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
  if(ARG_QT)
    target_link_libraries(${ARG_NAME} PRIVATE kova_test_main_qt ${ARG_LIBS} GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${ARG_NAME} PRIVATE kova_test_main ${ARG_LIBS} GTest::gtest GTest::gmock)
  endif()
  target_compile_definitions(${ARG_NAME} PRIVATE
    KOVA_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
    KOVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KOVA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Tests that open Access files need the converter the database layer runs.
  if(TARGET mdb2sqlite)
    add_dependencies(${ARG_NAME} mdb2sqlite)
  endif()
  if(TARGET kova_data)
    add_dependencies(${ARG_NAME} kova_data)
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
