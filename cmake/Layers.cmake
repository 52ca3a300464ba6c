# cabbie_module(NAME LAYER DEPS...) makes a static library of every .cpp in the calling
# folder and adds it to the layer's target (cabbie_engine, cabbie_packages, ...). Sources are
# globbed so that adding a component file needs no CMake edit; each subsystem folder owns its
# own CMakeLists.txt.
function(cabbie_module name layer)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(_src)
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    # A header-only subsystem (interfaces shared between modules).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  target_link_libraries(cabbie_${layer} INTERFACE ${name})
endfunction()

# cabbie_test(NAME DEPS...) makes one GoogleTest executable of every .cpp in the calling folder
# and registers its cases with ctest.
function(cabbie_test name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${T_DEPS} cabbie_testkit GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# cabbie_bench(NAME DEPS...) makes one Google Benchmark executable of the calling folder.
function(cabbie_bench name)
  cmake_parse_arguments(B "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark)
endfunction()

# Adds every direct subfolder of the calling folder that has a CMakeLists.txt.
function(cabbie_add_subfolders)
  file(GLOB _children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT _children)
  foreach(child ${_children})
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()
