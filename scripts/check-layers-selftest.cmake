# Proves the include check of the layers: on a fixture tree holding one violation of each
# kind it must fail and name every one of them; on a clean fixture tree it must pass.
#
#   cmake -DFIXTURES=<tests/fixtures/layers> [-DQT_WIDGETS_DIR=<dir>] -P scripts/check-layers-selftest.cmake
cmake_minimum_required(VERSION 3.20)
set(check "${CMAKE_CURRENT_LIST_DIR}/check-layers.cmake")

function(run_check tree out_result out_output)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${tree} -DQT_WIDGETS_DIR=${QT_WIDGETS_DIR} -DNO_EXCEPTIONS=ON
                          -P "${check}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

run_check("${FIXTURES}/bad" result output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with violations:\n${output}")
endif()
set(expected
    "main/core/Upward.cpp -> main/ui/Window.h  (includes a higher layer)"
    "main/core/Upward.cpp -> <QLabel>  (Qt Widgets header"
    "main/ui/Window.h -> main/app/Startup.h  (includes a higher layer)"
    "main/data/Samples.h -> main/site/Layers.h and main/site/Layers.h -> main/data/Samples.h"
    "main/project/Project.h -> main/data/Samples.h  (project code includes data code)"
    "main/project/Progress.cpp -> <QtWidgets/QProgressBar>  (Qt Widgets header"
    "risklib/common/Risk.cpp -> main/core/Upward.h  (a library below"
    "platform/vbrt/Runtime.cpp -> main/core/Upward.h  (a library below"
    "main/ui/frmStepSite.cpp -> main/ui/frmControlPanel.h  (a step form or the step panel"
    "main/ui/frmControlPanelFill.cpp -> main/ui/frmTheMainForm.h  (a step form or the step panel"
    "10 include(s) break the layers")
foreach(text IN LISTS expected)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report \"${text}\":\n${output}")
  endif()
endforeach()
string(FIND "${output}" "<QString>" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the check reported a Qt Core header as a widget:\n${output}")
endif()

run_check("${FIXTURES}/good" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the check failed a tree without violations:\n${output}")
endif()
message(STATUS "the layer check fails on each kind of violation and passes a clean tree")
