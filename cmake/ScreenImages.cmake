# Writes the table of each screen's images and of the screens it opens, read from the
# screens' sources, for qe::setScreenImages (the engine decodes a screen's images while
# the screen before it is up). A screen is a source file that registers it with
# `ScreenRegistry::getInstance().add(screen::kName, ...)`, together with the sources of
# the game's own headers it includes (app/, games/, economy/), transitively; its images are
# the "*.png" names those files spell out, the screens it opens the other `screen::k...`
# they name.
#   cmake -DSOURCE_ROOT=... -DOUTPUT=... -P cmake/ScreenImages.cmake
cmake_policy(VERSION 3.25)
file(GLOB_RECURSE sources ${SOURCE_ROOT}/app/*.cpp ${SOURCE_ROOT}/games/*.cpp
     ${SOURCE_ROOT}/economy/*.cpp)
list(SORT sources)
set(rows "")
foreach(source IN LISTS sources)
  file(READ ${source} text)
  string(REGEX MATCHALL "ScreenRegistry::getInstance\\(\\)\\.add\\(screen::k[A-Za-z0-9]+" adds "${text}")
  if(NOT adds)
    continue()
  endif()
  set(images "")
  set(named "")
  set(pending ${source})
  set(seen ${source})
  while(pending)
    list(POP_FRONT pending file)
    file(READ ${file} body)
    string(REGEX MATCHALL "\"[A-Za-z0-9_.-]+\\.png\"" found "${body}")
    list(APPEND images ${found})
    string(REGEX MATCHALL "screen::k[A-Za-z0-9]+" found "${body}")
    list(APPEND named ${found})
    string(REGEX MATCHALL "#include \"(app|games|economy)/[A-Za-z0-9_/]+\\.h\"" includes "${body}")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "#include \"(.*)\\.h\"" "${SOURCE_ROOT}/\\1" stem "${include}")
      foreach(next ${stem}.h ${stem}.cpp)
        if(EXISTS ${next} AND NOT next IN_LIST seen)
          list(APPEND seen ${next})
          list(APPEND pending ${next})
        endif()
      endforeach()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES images)
  list(JOIN images ", " imageList)
  list(REMOVE_DUPLICATES named)
  foreach(add IN LISTS adds)
    string(REGEX REPLACE ".*\\(screen::" "screen::" own "${add}")
    set(opens ${named})
    list(REMOVE_ITEM opens ${own})
    list(JOIN opens ", " openList)
    string(APPEND rows "        {${own}, {${imageList}}, {${openList}}},\n")
  endforeach()
endforeach()
set(content "// Made by cmake/ScreenImages.cmake from the screens' sources at build time.
#include \"app/ScreenImages.h\"

#include \"kit/ScreenNames.h\"

namespace qm {

std::vector<qe::ScreenImages> screenImagesFromSources() {
    return {
${rows}    };
}

}  // namespace qm
")
# Rewritten only when it changes, so an unrelated edit rebuilds nothing.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT "${old}" STREQUAL "${content}")
  file(WRITE ${OUTPUT} "${content}")
endif()
