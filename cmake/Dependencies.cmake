# Every outside library comes from Debian's packages (scripts/packages.txt).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CURL REQUIRED)

# Physics: Bullet through pkg-config (its own CMake config has broken paths).
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# Presentation.
find_package(SDL2 CONFIG REQUIRED)
find_package(OpenGL REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
find_package(Freetype REQUIRED)
find_package(harfbuzz CONFIG REQUIRED)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
find_package(OpenAL REQUIRED)
pkg_check_modules(TOMLPP REQUIRED IMPORTED_TARGET tomlplusplus)

if(CABBIE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(CABBIE_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Navigation: Recast and Detour have no CMake or pkg-config file in Debian.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
find_library(DETOUR_TILE_CACHE_LIBRARY DetourTileCache REQUIRED)
add_library(Recast::Navigation INTERFACE IMPORTED)
target_include_directories(Recast::Navigation INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Recast::Navigation INTERFACE ${DETOUR_TILE_CACHE_LIBRARY} ${DETOUR_CROWD_LIBRARY}
                      ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
