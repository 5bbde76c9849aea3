# morvelt_library(<name> SOURCES ... [DEPS ...]): one static library per layer folder.
# Headers are included by folder: #include "rules/CardList.h".
function(morvelt_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# morvelt_test(<name> SOURCES ... [DEPS ...]): one GoogleTest binary per folder, each test
# registered with CTest. Tests find their fixtures through MORVELT_SOURCE_DIR and the built
# resource folder through MORVELT_RESOURCE_DIR.
function(morvelt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    MORVELT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    MORVELT_RESOURCE_DIR="${MORVELT_RESOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# morvelt_folder_sources(<out> <dir>...): every .cpp of the given folders (relative to the
# current one) into <out>, looked at again when a folder gains or loses a file.
function(morvelt_folder_sources out)
  set(sources)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# morvelt_layer(<name> DIRS <dir>... [DEPS ...]): a layer library from every .cpp of the given
# folders (relative to the current one). A layer without sources is a broken checkout and fails
# the configure step.
function(morvelt_layer name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  morvelt_folder_sources(sources ${ARG_DIRS})
  if(NOT sources)
    message(FATAL_ERROR "${name}: no sources in ${CMAKE_CURRENT_SOURCE_DIR} (${ARG_DIRS})")
  endif()
  morvelt_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
endfunction()

# morvelt_layer_test(<name> DIRS <dir>... [DEPS ...]): the test binary of a layer, from every
# .cpp of the given folders.
function(morvelt_layer_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  morvelt_folder_sources(sources ${ARG_DIRS})
  if(sources)
    morvelt_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  endif()
endfunction()

# morvelt_display_test(<name> TEST <test> SOURCES ... [DEPS ...] [DEFINES ...]): a GoogleTest
# binary that needs an X display, registered as the one CTest test <test> run under a virtual
# display (xvfb-run), outside gtest discovery, which would run the binary without a display. It
# links X11 and XTest (to read the screen back and to send input) and builds the pictures and
# asset files first.
function(morvelt_display_test name)
  cmake_parse_arguments(ARG "" "TEST" "SOURCES;DEPS;DEFINES" ${ARGN})
  pkg_check_modules(MORVELT_X11 REQUIRED IMPORTED_TARGET x11 xtst)
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    MORVELT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    MORVELT_RESOURCE_DIR="${MORVELT_RESOURCE_DIR}"
    ${ARG_DEFINES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} PkgConfig::MORVELT_X11 GTest::gtest GTest::gtest_main)
  foreach(assets morvelt_pictures morvelt_asset_files)
    if(TARGET ${assets})
      add_dependencies(${name} ${assets})
    endif()
  endforeach()
  find_program(XVFB_RUN xvfb-run REQUIRED)
  add_test(NAME ${ARG_TEST}
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
  set_tests_properties(${ARG_TEST} PROPERTIES TIMEOUT 120)
endfunction()
