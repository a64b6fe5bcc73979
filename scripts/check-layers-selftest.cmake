# Proves the include checks of the layers on fixture trees: the layer check must fail on a
# tree holding one violation of each kind and name every one of them, and pass a clean
# tree; the cycle check must fail on a tree holding a cycle between folders and one inside
# main/ui, pass both once they are listed as known, and pass a clean tree.
#
#   cmake -DFIXTURES=<tests/fixtures/layers> [-DQT_WIDGETS_DIR=<dir>] -P scripts/check-layers-selftest.cmake
cmake_minimum_required(VERSION 3.20)

# Runs SCRIPT on TREE with the extra definitions in ARGN; sets the exit code and the output.
function(run_check script tree out_result out_output)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${tree} -DQT_WIDGETS_DIR=${QT_WIDGETS_DIR} -DNO_EXCEPTIONS=ON
                          ${ARGN} -P "${CMAKE_CURRENT_LIST_DIR}/${script}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

# Fails unless OUTPUT holds every text in ARGN.
function(expect_reported what output)
  foreach(text IN LISTS ARGN)
    string(FIND "${output}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the ${what} did not report \"${text}\":\n${output}")
    endif()
  endforeach()
endfunction()

function(expect_failure what result output)
  if(result EQUAL 0)
    message(FATAL_ERROR "the ${what} passed a tree it must fail:\n${output}")
  endif()
endfunction()

function(expect_success what result output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the ${what} failed a tree it must pass:\n${output}")
  endif()
endfunction()

# The layer check: every way of writing an upward include.
run_check(check-layers.cmake "${FIXTURES}/bad" result output)
expect_failure("layer check" "${result}" "${output}")
expect_reported("layer check" "${output}"
    "main/core/Upward.cpp -> \"main/ui/Window.h\"  (includes a higher layer: main_ui)"
    "main/core/Angled.cpp -> <main/plot/Picture.h>  (includes a higher layer: main_plot)"
    "main/site/Relative.cpp -> \"../data/Samples.h\"  (includes a higher layer: main_data)"
    "main/model/MapLabels.cpp -> \"main/ui/plot/frmMap.h\"  (includes a higher layer: main_ui)"
    "main/site/Layers.h -> \"main/data/Samples.h\"  (includes a higher layer: main_data)"
    "main/project/Project.h -> \"main/data/Samples.h\"  (includes a higher layer: main_data)"
    "main/ui/Window.h -> \"main/app/Startup.h\"  (includes a higher layer: main_app)"
    "main/core/Upward.cpp -> <QLabel>  (Qt Widgets header in a headless layer)"
    "main/project/Progress.cpp -> <QtWidgets/QProgressBar>  (Qt Widgets header in a headless layer)"
    "main/data/Grid.cpp -> \"platform/forms/FlexGrid.h\"  (a widget header of platform/forms in a headless layer)"
    "main/stray/Loose.cpp  (a folder of main/ in no layer"
    "risklib/common/Risk.cpp -> \"main/core/Upward.h\"  (a library below"
    "platform/vbrt/Runtime.cpp -> \"main/core/Upward.h\"  (a library below"
    "main/ui/frmStepSite.cpp -> \"main/ui/frmControlPanel.h\"  (a step form or the step panel"
    "main/ui/frmControlPanelFill.cpp -> \"main/ui/frmTheMainForm.h\"  (a step form or the step panel"
    "main/model/SurveyAnalysis.cpp -> \"risklib/ui/marssim/frmMARSSIMPerformAnalysisWRSTest.h\"  (includes a window of the risk library)"
    "risklib/stats/Histogram.cpp -> \"risklib/ui/stats/frmHistogram.h\"  (includes a window of the risk library)"
    "risklib/stats/Histogram.cpp -> \"platform/forms/MsgBox.h\"  (a widget header of platform/forms in a headless layer)"
    "risklib/stats/Histogram.cpp -> <QDialog>  (Qt Widgets header in a headless layer)"
    "still needs widgets: main/data/Grid.cpp -> \"platform/forms/MsgBox.h\""
    "19 include(s) break the layers")
foreach(allowed "<QString>" "Twips.h")
  string(FIND "${output}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the layer check reported an allowed include (${allowed}):\n${output}")
  endif()
endforeach()

# Once headless layers may no longer show message boxes, the pending include fails too.
run_check(check-layers.cmake "${FIXTURES}/bad" result output -DHEADLESS_WITHOUT_WIDGETS=ON)
expect_reported("layer check" "${output}"
    "main/data/Grid.cpp -> \"platform/forms/MsgBox.h\"  (a widget header of platform/forms in a headless layer)"
    "20 include(s) break the layers")

run_check(check-layers.cmake "${FIXTURES}/good" result output)
expect_success("layer check" "${result}" "${output}")

# The cycle check: a loop between two folders, and one between two units of main/ui.
run_check(check-layers-cycles.cmake "${FIXTURES}/cycles" result output)
expect_failure("cycle check" "${result}" "${output}")
expect_reported("cycle check" "${output}"
    "2 folders include each other: main/data main/site"
    "main/data/Samples.h -> \"main/site/Layers.h\""
    "main/site/Layers.h -> \"../data/Samples.h\""
    "2 main/ui units include each other: main/ui/frmControlPanel main/ui/frmStepSite"
    "main/ui/frmControlPanel.cpp -> <main/ui/frmStepSite.h>"
    "2 include cycle(s)")

# Listed as known, the same cycles are reported but pass.
run_check(check-layers-cycles.cmake "${FIXTURES}/cycles" result output "-DKNOWN_FOLDER_CYCLES=main/site main/data"
          "-DKNOWN_UI_CYCLES=main/ui/frmStepSite main/ui/frmControlPanel main/ui/frmTheMainForm")
expect_success("cycle check" "${result}" "${output}")
expect_reported("cycle check" "${output}"
    "known folder cycle still to break (2 of 2 listed): main/data main/site"
    "known main/ui unit cycle still to break (2 of 3 listed): main/ui/frmControlPanel main/ui/frmStepSite")

# A known cycle may not grow: a listed cycle missing one of the members fails.
run_check(check-layers-cycles.cmake "${FIXTURES}/cycles" result output "-DKNOWN_FOLDER_CYCLES=main/site main/data"
          "-DKNOWN_UI_CYCLES=main/ui/frmStepSite main/ui/frmTheMainForm")
expect_failure("cycle check" "${result}" "${output}")
expect_reported("cycle check" "${output}" "1 include cycle(s)")

run_check(check-layers-cycles.cmake "${FIXTURES}/good" result output)
expect_success("cycle check" "${result}" "${output}")

message(STATUS "the layer and cycle checks fail on each kind of violation and pass clean trees")
