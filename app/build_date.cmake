# Writes the header that holds the day of the build, touching it only when the day changed,
# so that a build on another day shows that day and a build on the same day rebuilds nothing.
string(TIMESTAMP today "%d.%m.%Y")
set(content "#pragma once\n#define KADRIS_BUILD_DATE \"${today}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" current)
endif()
if(NOT current STREQUAL content)
  file(WRITE "${OUTPUT}" "${content}")
endif()
