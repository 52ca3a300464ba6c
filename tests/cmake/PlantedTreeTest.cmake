# Plants a small tree (engine/a, game/b, game/c and what the case adds) whose top-level
# CMakeLists.txt uses the build's own layer functions, configures it and, where the case needs
# it, builds it; then checks what the configure step or the build said.
#   cmake -DCASE=<name> -DCABBIE_CMAKE=<cmake dir> -DWORK=<scratch> -DGENERATOR=<g> -DCXX=<c++>
#         -P PlantedTreeTest.cmake
cmake_minimum_required(VERSION 3.25)

set(_tree "${WORK}/${CASE}/tree")
set(_build "${WORK}/${CASE}/build")
file(REMOVE_RECURSE "${WORK}/${CASE}")

function(plant path content)
  file(WRITE "${_tree}/${path}" "${content}")
endfunction()

function(fail what output)
  message(FATAL_ERROR "${CASE}: ${what}\n--- output ---\n${output}")
endfunction()

function(expect_contains output text)
  string(FIND "${output}" "${text}" _at)
  if(_at LESS 0)
    fail("expected the output to contain: ${text}" "${output}")
  endif()
endfunction()

function(expect_lacks output text)
  string(FIND "${output}" "${text}" _at)
  if(NOT _at LESS 0)
    fail("expected the output not to contain: ${text}" "${output}")
  endif()
endfunction()

# Runs the configure step; OK_OUT is ON when it succeeded, OUTPUT_OUT holds all it printed.
function(configure ok_out output_out)
  execute_process(COMMAND ${CMAKE_COMMAND} -S "${_tree}" -B "${_build}" -G "${GENERATOR}"
                          -DCMAKE_CXX_COMPILER=${CXX} -DCABBIE_CMAKE=${CABBIE_CMAKE}
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(_rc EQUAL 0)
    set(${ok_out} ON PARENT_SCOPE)
  else()
    set(${ok_out} OFF PARENT_SCOPE)
  endif()
  set(${output_out} "${_out}" PARENT_SCOPE)
endfunction()

function(build ok_out output_out)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${_build}"
                  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
  if(_rc EQUAL 0)
    set(${ok_out} ON PARENT_SCOPE)
  else()
    set(${ok_out} OFF PARENT_SCOPE)
  endif()
  set(${output_out} "${_out}" PARENT_SCOPE)
endfunction()

function(expect_configure_fails out)
  configure(_ok _out)
  if(_ok)
    fail("the configure step passed" "${_out}")
  endif()
  set(${out} "${_out}" PARENT_SCOPE)
endfunction()

function(expect_configure_passes out)
  configure(_ok _out)
  if(NOT _ok)
    fail("the configure step failed" "${_out}")
  endif()
  set(${out} "${_out}" PARENT_SCOPE)
endfunction()

# The clean tree: game/c uses game/b, which uses engine/a. No folder names its module DEPS:
# the links come from the includes alone, which the program using game/c proves.
plant(CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.25)
project(Planted LANGUAGES CXX)
include(${CABBIE_CMAKE}/Layers.cmake)
cabbie_layers_begin()
add_subdirectory(engine)
add_subdirectory(game)
cabbie_layers_end()
add_executable(uses_c main.cpp)
target_link_libraries(uses_c PRIVATE cabbie_game_c)
]=])
plant(main.cpp [=[
#include "game/c/C.h"
int main() { return GameC() == 3 ? 0 : 1; }
]=])
plant(engine/CMakeLists.txt "add_library(cabbie_engine INTERFACE)\ncabbie_add_subfolders()\n")
plant(game/CMakeLists.txt [=[
add_library(cabbie_game INTERFACE)
target_link_libraries(cabbie_game INTERFACE cabbie_engine)
cabbie_add_subfolders()
]=])
plant(engine/a/CMakeLists.txt "cabbie_module(cabbie_engine_a engine)\n")
plant(engine/a/A.h "int EngineA();\n")
plant(engine/a/A.cpp "#include \"engine/a/A.h\"\nint EngineA() { return 1; }\n")
plant(game/b/CMakeLists.txt "cabbie_module(cabbie_game_b game)\n")
plant(game/b/B.h "int GameB();\n")
plant(game/b/B.cpp "#include \"game/b/B.h\"\n#include \"engine/a/A.h\"\nint GameB() { return EngineA() + 1; }\n")
plant(game/c/CMakeLists.txt "cabbie_module(cabbie_game_c game)\n")
plant(game/c/C.h "int GameC();\n")
plant(game/c/C.cpp "#include \"game/c/C.h\"\n#include \"game/b/B.h\"\nint GameC() { return GameB() + 1; }\n")

# game/d, used by game/c, header only.
function(plant_d)
  plant(game/d/CMakeLists.txt "cabbie_module(cabbie_game_d game)\n")
  plant(game/d/D.h "#pragma once\n#include \"game/b/B.h\"\ninline int GameD() { return GameB(); }\n")
  file(APPEND "${_tree}/game/c/C.cpp" "#include \"game/d/D.h\"\n")
endfunction()

