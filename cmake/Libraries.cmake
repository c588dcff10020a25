# Everything here is a Debian 12 package from tools/packages.txt.

find_package(PkgConfig REQUIRED)
foreach(module fmt yaml-cpp libzip tinygltf imgui freetype2 harfbuzz fontconfig icu-uc libcrypto libcurl
               sdl2 sndfile SDL2_image libpng libjpeg libwebp glesv2 cpp-httplib)
  pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
endforeach()
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)

# What the runtime's own headers need.
add_library(basics INTERFACE)
target_compile_definitions(basics INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(basics INTERFACE PkgConfig::fmt Threads::Threads)
