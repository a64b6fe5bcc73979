# Include check of the program's layers: every source file may include only headers of its
# own layer or the layers below it.
#
#   cmake -DROOT=<source tree> [-DQT_WIDGETS_DIR=<QtWidgets include folder>] [-DNO_EXCEPTIONS=ON]
#         -P scripts/check-layers.cmake
#
# Layers, bottom to top:
#   platform/<layer>
#   main/core                      records, program-wide state, shared services; no widgets
#   main/project, main/data, main/plot, main/site, main/model, main/design, main/analysis,
#   main/results                   headless subsystems; data may include project, never the reverse
#   main/ui                        windows
#   main/app                       start-up and the wiring of windows
# risklib/ and viewer3d/ are libraries of their own, below the main program, and never include main/.
#
# Inside main/ui the step forms and display rules sit below the step panel, which sits below
# the main form; the lower reach the higher only through the step panel's host.
#
# It fails on: an include of a higher layer; two folders of one layer that include each other;
# a Qt Widgets header in a folder that must stay free of widgets; an include of main/ from
# risklib/, viewer3d/ or platform/; an include of a higher window inside main/ui. Known violations still to remove are listed below as
# exceptions: they are reported but do not fail the check.
cmake_minimum_required(VERSION 3.20)

if(NOT ROOT)
  set(ROOT "${CMAKE_CURRENT_LIST_DIR}/..")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# Folders that must not include any Qt Widgets header.
set(widget_free_folders main/core main/data main/project)

# Known violations, as "<file> -> <included header>". Each names work still to do.
set(known_violations)
if(NO_EXCEPTIONS)
  set(known_violations "")
endif()

# Pairs of (files, headers they must not include) inside main/ui.
set(ui_tiers
    "^main/ui/(StepForm|StepForms|StepFormsFill|StepFormSupport|StepDisplay|colStepForms|frmStep[A-Za-z]*)\\.(h|cpp)$"
    "^main/ui/(frmControlPanel|frmTheMainForm)\\.h$"
    "^main/ui/frmControlPanel[A-Za-z]*\\.(h|cpp)$"
    "^main/ui/frmTheMainForm\\.h$")

set(headless_folders main/project main/data main/plot main/site main/model main/design main/analysis main/results)

# The folder a path belongs to (the unit of the mutual-include rule) and its layer number.
function(layer_of path out_folder out_level)
  set(folder "")
  set(level -1)
  if(path MATCHES "^platform/([^/]+)/")
    set(folder "platform/${CMAKE_MATCH_1}")
    set(level 0)
  elseif(path MATCHES "^main/core/")
    set(folder main/core)
    set(level 1)
  elseif(path MATCHES "^main/ui/")
    set(folder main/ui)
    set(level 3)
  elseif(path MATCHES "^main/app/")
    set(folder main/app)
    set(level 4)
  elseif(path MATCHES "^(main/[^/]+)/")
    if(CMAKE_MATCH_1 IN_LIST headless_folders)
      set(folder ${CMAKE_MATCH_1})
      set(level 2)
    endif()
  elseif(path MATCHES "^(risklib|viewer3d)/")
    set(folder ${CMAKE_MATCH_1})
    set(level 0) # a library the main program links, below it; it never includes main/
  endif()
  set(${out_folder} "${folder}" PARENT_SCOPE)
  set(${out_level} "${level}" PARENT_SCOPE)
endfunction()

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

set(failures "")
set(known_seen "")
set(pairs "")

file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/main/*.h" "${ROOT}/main/*.cpp" "${ROOT}/platform/*.h"
     "${ROOT}/platform/*.cpp" "${ROOT}/risklib/*.h" "${ROOT}/risklib/*.cpp" "${ROOT}/viewer3d/*.h"
     "${ROOT}/viewer3d/*.cpp")

foreach(file IN LISTS sources)
  layer_of("${file}" from_folder from_level)
  if(from_level EQUAL -1)
    continue()
  endif()
  set(widget_free FALSE)
  foreach(free IN LISTS widget_free_folders)
    if(file MATCHES "^${free}/")
      set(widget_free TRUE)
    endif()
  endforeach()
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    set(problem "")
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      set(shown "${header}")
      layer_of("${header}" to_folder to_level)
      if(to_folder STREQUAL "main/ui" AND from_folder STREQUAL "main/ui")
        set(tiers ${ui_tiers})
        while(tiers)
          list(POP_FRONT tiers lower higher)
          if(file MATCHES "${lower}" AND header MATCHES "${higher}")
            set(problem "a step form or the step panel includes a window above it")
          endif()
        endwhile()
      endif()
      if(NOT problem AND (to_level EQUAL -1 OR to_folder STREQUAL from_folder))
        continue()
      endif()
      if(problem)
        # already found inside main/ui
      elseif(from_level EQUAL 100 OR from_level EQUAL 0)
        if(header MATCHES "^main/")
          set(problem "a library below the main program includes it")
        endif()
      elseif(to_level GREATER from_level)
        set(problem "includes a higher layer")
      elseif(from_folder STREQUAL "main/project" AND to_folder STREQUAL "main/data")
        set(problem "project code includes data code")
      elseif(to_level EQUAL from_level)
        list(APPEND pairs "${from_folder}>${to_folder}")
        string(MAKE_C_IDENTIFIER "example ${from_folder} ${to_folder}" key)
        set(${key} "${file} -> ${header}")
      endif()
    elseif(widget_free AND line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      set(shown "<${header}>")
      string(REGEX REPLACE "^QtWidgets/" "" bare "${header}")
      if(header MATCHES "^QtWidgets(/|$)" OR bare IN_LIST widget_headers)
        set(problem "Qt Widgets header in a folder without widgets")
      endif()
    endif()
    if(problem)
      set(entry "${file} -> ${shown}")
      if(entry IN_LIST known_violations)
        list(APPEND known_seen "${entry}")
      else()
        list(APPEND failures "${entry}  (${problem})")
      endif()
    endif()
  endforeach()
endforeach()

# Two folders of one layer that include each other.
list(REMOVE_DUPLICATES pairs)
foreach(pair IN LISTS pairs)
  string(REPLACE ">" ";" ends "${pair}")
  list(GET ends 0 a)
  list(GET ends 1 b)
  if("${b}>${a}" IN_LIST pairs AND a STRLESS b)
    string(MAKE_C_IDENTIFIER "example ${a} ${b}" there)
    string(MAKE_C_IDENTIFIER "example ${b} ${a}" back)
    list(APPEND failures "${a} and ${b} include each other: ${${there}} and ${${back}}")
  endif()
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

if(failures)
  list(LENGTH failures count)
  foreach(failure IN LISTS failures)
    message(STATUS "layer violation: ${failure}")
  endforeach()
  message(FATAL_ERROR "${count} include(s) break the layers")
endif()
message(STATUS "layers: every include looks down")
