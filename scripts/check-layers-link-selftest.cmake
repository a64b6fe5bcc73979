# Proves that the build keeps the layers at link time: the two-layer fixture project builds
# when the windows layer calls down, and fails to link when the lowest layer calls up.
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
message(STATUS "a call into a higher layer fails the link; calls down link")
