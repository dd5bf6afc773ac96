# The names a clip is reached by that belong to one header, and the check that no other source spells
# them as a literal. A typo in a spelled-again name is a sound that never plays or a count that never
# rises; a constant of its owner the compiler checks.
#
# Each rule is the owning header and the names it alone may spell; a name may be a pattern (the banks'
# labels, by the rule of each bank). A literal is caught when it is one of these names, or a path that
# holds one ("PlayerInfoHolder/levelStage"). Comments and the tests (which state the names they expect
# on their own) are not checked.
include(${CMAKE_CURRENT_LIST_DIR}/sources.cmake)

set(qv_owned_names
  "sound/names.h:myGameSound Click newSemiComplete sfComplete BalloonPop SoundsOfWords myAnimalSounds NumberSounds allDoubleSounds mySoundsA_Z SoundsOfA_Z myCardsSound allMyWords soundSFX_Click HaHa Excellent Wonderful theBest Yes OhNO youHaveWon"
  "data/holder_fields.h:PlayerInfoHolder levelStage ZoneSelect saveSoundFX saveMusicFX soundCount spellingCount writingCount writingLowerCount writingUpperCount writingNumsCount balloonCount balloonStarCount animalCount extraGameCount myLaunch"
  # The word clip's labels that the spelling game's say-word button asks for.
  "spelling/words/word_clip.h:myRealSounds stopRealSound"
  # Letter names and sounds, pair sounds, animal calls; picture words; numbers.
  "sound/bank_tables.h:soundSFX_[A-Za-z_]+ sf[A-Z][A-Za-z]* Number[1-9]"
)
# Other files that may spell a name, and why: the same text naming a recording, or the lookups of
# the banks' labels by their rule (the labels' common beginnings).
set(qv_name_homonyms
  "Excellent:assets/recording_table.h sound/bank_tables.h"
  "soundSFX_[A-Za-z_]+:sound/bank_labels.h"
  "Number[1-9]:sound/bank_labels.h"
)
# The folders checked.
set(qv_named_folders engine data platform assets sound shell letters spelling writing balloons animals cards app tools)

# Every breach in the sources under `root` (paths relative to it), one line each:
# "<file>: "<literal>" spells <name>, which <owner> owns".
function(qv_check_names root out)
  set(names)
  foreach(rule ${qv_owned_names})
    string(REGEX REPLACE "^[^:]*:" "" owned "${rule}")
    string(REPLACE " " ";" owned "${owned}")
    list(APPEND names ${owned})
  endforeach()
  list(JOIN names "|" alternatives)
  # A literal that is a name, or a path with a name as one of its parts.
  set(literal "\"([^\"/]*/)*(${alternatives})(/[^\"]*)?\"")

  qv_sources_under("${root}" "${qv_named_folders}" sources)
  set(breaches)
  foreach(file ${sources})
    file(STRINGS "${root}/${file}" lines REGEX "${literal}")
    foreach(line ${lines})
      string(REGEX REPLACE "//.*$" "" code "${line}")
      string(REGEX MATCHALL "${literal}" spelled "${code}")
      foreach(text ${spelled})
        string(REGEX MATCHALL "[^\"/]+" parts "${text}")
        foreach(part ${parts})
          qv_name_places("${part}" owner allowed)
          if(owner AND NOT file IN_LIST allowed)
            list(APPEND breaches "${file}: ${text} spells ${part}, which ${owner} owns")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
  set(${out} ${breaches} PARENT_SCOPE)
endfunction()

# The owner of a part of a literal ("" when it is no owned name) and every file that may spell it.
function(qv_name_places part out_owner out_allowed)
  set(owner)
  set(allowed)
  foreach(rule ${qv_owned_names} ${qv_name_homonyms})
    if(NOT rule MATCHES "^([^:]*):(.*)$")
      continue()
    endif()
    set(head "${CMAKE_MATCH_1}")
    string(REPLACE " " ";" listed "${CMAKE_MATCH_2}")
    if(rule IN_LIST qv_owned_names)
      foreach(name ${listed})
        if(part MATCHES "^(${name})$")
          if(NOT owner)
            set(owner "${head}")
          endif()
          list(APPEND allowed "${head}")
        endif()
      endforeach()
    elseif(part MATCHES "^(${head})$")
      list(APPEND allowed ${listed})
    endif()
  endforeach()
  set(${out_owner} "${owner}" PARENT_SCOPE)
  set(${out_allowed} ${allowed} PARENT_SCOPE)
endfunction()
