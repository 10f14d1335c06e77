# Each layer sees only the folders of the layers below it: its include root is a folder
# of links made here, one per source folder it may include, instead of the whole tree.
# So `#include "app/..."` in the engine, or a game header in kit/, does not compile.
#
#   qm_include_root(TARGET DIR...)   DIR relative to the source root, e.g. engine or
#                                    platform/sdl; the target's users see it too.
function(qm_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  foreach(dir IN LISTS ARGN)
    get_filename_component(parent ${root}/${dir} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${root}/${dir})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Layers below the hosts never talk to SDL: these stand-in headers stop any SDL include
# with an error that says so (the real headers are seen by platform/ alone).
function(qm_forbid_sdl target)
  target_include_directories(${target} BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/cmake/poison)
endfunction()
