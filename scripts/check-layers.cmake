# Quick include check of the program's layers: every source file may include only headers of
# its own layer or the layers below it. The build holds the same order at link time (each
# layer is a shared library linked with --no-undefined, cmake/KovaLayers.cmake); this check
# runs in seconds and names the include.
#
#   cmake -DROOT=<source tree> [-DQT_WIDGETS_DIR=<QtWidgets include folder>] [-DNO_EXCEPTIONS=ON]
#         [-DHEADLESS_WITHOUT_WIDGETS=ON] -P scripts/check-layers.cmake
#
# Layers, bottom to top (cmake/KovaLayers.cmake):
#   platform/<layer>, risklib/, viewer3d/   libraries below the main program (risklib/ but
#                                           risklib/ui/ are the risk library's headless
#                                           computations, risklib/ui/ its windows)
#   main/core, main/site, main/project, main/data, main/analysis + main/results, main/model,
#   main/plot                               headless
#   main/ui (with its subfolders)           windows
#   main/app                                start-up and the wiring of windows
#
# Inside main/ui the step forms and display rules sit below the step panel, which sits below
# the main form; the lower reach the higher only through the step panel's host.
#
# Includes are read as the compiler finds them: quoted or in angle brackets, from the root or
# relative to the including file ("../ui/x.h"). The check fails on: an include of a higher
# layer; a source of main/ in a folder that belongs to no layer; a Qt Widgets header, or a
# widget header of platform/forms, in a headless layer; an include of main/ from risklib/,
# viewer3d/ or platform/; an include of a higher window inside main/ui; an include of the
# risk library's windows (risklib/ui/) from anything below main/ui but those windows
# themselves; a Qt Widgets header or a widget header of platform/forms in the risk library's
# computations. Known violations still to remove are listed below: they are reported but do
# not fail the check.
#
# Headless layers still show message boxes, common dialogs and help, and print through Qt
# Print Support: their includes of those forms headers (KOVA_FORMS_PENDING_IN_HEADLESS) are
# listed but pass until HEADLESS_WITHOUT_WIDGETS (the build option
# KOVA_HEADLESS_WITHOUT_WIDGETS) is on.
cmake_minimum_required(VERSION 3.20)
include("${CMAKE_CURRENT_LIST_DIR}/check-layers-includes.cmake")

# Known violations, as "<file> -> <include as written>". Each names work still to do.
set(known_violations "")
if(NO_EXCEPTIONS)
  set(known_violations "")
endif()

# Pairs of (files, headers they must not include) inside main/ui.
set(ui_tiers
    "^main/ui/(StepForm|StepForms|StepFormsFill|StepFormSupport|StepDisplay|colStepForms|frmStep[A-Za-z]*)\\.(h|cpp)$"
    "^main/ui/(mainwindow/)?(frmControlPanel|frmTheMainForm)\\.h$"
    "^main/ui/(mainwindow/)?frmControlPanel[A-Za-z]*\\.(h|cpp)$"
    "^main/ui/(mainwindow/)?frmTheMainForm\\.h$")

list(LENGTH KOVA_MAIN_LAYERS layer_count)
list(LENGTH KOVA_WIDGET_LAYERS widget_layer_count)
math(EXPR highest_headless "${layer_count} - ${widget_layer_count}")

# The names a Qt Widgets header can be included by: every file of the QtWidgets include
# folder when the build gives it, else the common ones.
set(widget_headers QtWidgets)
if(QT_WIDGETS_DIR AND IS_DIRECTORY "${QT_WIDGETS_DIR}")
  file(GLOB qt_files RELATIVE "${QT_WIDGETS_DIR}" "${QT_WIDGETS_DIR}/*")
  list(APPEND widget_headers ${qt_files})
else()
  list(APPEND widget_headers QWidget QApplication QLabel QDialog QMessageBox QMainWindow QProgressBar
       QPushButton QComboBox QLineEdit QListWidget QTableWidget QTableView QCheckBox QRadioButton
       QGroupBox QMdiArea QMdiSubWindow QTextEdit QPlainTextEdit QToolBar QToolButton QMenu QMenuBar
       QAction QVBoxLayout QHBoxLayout QGridLayout QFormLayout QHeaderView QAbstractButton QFrame
       QFileDialog QInputDialog QSplashScreen QSpinBox QDoubleSpinBox QScrollArea QTabWidget
       QStatusBar QTreeWidget QDialogButtonBox QSlider)
endif()

