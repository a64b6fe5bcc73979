# Proves the architecture document's name check on a document that gives names where the tree
# does not hold them: a missing file, a function tied to a file that does not declare it, a
# class whose tied header only declares it ahead, a name declared nowhere, a wrong qualifier,
# a Qt name the tree never uses, an unknown test, a wrong count of session lookups and an
# unknown layer. The check must fail, name each of them, and name none of the right names
# beside them (a tie to the right file, a folder, a nested namespace, a test, a target, a
# flag, a Qt class, a placeholder path).
#
#   cmake -DPYTHON=<python3> -DROOT=<source tree> -DFIXTURES=<tests/fixtures/docs> -P scripts/check-architecture-doc-selftest.cmake
cmake_minimum_required(VERSION 3.20)

execute_process(COMMAND "${PYTHON}" "${CMAKE_CURRENT_LIST_DIR}/check-architecture-doc.py" --root "${ROOT}"
                        --doc "${FIXTURES}/wrong-names.md"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the name check passed a document giving wrong names:\n${output}")
endif()
foreach(text IN ITEMS
        "main/data/NoSuchImport.cpp: no such file or folder"
        "gislib::KrigeAtPoints: not declared in platform/gislib/Kriging.cpp"
        "ImportDataIntoNewProject: not declared in main/data/FirstSamples.cpp"
        "frmMap: not declared in main/app/DrawWindows.h"
        "gislib::NoSuchKriging: declared nowhere in the tree"
        "plot::OpenImportSource: declared nowhere in the tree"
        "QNoSuchWidget: the tree never uses it"
        "no_such_check: declared nowhere in the tree"
        "main/core: "
        "main/site: "
        "main/nowhere: no such layer in the count")
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the name check did not report \"${text}\":\n${output}")
  endif()
endforeach()
foreach(text IN ITEMS "ArrayKriging.cpp" "app::PlotWindowOfMap" "forms::Canvas" "layers_look_down" "KOVA4"
                      "--no-undefined" "QOpenGLWidget" "oxel::modUtilities" "kova::CurrentSession()" "<name>")
  string(FIND "${output}" "${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the name check named ${text}, which it must pass:\n${output}")
  endif()
endforeach()
