# Include cycle check: no two folders include each other, directly or round a longer loop,
# and no two units of main/ui (a header with its source) do. A cycle makes its members one
# piece that can be neither built nor understood apart, whatever layer each sits in.
#
#   cmake -DROOT=<source tree> [-DNO_EXCEPTIONS=ON] [-DKNOWN_FOLDER_CYCLES=<members>]
#         [-DKNOWN_UI_CYCLES=<members>] -P scripts/check-layers-cycles.cmake
#
# Folders are the parts the layout names: platform/<layer>, risklib/<part>, viewer3d/<part>,
# main/<layer> and each subfolder of a main/ layer (main/model/estimation, main/ui/plot).
# Known cycles still to break are listed below, each as its members; a cycle whose members
# all belong to one known cycle is reported but does not fail the check, so a known cycle
# may shrink or split but never grow. KNOWN_FOLDER_CYCLES and KNOWN_UI_CYCLES (one cycle,
# members separated by spaces) replace the lists.
cmake_minimum_required(VERSION 3.20)
include("${CMAKE_CURRENT_LIST_DIR}/check-layers-includes.cmake")

set(known_folder_cycles
    # The main form, the step panel and the windows of every subsystem reach each other.
    "main/ui main/ui/analysis main/ui/commandstate main/ui/data main/ui/design main/ui/model main/ui/plot \
main/ui/project main/ui/site")
set(known_ui_cycles
    # The step forms reach the main form, whose command state rules reach the step forms.
    "main/ui/StepDisplay main/ui/StepForms main/ui/colStepForms main/ui/commandstate/CommandRule \
main/ui/commandstate/MainFormTargets main/ui/commandstate/MainWindowRules main/ui/commandstate/MenuRules \
main/ui/commandstate/NamedConditions main/ui/commandstate/NoProjectRules main/ui/commandstate/StepRules \
main/ui/commandstate/ToolBarRules main/ui/data/ImportWindows main/ui/data/ProjectCreationWindows \
main/ui/data/WindowCentring main/ui/frmControlPanel main/ui/frmControlPanelSupport main/ui/frmCorrelationAutofit \
main/ui/frmDataPlotRadius main/ui/frmNewPolygonLevel main/ui/frmPageSetup main/ui/frmStepCorrelationModeling \
main/ui/frmStepEmptyFileExtents main/ui/frmStepResultsGallery main/ui/frmTheMainForm \
main/ui/modMiscellaneousCodeWindows main/ui/model/frmEditCutoff main/ui/model/frmIndicatorCutoffEditor \
main/ui/plot/StandingWindowsFit main/ui/plot/frmMap main/ui/site/frmEditLayerDesign \
main/ui/site/frmNewLayerDesign main/ui/site/frmStepSetGISLayers"
    # Interfaces whose source makes their stand-in, which includes the interface.
    "main/ui/analysis/CostLineQuery main/ui/analysis/CostLineQueryStandIn"
    "main/ui/analysis/PriorSteps main/ui/analysis/PriorStepsStandIn"
    "main/ui/data/DataManagementWindows main/ui/data/DataManagementWindowsStandIn"
    "main/ui/results/ResultsSteps main/ui/results/ResultsStepsStandIn"
    # Step sets that make each other's step forms.
    "main/ui/design/DesignSteps main/ui/design/SampleDesignSteps"
    "main/ui/model/GeostatisticsStepForms main/ui/model/GeostatisticsSteps")
if(NO_EXCEPTIONS)
  set(known_folder_cycles "")
  set(known_ui_cycles "")
endif()
if(DEFINED KNOWN_FOLDER_CYCLES)
  set(known_folder_cycles "${KNOWN_FOLDER_CYCLES}")
endif()
if(DEFINED KNOWN_UI_CYCLES)
  set(known_ui_cycles "${KNOWN_UI_CYCLES}")
endif()

# The folder a path belongs to (see above).
function(folder_of path out)
  if(path MATCHES "^(main/[^/]+/[^/]+)/")
    set(folder "${CMAKE_MATCH_1}")
  elseif(path MATCHES "^((platform|risklib|viewer3d)/[^/]+)/")
    set(folder "${CMAKE_MATCH_1}")
  else()
    get_filename_component(folder "${path}" DIRECTORY)
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# The unit of main/ui a path belongs to (the path without its extension); empty elsewhere.
function(ui_unit_of path out)
  set(unit "")
  if(path MATCHES "^(main/ui/.+)\\.(h|cpp)$")
    set(unit "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${unit}" PARENT_SCOPE)
endfunction()

# The number of NAME among the nodes of GRAPH in OUT, adding it when it is new.
macro(graph_node graph name out)
  list(FIND ${graph}_nodes "${name}" ${out})
  if(${out} EQUAL -1)
    list(LENGTH ${graph}_nodes ${out})
    list(APPEND ${graph}_nodes "${name}")
    set(${graph}_adj_${${out}} "")
  endif()
endmacro()

# Builds the graph GRAPH (nodes GRAPH_nodes, edges GRAPH_adj_<i>, an include that makes
# each edge GRAPH_why_<i>_<j>) with the node function NODE_OF.
macro(build_graph graph node_of)
  set(${graph}_nodes "")
  foreach(file IN LISTS sources)
    cmake_language(CALL ${node_of} "${file}" from)
    if(from STREQUAL "")
      continue()
    endif()
    graph_node(${graph} "${from}" a)
    foreach(shown path IN ZIP_LISTS includes_of_${file}_written includes_of_${file}_paths)
      if(NOT EXISTS "${ROOT}/${path}")
        continue()
      endif()
      cmake_language(CALL ${node_of} "${path}" to)
      if(to STREQUAL "" OR to STREQUAL from)
        continue()
      endif()
      graph_node(${graph} "${to}" b)
      if(NOT b IN_LIST ${graph}_adj_${a})
        list(APPEND ${graph}_adj_${a} ${b})
        set(${graph}_why_${a}_${b} "${file} -> ${shown}")
      endif()
    endforeach()
  endforeach()
