# cmake -DWORK=<empty folder> -P check_rules.cmake: the check itself, on a small tree written here.
# Each case is a file, the header it includes, and whether the rules let it.
include(${CMAKE_CURRENT_LIST_DIR}/include_rules.cmake)
set(cases
  "engine/clip.h|engine/drawing.h|allowed"
  "engine/clip.cpp|shell/root_clip.h|breach"          # the engine knows no layer above it
  "platform/services.h|engine/clip.h|allowed"
  "platform/records/store.cpp|sound/bank.h|breach"
  "assets/drawing_kit/shapes.cpp|engine/drawing.h|allowed"
  "assets/drawing_kit/shapes.cpp|letters/drawings/pictures.h|breach"
  "sound/bank.cpp|shell/root_clip.h|breach"
  "shell/root_clip.cpp|assets/drawing_kit/shapes.h|allowed"
  "letters/board.cpp|shell/root_clip.h|allowed"
  "letters/board.cpp|cards/card_table.h|breach"       # no activity includes another
  "spelling/board.cpp|spelling/words/word_clip.h|allowed"
  "spelling/words/word_clip.cpp|spelling/board.h|breach"
  "spelling/words/word_clip.cpp|shell/root_clip.h|breach"
  "app/desktop/renderer.cpp|platform/desktop/audio.h|allowed"
  "app/desktop/renderer.cpp|app/app_library.h|breach"
  "app/desktop/renderer.cpp|shell/root_clip.h|breach"
  "app/main.cpp|app/desktop/renderer.h|allowed"
  "tools/session/session.cpp|app/app_library.h|breach"
  "tools/scenario/main.cpp|app/app_library.h|allowed"
  "tests/engine/tick_test.cpp|tests/support/harness.h|allowed"
  "bench/tick_bench.cpp|tests/engine/fixture.h|breach"
  "cards/board.cpp|card_table.h|unnamed"              # a header named from its own folder
)

file(REMOVE_RECURSE "${WORK}")
set(expected)
set(n 0)
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 header)
  list(GET parts 2 verdict)
  # One tree per case, so that each breach is the case's own.
  math(EXPR n "${n} + 1")
  set(root "${WORK}/${n}")
  file(WRITE "${root}/${file}" "#include \"${header}\"\n#include <vector>\n")
  if(NOT verdict STREQUAL "unnamed")
    file(WRITE "${root}/${header}" "#pragma once\n")
  endif()
  qv_check_includes("${root}" breaches)
  list(LENGTH breaches found)
  if(verdict STREQUAL "allowed" AND found GREATER 0)
    list(APPEND failures "${file} including ${header} was refused: ${breaches}")
  elseif(NOT verdict STREQUAL "allowed" AND NOT breaches MATCHES "^${file}: ")
    list(APPEND failures "${file} including ${header} went through (${verdict} expected)")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The include check is wrong:\n  ${text}")
endif()
