# What the layer checks (check-layers.cmake, check-layers-cycles.cmake) read of the tree: the
# source files of the program and its libraries, and each file's includes resolved the way
# the compiler finds them (the include path is the source root; a quoted include looks
# beside the including file first), so that "x.h", "../ui/x.h", "main/ui/x.h" and
# <main/ui/x.h> all name the same file.

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/KovaLayers.cmake")

# The tree the checks read: ROOT, by default the one this script belongs to.
if(NOT ROOT)
  set(ROOT "${CMAKE_CURRENT_LIST_DIR}/..")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# The .h and .cpp files of the program and its libraries below ROOT, relative to ROOT.
function(kova_layer_sources root out)
  file(GLOB_RECURSE sources RELATIVE "${root}" "${root}/main/*.h" "${root}/main/*.cpp" "${root}/platform/*.h"
       "${root}/platform/*.cpp" "${root}/risklib/*.h" "${root}/risklib/*.cpp" "${root}/viewer3d/*.h"
       "${root}/viewer3d/*.cpp")
  list(SORT sources)
  set(${out} "${sources}" PARENT_SCOPE)
endfunction()

# The includes of FILE (relative to ROOT) as two lists of equal length: as written (with
# their quotes or angle brackets) and as a path from the root (a header from outside the
# tree keeps its name).
function(kova_file_includes root file out_written out_paths)
  get_filename_component(dir "${file}" DIRECTORY)
  file(STRINGS "${root}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(written "")
  set(paths "")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      list(APPEND written "\"${header}\"")
      cmake_path(SET beside NORMALIZE "${dir}/${header}")
      if(header MATCHES "^\\.\\.?/" OR EXISTS "${root}/${beside}")
        list(APPEND paths "${beside}")
      else()
        cmake_path(SET path NORMALIZE "${header}")
        list(APPEND paths "${path}")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      list(APPEND written "<${header}>")
      cmake_path(SET path NORMALIZE "${header}")
      list(APPEND paths "${path}")
    endif()
  endforeach()
  set(${out_written} "${written}" PARENT_SCOPE)
  set(${out_paths} "${paths}" PARENT_SCOPE)
endfunction()

# The layer of a path: its target (main_core ... main_app, or "library" for platform/,
# risklib/ and viewer3d/, below the main program) and its level (0 for the libraries, 1 for
# main/core and up); an empty target and level -1 for a path of main/ in no layer, level
# -2 for anything else.
function(kova_layer_of path out_layer out_level)
  set(layer "")
  set(level -2)
  if(path MATCHES "^(platform|risklib|viewer3d)/")
    set(layer library)
    set(level 0)
  elseif(path MATCHES "^main/")
    set(level -1)
    set(number 0)
    foreach(entry IN LISTS KOVA_MAIN_LAYERS)
      math(EXPR number "${number} + 1")
      string(REPLACE "=" ";" parts "${entry}")
      list(GET parts 0 target)
      list(GET parts 1 folders)
      string(REPLACE "," ";" folders "${folders}")
      foreach(folder IN LISTS folders)
        if(path MATCHES "^${folder}/")
          set(layer ${target})
          set(level ${number})
        endif()
      endforeach()
    endforeach()
  endif()
  set(${out_layer} "${layer}" PARENT_SCOPE)
  set(${out_level} "${level}" PARENT_SCOPE)
endfunction()
