# The module graph check in script mode:
#   cmake -DROOT=<tree> [-DDOC=<page>] [-DWRITE_DOC=ON] -P cmake/CheckLayers.cmake
# Fails on a wrong-way include or a module cycle (see ModuleGraph.cmake). With DOC, also fails
# when the page's module graph section differs from the tree's graph; WRITE_DOC rewrites it.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/ModuleGraph.cmake")
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> [-DDOC=<page>] [-DWRITE_DOC=ON] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
cabbie_check_module_graph("${ROOT}")
if(DOC)
  cabbie_module_graph_doc("${DOC}" "${WRITE_DOC}" _fresh)
  if(NOT _fresh)
    cabbie_module_graph_text(_graph)
    string(REPLACE "\n" "\n  " _graph "  ${_graph}")
    message(FATAL_ERROR "The module graph in ${DOC} is stale. It should read:\n${_graph}\n"
                        "Refresh it with:\n  cmake -DROOT=${ROOT} -DDOC=${DOC} -DWRITE_DOC=ON -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
endif()
message(STATUS "module graph ok")
