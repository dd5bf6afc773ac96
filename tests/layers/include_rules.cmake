# The layer rules, and the check of every #include against them.

include(${CMAKE_CURRENT_LIST_DIR}/sources.cmake)

# Each rule is a folder and the folders its files may include besides their own (a folder's own
# subfolders count as its own). A file follows the rule of the longest folder that holds it; a
# header is named from the source root. Lowest layers first:
set(qv_layer_rules
  "engine:"
  "data:"
  "platform:engine"
  "assets:engine data"
  "sound:assets engine data platform"
  "shell:sound assets engine data platform"
  # The activities: each stands on the shell and below, never on another activity. The spelling game
  # holds its word clips; the word clips know nothing of the game.
  "letters:shell sound assets engine data platform"
  "spelling:shell sound assets engine data platform"
  "spelling/words:sound assets engine data platform"
  "writing:shell sound assets engine data platform"
  "balloons:shell sound assets engine data platform"
  "animals:shell sound assets engine data platform"
  "cards:shell sound assets engine data platform"
  # The app picks the implementations and gathers every activity; its desktop pieces know no clip.
  "app:letters spelling writing balloons animals cards shell sound assets engine data platform"
  "app/desktop:assets engine data platform"
  "tools:app letters spelling writing balloons animals cards shell sound assets engine data platform"
  "tools/session:engine data platform"
  "tests:app letters spelling writing balloons animals cards shell sound assets engine data platform tools"
  # The desktop benchmark starts the real app with the end-to-end tests' driver.
  "bench:app letters spelling writing balloons animals cards shell sound assets engine data platform tools tests/app/driver"
)

# The folders the rules speak of, longest first, so that the first holding a file is its rule.
function(qv_rule_folders out)
  set(folders)
  foreach(rule ${qv_layer_rules})
    string(REGEX REPLACE ":.*" "" folder "${rule}")
    list(APPEND folders "${folder}")
  endforeach()
  list(SORT folders COMPARE STRING ORDER DESCENDING) # "a/b" sorts before "a"
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

function(qv_rule_of file out_folder out_allowed)
  qv_rule_folders(folders)
  foreach(folder ${folders})
    string(FIND "${file}" "${folder}/" at)
    if(at EQUAL 0)
      foreach(rule ${qv_layer_rules})
        if(rule MATCHES "^${folder}:(.*)$")
          string(REPLACE " " ";" allowed "${CMAKE_MATCH_1}")
          set(${out_folder} "${folder}" PARENT_SCOPE)
          set(${out_allowed} ${allowed} PARENT_SCOPE)
          return()
        endif()
      endforeach()
    endif()
  endforeach()
  set(${out_folder} "" PARENT_SCOPE)
  set(${out_allowed} "" PARENT_SCOPE)
endfunction()

# Every breach in the sources under `root` (paths relative to it), one line each:
# "<file>: <what is wrong>".
function(qv_check_includes root out)
  qv_rule_folders(folders)
  qv_sources_under("${root}" "${folders}" sources)
  set(breaches)
  foreach(file ${sources})
    qv_rule_of("${file}" own allowed)
    file(STRINGS "${root}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      if(NOT EXISTS "${root}/${header}")
        list(APPEND breaches "${file}: \"${header}\" is not named from the source root")
        continue()
      endif()
      set(ok FALSE)
      foreach(folder ${own} ${allowed})
        string(FIND "${header}" "${folder}/" at)
        if(at EQUAL 0)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        list(APPEND breaches "${file}: ${own} may not include \"${header}\"")
      endif()
    endforeach()
  endforeach()
  set(${out} ${breaches} PARENT_SCOPE)
endfunction()
