# How the tree compiles fast, in every configuration (plain, sanitizer, fuzz).
#
# Unity builds: a target compiles its .cpp files in batches of
# NUVELA_UNITY_BATCH_SIZE, one translation unit a batch, so Qt, the JSON
# library and the coroutine headers are parsed once a batch instead of once a
# file. In the module a batch holds the files of one folder only
# (nuvela_unity_by_folder), so a new file only moves the batches of its own
# folder and needs no edit here. Names local to a file (anonymous namespaces,
# static functions) must be unique among the files of its folder.
#
# The module's sources compile in one object library per folder
# (nuvela_split_by_folder), so its moc output compiles as many small units side
# by side instead of one long unit at the end of the build.
# moc runs on the sources alone (no target here generates a header), so a
# target's moc step need not wait for the targets it links: the module's
# folders and the tests compile while the libraries below them still build.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

option(NUVELA_UNITY_BUILD "Compile the sources of each target in batches (unity build)" ON)
set(NUVELA_UNITY_BATCH_SIZE 8 CACHE STRING "Source files in one unity batch")
if(NUVELA_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${NUVELA_UNITY_BATCH_SIZE})
  # GCC takes a .cpp included by a batch for a header and then warns about
  # every coroutine frame that holds a type of the file's anonymous namespace.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(nuvela_policy INTERFACE -Wno-subobject-linkage)
  endif()
endif()

# Debug information of the RelWithDebInfo build (the default): line tables
# only, which is what backtraces, the sanitizers' reports and profilers read.
# Full information (types and variables, for stepping in a debugger) costs
# about a third of the compile time here: -DNUVELA_DEBUG_INFO=full.
set(NUVELA_DEBUG_INFO lines CACHE STRING "Debug information of RelWithDebInfo builds: lines or full")
set_property(CACHE NUVELA_DEBUG_INFO PROPERTY STRINGS lines full)
if(NUVELA_DEBUG_INFO STREQUAL "lines")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Variable tracking at assignments is GCC's costliest pass of a full -g
  # build and leaves the machine code as it is; locations in optimised code
  # come from the plain tracking pass.
  target_compile_options(nuvela_policy INTERFACE -fno-var-tracking-assignments)
endif()

# The folder of <path> whose object library it goes to: <root>/<a>/<b> for a
# file deeper than <root>/<a>/, else its own folder below <root>; empty for a
# file directly in <root> or outside it.
function(_nuvela_folder_of path root out)
  file(RELATIVE_PATH relative "${root}" "${path}")
  string(REPLACE "/" ";" pieces "${relative}")
  list(LENGTH pieces depth)
  set(folder "")
  if(NOT relative MATCHES "^\\.\\./" AND depth GREATER 1)
    if(depth GREATER 2)
      list(SUBLIST pieces 0 2 folder)
    else()
      list(SUBLIST pieces 0 1 folder)
    endif()
    string(JOIN "_" folder ${folder})
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

function(_nuvela_absolute_sources target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(result "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "^\\$<")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE)
    endif()
    list(APPEND result "${source}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# nuvela_unity_by_folder(<target>)
# Batches the .cpp files of <target> per folder: a batch holds files of one
# folder only.
function(nuvela_unity_by_folder target)
  _nuvela_absolute_sources(${target} sources)
  set_property(TARGET ${target} PROPERTY UNITY_BUILD_MODE GROUP)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(folder "${source}" DIRECTORY)
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${folder}")
    string(MAKE_C_IDENTIFIER "${folder}" folder)
    if(NOT DEFINED count_${folder})
      set(count_${folder} 0)
    endif()
    math(EXPR batch "${count_${folder}} / ${NUVELA_UNITY_BATCH_SIZE}")
    math(EXPR count_${folder} "${count_${folder}} + 1")
    set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${folder}_${batch}")
  endforeach()
endfunction()

# nuvela_split_by_folder(<target> <root>)
# Moves the sources of <target> in a folder of _nuvela_folder_of() into an
# object library <target>_<folder>, linked into <target>, with the target's
# link libraries, compile settings and precompiled header. Sources directly in
# <root> stay. Call it after every folder has added its sources.
function(nuvela_split_by_folder target root)
  _nuvela_absolute_sources(${target} sources)
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(pch_from ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  set(kept "")
  set(parts "")
  foreach(source IN LISTS sources)
    set(folder "")
    if(NOT source MATCHES "^\\$<")
      _nuvela_folder_of("${source}" "${root}" folder)
    endif()
    if(NOT folder)
      list(APPEND kept "${source}")
      continue()
    endif()
    set(part ${target}_${folder})
    list(APPEND parts ${part})
    list(APPEND sources_${part} "${source}")
  endforeach()
  list(REMOVE_DUPLICATES parts)
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
  foreach(part IN LISTS parts)
    add_library(${part} OBJECT ${sources_${part}})
    target_link_libraries(${part} PRIVATE ${links})
    target_include_directories(${part} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${part} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    target_compile_options(${part} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>)
    if(pch_from)
      target_precompile_headers(${part} REUSE_FROM ${pch_from})
    endif()
    nuvela_unity_by_folder(${part})
    target_link_libraries(${target} PRIVATE ${part})
  endforeach()
endfunction()

# Static libraries are thin archives: they name their objects instead of
# holding a second copy of them.
set(CMAKE_C_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_C_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
