# Proves that the build keeps the layers at link time: the two-layer fixture project builds
# when the windows layer calls down, and fails to link when the lowest layer calls up; and
# that its configure check refuses the risk library's computations once they link a library
# that brings Qt Widgets, and a headless layer once it links the risk library's windows.
#
#   cmake -DSOURCE=<source root> -DFIXTURE=<tests/fixtures/layers/link> -DWORK=<scratch folder>
#         -DGENERATOR=<generator> -DCXX=<compiler> -P scripts/check-layers-link-selftest.cmake
cmake_minimum_required(VERSION 3.25)

# Configures and builds the fixture in WORK/NAME with the definitions in ARGN.
function(build_fixture name out_result out_output)
  file(REMOVE_RECURSE "${WORK}/${name}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${FIXTURE}" -B "${WORK}/${name}" -G "${GENERATOR}"
                          -DCMAKE_CXX_COMPILER=${CXX} -DKOVA_SOURCE_DIR=${SOURCE} ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the link fixture did not configure:\n${output}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}/${name}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

build_fixture(down result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "layers that only call down did not build:\n${output}")
endif()

build_fixture(up result output -DPLANT_UPWARD_CALL=ON)
if(result EQUAL 0)
  message(FATAL_ERROR "the lowest layer linked with a call into the layer above it:\n${output}")
endif()
if(NOT output MATCHES "undefined (reference to|symbol:) `?WindowCount\\(\\)")
  message(FATAL_ERROR "the build failed, but not on the upward call:\n${output}")
endif()
# The configure check: the risk computations linking a window library, and a headless layer
# linking the risk windows, each fail the configure and name the link.
set(plants PLANT_WIDGETS_IN_RISK_COMPUTATIONS PLANT_RISK_WINDOWS_IN_HEADLESS)
set(chains "a headless library links Qt Widgets: PLOVAv41 -> forms -> Qt6::Widgets"
           "a headless layer links Qt Widgets: main_core -> PLOVAv41Windows -> Qt6::Widgets")
foreach(plant chain IN ZIP_LISTS plants chains)
  file(REMOVE_RECURSE "${WORK}/${plant}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${FIXTURE}" -B "${WORK}/${plant}" -G "${GENERATOR}"
                          -DCMAKE_CXX_COMPILER=${CXX} -DKOVA_SOURCE_DIR=${SOURCE} -D${plant}=ON
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    message(FATAL_ERROR "${plant}: configured with a link that brings Qt Widgets:\n${output}")
  endif()
  # CMake wraps the message's lines.
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
  string(FIND "${flat}" "${chain}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${plant}: the configure failed, but not with \"${chain}\":\n${output}")
  endif()
endforeach()
message(STATUS "a call into a higher layer fails the link; calls down link; neither the risk computations "
               "nor a headless layer may link Qt Widgets")