if(CASE STREQUAL "clean")
  expect_configure_passes(_out)
  expect_lacks("${_out}" "cycle")
  build(_ok _out)
  if(NOT _ok)
    fail("the clean tree did not build" "${_out}")
  endif()
  execute_process(COMMAND "${_build}/uses_c" RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    fail("the program using game/c returned ${_rc}" "")
  endif()

elseif(CASE STREQUAL "cycles")
  # b -> c -> b, and through game/d a second loop b -> c -> d -> b: both are reported.
  file(APPEND "${_tree}/game/b/B.cpp" "#include \"game/c/C.h\"\n")
  plant_d()
  expect_configure_fails(_out)
  expect_contains("${_out}" "Module cycles")
  expect_contains("${_out}" "game/b -> game/c -> game/b\n")
  expect_contains("${_out}" "game/b -> game/c -> game/d -> game/b\n")
  expect_contains("${_out}" "game/b -> game/c: game/b/B.cpp: #include \"game/c/C.h\"")
  expect_contains("${_out}" "game/c -> game/b: game/c/C.cpp: #include \"game/b/B.h\"")
  expect_contains("${_out}" "game/c -> game/d: game/c/C.cpp: #include \"game/d/D.h\"")
  expect_contains("${_out}" "game/d -> game/b: game/d/D.h: #include \"game/b/B.h\"")

elseif(CASE STREQUAL "wrong_way")
  plant(engine/a/Up.h "#pragma once\n  #  include <game/c/C.h>\n")
  expect_configure_fails(_out)
  expect_contains("${_out}" "point up the layers")
  expect_contains("${_out}" "engine/a/Up.h: #  include <game/c/C.h>   (engine/a -> game/c)")

elseif(CASE STREQUAL "hidden_call")
  # engine/a calls into game/b through its own declaration: no include shows it, and nothing
  # that links engine/a normally pulls this file in. The engine layer's link check does.
  plant(engine/a/Hidden.cpp "int GameB();\nint EngineHidden() { return GameB(); }\n")
  expect_configure_passes(_out)
  build(_ok _out)
  if(_ok)
    fail("the build passed" "${_out}")
  endif()
  expect_contains("${_out}" "cabbie_engine_link_check")
  expect_contains("${_out}" "GameB")

elseif(CASE STREQUAL "tolerated")
  file(APPEND "${_tree}/game/b/B.cpp" "#include \"game/c/C.h\"\n")
  plant(cmake/KnownModuleCycles.cmake [=[
set(CABBIE_KNOWN_MODULE_CYCLES "game/c -> game/b -> game/c" "game/b -> game/x -> game/b")
]=])
  expect_configure_passes(_out)
  expect_contains("${_out}" "tolerated")
  expect_contains("${_out}" "game/b -> game/c -> game/b\n")
  expect_contains("${_out}" "no longer found")
  expect_contains("${_out}" "game/b -> game/x -> game/b")

elseif(CASE STREQUAL "new_beside_tolerated")
  file(APPEND "${_tree}/game/b/B.cpp" "#include \"game/c/C.h\"\n")
  plant(cmake/KnownModuleCycles.cmake "set(CABBIE_KNOWN_MODULE_CYCLES \"game/b -> game/c -> game/b\")\n")
  plant_d()
  expect_configure_fails(_out)
  string(FIND "${_out}" "Module cycles (" _at)
  if(_at LESS 0)
    fail("no failing cycle reported" "${_out}")
  endif()
  string(SUBSTRING "${_out}" ${_at} -1 _failing)
  expect_contains("${_failing}" "game/b -> game/c -> game/d -> game/b\n")
  expect_lacks("${_failing}" "game/b -> game/c -> game/b\n")

elseif(CASE STREQUAL "no_library")
  plant(game/e/E.cpp "int GameE() { return 5; }\n")
  expect_configure_fails(_out)
  expect_contains("${_out}" "game/e has .cpp files but no library")

elseif(CASE STREQUAL "hand_made_library")
  # game/b makes its library itself; it is still linked by the includes of game/c.
  plant(game/b/CMakeLists.txt [=[
add_library(cabbie_game_b STATIC B.cpp)
target_include_directories(cabbie_game_b PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(cabbie_game_b PUBLIC cabbie_engine_a)
]=])
  expect_configure_passes(_out)
  build(_ok _out)
  if(NOT _ok)
    fail("the tree did not build" "${_out}")
  endif()

elseif(CASE STREQUAL "upward_link")
  plant(engine/a/CMakeLists.txt "cabbie_module(cabbie_engine_a engine DEPS cabbie_game_b)\n")
  expect_configure_fails(_out)
  expect_contains("${_out}" "cabbie_engine_a (engine/a) links cabbie_game_b (game/b), a layer above it")

elseif(CASE STREQUAL "upward_layer_link")
  file(APPEND "${_tree}/engine/CMakeLists.txt" "target_link_libraries(cabbie_engine INTERFACE cabbie_game)\n")
  expect_configure_fails(_out)
  expect_contains("${_out}" "cabbie_engine (engine) links cabbie_game (game), a layer above it")

elseif(CASE STREQUAL "stale_deps")
  plant(game/c/CMakeLists.txt "cabbie_module(cabbie_game_c game DEPS cabbie_engine_a)\n")
  expect_configure_passes(_out)
  expect_contains("${_out}" "cabbie_game_c (game/c) names cabbie_engine_a, but no file of game/c includes engine/a")

else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
message(STATUS "${CASE}: ok")