# What is wrong with a headless file including PATH (written as WRITTEN) as a widget
# header; empty when nothing. Sets PENDING when it is a pending widget header of platform/forms
# instead, unless STRICT (the risk library's computations have none pending).
function(widget_include_problem written path strict out_problem out_pending)
  set(problem "")
  set(pending FALSE)
  string(REGEX REPLACE "^QtWidgets/" "" bare "${path}")
  if(written MATCHES "^<" AND (path MATCHES "^QtWidgets(/|$)" OR bare IN_LIST widget_headers))
    set(problem "Qt Widgets header in a headless layer")
  elseif(path MATCHES "^platform/forms/([^/]+)\\.h$" AND NOT CMAKE_MATCH_1 IN_LIST KOVA_FORMS_HEADLESS)
    if(CMAKE_MATCH_1 IN_LIST KOVA_FORMS_PENDING_IN_HEADLESS AND NOT HEADLESS_WITHOUT_WIDGETS AND NOT strict)
      set(pending TRUE)
    else()
      set(problem "a widget header of platform/forms in a headless layer")
    endif()
  endif()
  set(${out_problem} "${problem}" PARENT_SCOPE)
  set(${out_pending} ${pending} PARENT_SCOPE)
endfunction()

# What is wrong with FILE (of LEVEL) including PATH (written as WRITTEN); empty when nothing.
# Sets PENDING when it is a pending widget header of a headless layer instead.
function(include_problem file level written path out_problem out_pending)
  set(problem "")
  set(pending FALSE)
  kova_layer_of("${path}" to_layer to_level)
  set(risk_computations FALSE)
  if(file MATCHES "^risklib/" AND NOT file MATCHES "^risklib/ui/")
    set(risk_computations TRUE)
  endif()
  if(path MATCHES "^risklib/ui/" AND NOT file MATCHES "^risklib/ui/" AND level LESS_EQUAL highest_headless)
    set(problem "includes a window of the risk library")
  elseif(level EQUAL 0)
    if(to_level GREATER 0 OR to_level EQUAL -1)
      set(problem "a library below the main program includes it")
    elseif(risk_computations)
      widget_include_problem("${written}" "${path}" TRUE problem pending)
    endif()
  elseif(to_level GREATER level)
    set(problem "includes a higher layer: ${to_layer}")
  elseif(to_level EQUAL -1)
    set(problem "includes a folder of main/ in no layer")
  elseif(level LESS_EQUAL highest_headless)
    widget_include_problem("${written}" "${path}" FALSE problem pending)
  elseif(file MATCHES "^main/ui/" AND path MATCHES "^main/ui/")
    set(tiers ${ui_tiers})
    while(tiers)
      list(POP_FRONT tiers lower higher)
      if(file MATCHES "${lower}" AND path MATCHES "${higher}")
        set(problem "a step form or the step panel includes a window above it")
      endif()
    endwhile()
  endif()
  set(${out_problem} "${problem}" PARENT_SCOPE)
  set(${out_pending} ${pending} PARENT_SCOPE)
endfunction()

set(failures "")
set(known_seen "")
set(pending_uses "")

kova_layer_sources("${ROOT}" sources)
foreach(file IN LISTS sources)
  kova_layer_of("${file}" from_layer from_level)
  if(from_level EQUAL -1)
    list(APPEND failures "${file}  (a folder of main/ in no layer of cmake/KovaLayers.cmake)")
    continue()
  endif()
  kova_file_includes("${ROOT}" "${file}" written paths)
  foreach(shown path IN ZIP_LISTS written paths)
    include_problem("${file}" ${from_level} "${shown}" "${path}" problem pending)
    set(entry "${file} -> ${shown}")
    if(pending)
      list(APPEND pending_uses "${entry}")
    elseif(problem)
      if(entry IN_LIST known_violations)
        list(APPEND known_seen "${entry}")
      else()
        list(APPEND failures "${entry}  (${problem})")
      endif()
    endif()
  endforeach()
endforeach()

foreach(entry IN LISTS known_violations)
  if(NOT entry IN_LIST known_seen)
    message(STATUS "known violation no longer present, remove it from the list: ${entry}")
  endif()
endforeach()
list(LENGTH known_seen known_count)
if(known_count GREATER 0)
  message(STATUS "${known_count} known violations still to remove")
endif()

foreach(entry IN LISTS pending_uses)
  message(STATUS "still needs widgets: ${entry}")
endforeach()
list(LENGTH pending_uses pending_count)
if(pending_count GREATER 0)
  message(STATUS "${pending_count} includes of message boxes, dialogs, help or printing in headless "
                 "layers still to remove (they fail with -DHEADLESS_WITHOUT_WIDGETS=ON)")
endif()

if(failures)
  list(LENGTH failures count)
  foreach(failure IN LISTS failures)
    message(STATUS "layer violation: ${failure}")
  endforeach()
  message(FATAL_ERROR "${count} include(s) break the layers")
endif()
message(STATUS "layers: every include looks down")
