# Proves on the build itself that the headless layers cannot reach the risk library's windows:
# a source linked as main/model is (the targets layers_planted_model_risk_*, tests/CMakeLists.txt)
# links when it calls the library's computations and makes its objects through their
# factories, and fails to link when it calls into the library's windows.
#
#   cmake -DBUILD=<build folder> -P scripts/check-layers-planted-risk-window.cmake
cmake_minimum_required(VERSION 3.20)

# Builds TARGET in BUILD; sets its exit code and output.
function(build_target target out_result out_output)
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD}" --target ${target}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

build_target(layers_planted_model_risk_computation result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "main/model's link refused the risk library's computations:\n${output}")
endif()

build_target(layers_planted_model_risk_window result output)
if(result EQUAL 0)
  message(FATAL_ERROR "a source linked as main/model is linked with calls into the risk library's windows:\n${output}")
endif()
foreach(symbol "plova::InstallLibraryWindows\\(\\)" "MakeWindow<MARSSIM>\\(\\)")
  if(NOT output MATCHES "undefined (reference to|symbol:) `?[^\n]*${symbol}")
    message(FATAL_ERROR "the planted calls did not fail on ${symbol}:\n${output}")
  endif()
endforeach()
message(STATUS "main/model links the risk library's computations and no window of it")
