# cmake -DSOURCE_DIR=<root> -P CheckLayers.cmake: fails when a file of a layer includes a header
# of a layer it may not depend on. The table below is the README's folder table; tests/ and
# bench/ may include anything and are not read. An include is named by its first folders
# ("view/panels/X.h" belongs to view); includes of other libraries and relative ones are skipped.

cmake_minimum_required(VERSION 3.25)

set(layers base rules platform platform/gtk platform/testing widgets view replay client app tools)

set(allowed_base base)
set(allowed_rules base rules)
set(allowed_platform base platform)
set(allowed_platform/gtk base platform platform/gtk)
set(allowed_platform/testing base platform platform/testing)
set(allowed_widgets base platform widgets)
set(allowed_view base platform widgets view)
set(allowed_replay base platform rules replay)
set(allowed_client base rules platform widgets view replay client)
set(allowed_app base rules platform platform/gtk widgets view replay client app)
set(allowed_tools base platform tools)
# The view takes only the card types from the rules, never an engine.
set(view_rules_headers rules/Card.h rules/CardList.h rules/CardType.h)

# The layer of a path relative to the root ("platform/gtk/GtkHost.h" -> platform/gtk), or "".
function(layer_of path out)
  set(result "")
  if(path MATCHES "^platform/(gtk|testing)/")
    set(result "platform/${CMAKE_MATCH_1}")
  elseif(path MATCHES "^([a-z]+)/")
    if(CMAKE_MATCH_1 IN_LIST layers)
      set(result "${CMAKE_MATCH_1}")
    endif()
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake needs -DSOURCE_DIR=<source root>")
endif()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/base/* ${SOURCE_DIR}/rules/* ${SOURCE_DIR}/platform/* ${SOURCE_DIR}/widgets/*
  ${SOURCE_DIR}/view/* ${SOURCE_DIR}/replay/* ${SOURCE_DIR}/client/* ${SOURCE_DIR}/app/*
  ${SOURCE_DIR}/tools/*)
list(FILTER files INCLUDE REGEX "\\.(h|hpp|cpp|cc)$")

set(violations "")
set(count 0)
foreach(file ${files})
  layer_of(${file} from)
  if(from STREQUAL "")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(header "${CMAKE_MATCH_1}")
    layer_of(${header} to)
    if(to STREQUAL "")
      continue()
    endif()
    set(ok FALSE)
    if(to IN_LIST allowed_${from})
      set(ok TRUE)
    elseif(from STREQUAL "view" AND header IN_LIST view_rules_headers)
      set(ok TRUE)
    endif()
    if(NOT ok)
      string(APPEND violations "\n  ${file} includes ${header} (${from} may use: ${allowed_${from}})")
      math(EXPR count "${count} + 1")
    endif()
  endforeach()
endforeach()

if(count GREATER 0)
  message(FATAL_ERROR "${count} include(s) outside the layer table:${violations}")
endif()
list(LENGTH files checked)
message(STATUS "layer includes: ${checked} files, all within the table")