endmacro()

# The strongly connected components of GRAPH with more than one node (Tarjan's algorithm,
# iterative), each as a list of node numbers joined by commas, in OUT.
function(cycles_of graph out)
  set(components "")
  set(counter 0)
  set(stack "")
  list(LENGTH ${graph}_nodes count)
  if(count EQUAL 0)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  math(EXPR last "${count} - 1")
  foreach(root RANGE ${last})
    if(DEFINED index_${root})
      continue()
    endif()
    set(calls ${root})
    set(index_${root} ${counter})
    set(low_${root} ${counter})
    set(next_${root} 0)
    set(on_${root} TRUE)
    list(APPEND stack ${root})
    math(EXPR counter "${counter} + 1")
    # Node lists are tested by their length: a list "0" would read as false.
    list(LENGTH calls depth)
    while(depth GREATER 0)
      list(GET calls -1 v)
      list(LENGTH ${graph}_adj_${v} degree)
      if(next_${v} LESS degree)
        list(GET ${graph}_adj_${v} ${next_${v}} w)
        math(EXPR next_${v} "${next_${v}} + 1")
        if(NOT DEFINED index_${w})
          set(index_${w} ${counter})
          set(low_${w} ${counter})
          set(next_${w} 0)
          set(on_${w} TRUE)
          list(APPEND stack ${w})
          list(APPEND calls ${w})
          list(LENGTH calls depth)
          math(EXPR counter "${counter} + 1")
        elseif(on_${w} AND index_${w} LESS low_${v})
          set(low_${v} ${index_${w}})
        endif()
      else()
        list(POP_BACK calls)
        list(LENGTH calls depth)
        if(depth GREATER 0)
          list(GET calls -1 parent)
          if(low_${v} LESS low_${parent})
            set(low_${parent} ${low_${v}})
          endif()
        endif()
        if(low_${v} EQUAL index_${v})
          set(component "")
          while(TRUE)
            list(POP_BACK stack w)
            set(on_${w} FALSE)
            list(APPEND component ${w})
            if(w EQUAL v)
              break()
            endif()
          endwhile()
          list(LENGTH component size)
          if(size GREATER 1)
            list(JOIN component "," joined)
            list(APPEND components "${joined}")
          endif()
        endif()
      endif()
    endwhile()
  endforeach()
  set(${out} "${components}" PARENT_SCOPE)
endfunction()

# One loop through the component MEMBERS (node numbers) of GRAPH, as the includes that make
# it, found breadth first from its first member back to it.
function(loop_in graph members out)
  list(GET members 0 start)
  set(queue ${start})
  set(seen "")
  set(found "")
  list(LENGTH queue waiting)
  while(waiting GREATER 0 AND found STREQUAL "")
    list(POP_FRONT queue v)
    foreach(w IN LISTS ${graph}_adj_${v})
      if(NOT w IN_LIST members)
        continue()
      endif()
      if(w EQUAL start)
        set(found ${v})
        break()
      endif()
      if(NOT w IN_LIST seen)
        list(APPEND seen ${w})
        set(from_${w} ${v})
        list(APPEND queue ${w})
      endif()
    endforeach()
    list(LENGTH queue waiting)
  endwhile()
  set(steps "${${graph}_why_${found}_${start}}")
  set(v ${found})
  while(NOT v EQUAL start)
    set(parent ${from_${v}})
    list(PREPEND steps "${${graph}_why_${parent}_${v}}")
    set(v ${parent})
  endwhile()
  list(JOIN steps ", " text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Reports the cycles of GRAPH against the KNOWN cycles: appends the new ones to failures.
function(report_cycles graph what known)
  cycles_of(${graph} components)
  set(failed "${failures}")
  foreach(component IN LISTS components)
    string(REPLACE "," ";" members "${component}")
    set(names "")
    foreach(m IN LISTS members)
      list(GET ${graph}_nodes ${m} name)
      list(APPEND names "${name}")
    endforeach()
    list(SORT names)
    list(LENGTH names size)
    set(within "")
    foreach(entry IN LISTS ${known})
      string(REPLACE " " ";" known_members "${entry}")
      set(outside ${names})
      list(REMOVE_ITEM outside ${known_members})
      if(NOT outside)
        list(LENGTH known_members within)
      endif()
    endforeach()
    list(JOIN names " " listed)
    if(within)
      message(STATUS "known ${what} cycle still to break (${size} of ${within} listed): ${listed}")
    else()
      loop_in(${graph} "${members}" loop)
      list(APPEND failed "${size} ${what}s include each other: ${listed}\n   for example: ${loop}")
    endif()
  endforeach()
  set(failures "${failed}" PARENT_SCOPE)
endfunction()

kova_layer_sources("${ROOT}" sources)
foreach(file IN LISTS sources)
  kova_file_includes("${ROOT}" "${file}" includes_of_${file}_written includes_of_${file}_paths)
endforeach()

set(failures "")
build_graph(folders folder_of)
report_cycles(folders folder known_folder_cycles)
build_graph(ui ui_unit_of)
report_cycles(ui "main/ui unit" known_ui_cycles)

if(failures)
  list(LENGTH failures count)
  foreach(failure IN LISTS failures)
    message(STATUS "include cycle: ${failure}")
  endforeach()
  message(FATAL_ERROR "${count} include cycle(s)")
endif()
message(STATUS "include cycles: none outside the known ones")
