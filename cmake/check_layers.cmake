# Fails when a file of app/ includes a file of a higher layer, or a widget
# header from a layer that must not know about widgets.
#   cmake -DNUVELA_SOURCE_DIR=<repo> -DNUVELA_QTWIDGETS_DIR=<QtWidgets include dir>
#         -P cmake/check_layers.cmake
# Layers, lowest first (a file may include its own layer and those below):
#   core < platform < models < services < theme < widgets < sayfalar
#   < modules/ortak < the other modules < routes < app/ itself and embedding
#   (the entry point the host calls)
# Inside a module, lowest first: models (data) < services < controllers
#   < bindings < views (presentation) < the module's own files (its routes).
#   This holds across modules too: a controller includes no view of any module.
# Role modules stand side by side: a file of modules/<role>/ (the education
#   plan module bep likewise) includes only its own module, modules/ortak and
#   the layers below; what several roles use lives in modules/ortak. Only
#   routes and app/ itself name every module. sayfalar (role-independent
#   features) include no module.
# No widget header (QtWidgets) below the views: core, models, services, and
# a module's models, services and controllers.
# Both "quoted" and <angle> includes are read.
cmake_minimum_required(VERSION 3.25)

set(app "${NUVELA_SOURCE_DIR}/app")
if(NOT IS_DIRECTORY "${NUVELA_QTWIDGETS_DIR}" OR NOT EXISTS "${NUVELA_QTWIDGETS_DIR}/QWidget")
  message(FATAL_ERROR "check_layers: NUVELA_QTWIDGETS_DIR must name Qt's QtWidgets include folder")
endif()

# The module a file of app/modules/ belongs to ("danisman"), else empty.
function(module_of relative out)
  set(module "")
  if(relative MATCHES "^modules/([^/]+)/")
    set(module "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${module}" PARENT_SCOPE)
endfunction()

function(layer_of relative out_rank out_name out_inner)
  string(REGEX MATCH "^[^/]+" top "${relative}")
  set(rank 10)
  set(inner -1)
  if(top STREQUAL "core")
    set(rank 0)
  elseif(top STREQUAL "platform")
    set(rank 1)
  elseif(top STREQUAL "models")
    set(rank 2)
  elseif(top STREQUAL "services")
    set(rank 3)
  elseif(top STREQUAL "theme")
    set(rank 4)
  elseif(top STREQUAL "widgets")
    set(rank 5)
  elseif(top STREQUAL "sayfalar")
    set(rank 6)
  elseif(top STREQUAL "modules")
    if(relative MATCHES "^modules/ortak/")
      set(rank 7)
      set(top "modules/ortak")
    else()
      set(rank 8)
      set(top "modules")
    endif()
    string(REGEX REPLACE "^modules/[^/]+/?" "" rest "${relative}")
    string(REGEX MATCH "^[^/]+/" part "${rest}")
    if(rest MATCHES "^core/bindings/")
      set(inner 3)
    elseif(rest MATCHES "^core/")
      # The education-plan module's own core: logger, navigation, routes, theme.
      set(inner -1)
    elseif(part MATCHES "^(data|models)/$")
      set(inner 0)
    elseif(part STREQUAL "services/")
      set(inner 1)
    elseif(part STREQUAL "controllers/")
      set(inner 2)
    elseif(part STREQUAL "bindings/")
      set(inner 3)
    elseif(part MATCHES "^(views|presentation)/$")
      set(inner 4)
    else()
      set(inner 5)
    endif()
    if(NOT part STREQUAL "")
      string(APPEND top "/${part}")
      string(REGEX REPLACE "/$" "" top "${top}")
    endif()
  elseif(top STREQUAL "routes")
    set(rank 9)
  endif()
  if(NOT relative MATCHES "/")
    set(top "app")
  endif()
  set(${out_rank} ${rank} PARENT_SCOPE)
  set(${out_name} "${top}" PARENT_SCOPE)
  set(${out_inner} ${inner} PARENT_SCOPE)
endfunction()

# Layers whose code knows nothing of widgets.
function(widget_free rank inner out)
  if(rank EQUAL 0 OR rank EQUAL 2 OR rank EQUAL 3 OR (rank GREATER_EQUAL 7 AND rank LESS_EQUAL 8 AND inner GREATER_EQUAL 0
                            AND inner LESS_EQUAL 2))
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE "${app}" "${app}/*.h" "${app}/*.cpp")
set(violations "")
foreach(source IN LISTS sources)
  layer_of("${source}" source_rank source_layer source_inner)
  module_of("${source}" source_module)
  widget_free(${source_rank} ${source_inner} source_widget_free)
  get_filename_component(folder "${source}" DIRECTORY)
  file(STRINGS "${app}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" included "${line}")
    if(line MATCHES "^[^\"<]*<")
      string(REGEX REPLACE "^QtWidgets/" "" header "${included}")
      if(source_widget_free AND (included STREQUAL "QtWidgets" OR EXISTS "${NUVELA_QTWIDGETS_DIR}/${header}"))
        string(APPEND violations "\n  app/${source} includes the widget header <${included}> (${source_layer} knows no widgets)")
        continue()
      endif()
    endif()
    if(folder AND EXISTS "${app}/${folder}/${included}")
      set(target "${folder}/${included}")
    elseif(EXISTS "${app}/${included}")
      set(target "${included}")
    else()
      continue()
    endif()
    cmake_path(NORMAL_PATH target)
    layer_of("${target}" target_rank target_layer target_inner)
    if(target_rank GREATER source_rank
       OR (source_inner GREATER_EQUAL 0 AND target_inner GREATER source_inner))
      string(APPEND violations "\n  app/${source} includes ${target} (${source_layer} is below ${target_layer})")
      continue()
    endif()
    module_of("${target}" target_module)
    if(source_rank EQUAL 8 AND target_rank EQUAL 8 AND NOT source_module STREQUAL target_module)
      string(APPEND violations "\n  app/${source} includes ${target} (modules/${source_module} and modules/${target_module} are side by side; shared parts go to modules/ortak)")
    endif()
  endforeach()
endforeach()

list(LENGTH sources count)
if(violations)
  message(FATAL_ERROR "Includes that run up the layers or across role modules:${violations}")
endif()
message(STATUS "Layers hold: ${count} files of app/ include only their own layer and those below")
