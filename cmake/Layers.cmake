# A layer is a set of folders under src/. Nobody gets src/ itself as an include path: each layer
# publishes links to its own folders, so an #include against the arrows does not compile.

# Headers that only the platform may see are shadowed by ones that refuse to be included.
set(fence ${CMAKE_BINARY_DIR}/include/fence)
foreach(known SDL2/SDL.h GLES2/gl2.h GLES3/gl3.h EGL/egl.h GL/gl.h curl/curl.h)
  cmake_path(GET known PARENT_PATH folder)
  find_path(${folder}_HEADER_ROOT ${known})
  if(NOT ${folder}_HEADER_ROOT)
    continue()
  endif()
  file(GLOB headers RELATIVE ${${folder}_HEADER_ROOT} ${${folder}_HEADER_ROOT}/${folder}/*.h)
  foreach(header IN LISTS headers)
    file(CONFIGURE OUTPUT ${fence}/${header} CONTENT "#error \"Only src/platform may include ${header}\"\n")
  endforeach()
endforeach()

# add_layer(<name> FOLDERS <folder>... [USES <layer>...] [LIBRARIES <target>...] [PORTABLE])
#
# Linking <name> brings in every object file, since content finds types that no code refers to.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "PORTABLE" "" "FOLDERS;USES;LIBRARIES")
  set(includes ${CMAKE_BINARY_DIR}/include/${name})
  foreach(folder IN LISTS layer_FOLDERS)
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${includes}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${includes}/${folder} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()

  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${includes})
  target_link_libraries(${name} INTERFACE ${layer_USES})

  add_library(${name}_objects OBJECT ${sources})
  target_include_directories(${name}_objects PRIVATE ${includes} $<$<BOOL:${layer_PORTABLE}>:${fence}>)
  target_link_libraries(${name}_objects PRIVATE ${layer_USES} ${layer_LIBRARIES})
  precompile_common_headers(${name}_objects)

  # The precompiled header is listed among the objects, but is nothing to link.
  target_link_libraries(${name} INTERFACE "$<FILTER:$<TARGET_OBJECTS:${name}_objects>,EXCLUDE,[.]gch$>")
  foreach(library IN LISTS layer_LIBRARIES)
    target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
  endforeach()
endfunction()

# Precompiles the library headers that nearly every file includes, and any that are added.
function(precompile_common_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept>
    <string> <string_view> <unordered_map> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
