# The layers of the main program and the two parts of platform/forms, in one place for the
# build (main/CMakeLists.txt, platform/forms/CMakeLists.txt) and for the include check
# (scripts/check-layers.cmake), so that what the linker enforces and what the quick check
# reads never disagree.

# The main program's layers, bottom to top, as "<target>=<folder>[,<folder>...]". Each is
# one shared library that links the layer right below it and nothing above it; a folder
# takes its subfolders with it (main/ui/plot belongs to main/ui).
set(KOVA_MAIN_LAYERS
    "main_core=main/core"
    "main_site=main/site"
    "main_project=main/project"
    "main_data=main/data"
    "main_analysis=main/analysis,main/results"
    "main_model=main/model"
    "main_plot=main/plot"
    "main_ui=main/ui"
    "main_app=main/app")

# The layers that may use Qt Widgets (windows); every layer below them is headless.
set(KOVA_WIDGET_LAYERS main_ui main_app)

# The libraries below the main program that its headless layers link and that are headless
# themselves: the risk library's computations (its windows are PLOVAv41Windows). They never
# reach Qt Widgets, whatever KOVA_HEADLESS_WITHOUT_WIDGETS says.
set(KOVA_HEADLESS_LIBRARIES PLOVAv41)

# The headless part of platform/forms (library forms_headless, Qt Core and Gui only): the
# program folder, the drawing surface over QPainter, twips and fonts, colours, pictures,
# the clipboard, the cursor, the event pump, the registry, shell calls. Names without the
# extension; every other file of platform/forms belongs to its widget part (library forms).
set(KOVA_FORMS_HEADLESS
    AppPaths Canvas Clipboard Dib24 DoEvents FindControl FlexGridModel FontMap Hourglass ImageCanvas ImageFile
    JpegWriter OpenUrl Registry ShellAndWait SpreadGridModel Twips VbColor WavelengthColor)

# Headers of the widget part that headless layers still include while they show message
# boxes, common dialogs and help, or print through Qt Print Support (which needs Qt
# Widgets). Until KOVA_HEADLESS_WITHOUT_WIDGETS is on, the check lists these uses and the
# headless layers link the widget part; any other widget header fails the check already.
set(KOVA_FORMS_PENDING_IN_HEADLESS CommonDialog HelpViewer MsgBox PrinterCanvas)

# Our shared libraries are linked with --no-undefined, so that a call into a library they do
# not link (a layer above them) fails their link instead of finding its symbol later in the
# process. Sanitized and fuzzing builds leave it out: clang links its sanitizer runtimes into
# executables only.
set(KOVA_NO_UNDEFINED "")
if(NOT (KOVA_SANITIZE OR KOVA_FUZZ))
  set(KOVA_NO_UNDEFINED LINKER:--no-undefined)
endif()

# kova_add_layers(ROOT <source root> [EXCLUDE <regex>...])
# One shared library per layer of KOVA_MAIN_LAYERS from the sources of its folders below
# ROOT, each linking the one below it; a layer without sources is left out. Fails when a
# source below ROOT/main belongs to no layer. Sets KOVA_TOP_LAYER in the caller to the
# highest layer made.
function(kova_add_layers)
  cmake_parse_arguments(ARG "" "ROOT" "EXCLUDE" ${ARGN})
  set(claimed "")
  set(below "")
  foreach(layer IN LISTS KOVA_MAIN_LAYERS)
    string(REPLACE "=" ";" parts "${layer}")
    list(GET parts 0 target)
    list(GET parts 1 folders)
    string(REPLACE "," ";" folders "${folders}")
    set(srcs "")
    foreach(folder IN LISTS folders)
      kova_collect_sources(folder_srcs ${ARG_ROOT}/${folder} EXCLUDE ${ARG_EXCLUDE})
      list(APPEND srcs ${folder_srcs})
    endforeach()
    if(NOT srcs)
      continue()
    endif()
    list(APPEND claimed ${srcs})
    add_library(${target} SHARED ${srcs})
    target_include_directories(${target} PUBLIC ${ARG_ROOT})
    target_link_libraries(${target} PUBLIC ${below})
    target_link_options(${target} PRIVATE ${KOVA_NO_UNDEFINED})
    set(below ${target})
  endforeach()
  # A source below main/ outside every layer would silently drop out of the program.
  kova_collect_sources(all ${ARG_ROOT}/main EXCLUDE ${ARG_EXCLUDE})
  if(claimed)
    list(REMOVE_ITEM all ${claimed})
  endif()
  if(all)
    message(FATAL_ERROR "sources below main/ in no layer of cmake/KovaLayers.cmake: ${all}")
  endif()
  set(KOVA_TOP_LAYER ${below} PARENT_SCOPE)
endfunction()

# The links by which TARGET reaches Qt Widgets, as "a -> b -> Qt6::Widgets"; empty when it
# does not. The links of TARGET and of every library of this build it reaches count, private
# ones too (a shared library loads what it links privately: the risk library's windows link
# Qt Widgets privately, and a headless layer linking them would load them), and of every
# outside library what it passes on to those that link it.
function(kova_widget_chain target out)
  set(queue ${target})
  set(seen ${target})
  set(found "")
  list(LENGTH queue waiting)
  while(waiting GREATER 0 AND found STREQUAL "")
    list(POP_FRONT queue current)
    get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    if(NOT links)
      set(links "")
    endif()
    get_target_property(imported ${current} IMPORTED)
    if(NOT imported)
      get_target_property(own ${current} LINK_LIBRARIES)
      if(own)
        list(APPEND links ${own})
      endif()
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT TARGET ${link} OR link IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${link})
      string(MAKE_C_IDENTIFIER "${link}" id)
      set(parent_${id} ${current})
      if(link STREQUAL "Qt6::Widgets")
        set(found ${link})
        break()
      endif()
      list(APPEND queue ${link})
    endforeach()
    list(LENGTH queue waiting)
  endwhile()
  set(chain "")
  while(NOT found STREQUAL "")
    list(PREPEND chain ${found})
    string(MAKE_C_IDENTIFIER "${found}" id)
    set(found "${parent_${id}}")
  endwhile()
  list(JOIN chain " -> " text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Fails (with STRICT, else reports) each headless layer of the main program that reaches Qt
# Widgets; fails each of KOVA_HEADLESS_LIBRARIES that does. Runs once every target of the
# build is defined.
function(kova_check_headless_widgets strict)
  foreach(target IN LISTS KOVA_HEADLESS_LIBRARIES)
    if(TARGET ${target})
      kova_widget_chain(${target} chain)
      if(NOT chain STREQUAL "")
        message(SEND_ERROR "a headless library links Qt Widgets: ${chain}")
      endif()
    endif()
  endforeach()
  foreach(layer IN LISTS KOVA_MAIN_LAYERS)
    string(REGEX REPLACE "=.*" "" target "${layer}")
    if(NOT TARGET ${target} OR target IN_LIST KOVA_WIDGET_LAYERS)
      continue()
    endif()
    kova_widget_chain(${target} chain)
    if(chain STREQUAL "")
      continue()
    endif()
    if(strict)
      message(SEND_ERROR "a headless layer links Qt Widgets: ${chain}")
    else()
      message(STATUS "headless layer still linking Qt Widgets: ${chain}")
    endif()
  endforeach()
endfunction()
