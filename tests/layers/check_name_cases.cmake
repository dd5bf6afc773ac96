# cmake -DWORK=<empty folder> -P check_name_cases.cmake: the name check itself, on small trees written
# here. Each case is a file, a line of it (' standing for a double quote), and whether the check lets it.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/name_rules.cmake)
set(cases
  "sound/names.h|inline constexpr std::string_view kLetterNameBank = 'mySoundsA_Z'|allowed"
  "letters/board.cpp|sound::askBank(c, 'mySoundsA_Z', label)|breach"          # a bank spelled again
  "writing/table.h|{'a', 'mySoundsA_Z', 'soundSFX_highA'},|breach"
  "animals/activity.cpp|root.at({'myGameSound', 'myAnimalSounds'}).play()|breach"
  "sound/effects_volume.h|inline constexpr auto kField = 'saveSoundFX'|breach"  # the holder's, not sound's
  "tools/session/session.cpp|return clip('PlayerInfoHolder/' + field)|breach"  # a path that starts with one
  "tools/screens/screens.cpp|s.clip('PlayerInfoHolder/levelStage')|breach"
  "shell/x.cpp|s.at('a/myCardsSound/b')|breach"                                 # one inside a path
  "data/holder_fields.h|inline constexpr std::string_view kHolderName = 'PlayerInfoHolder'|allowed"
  "letters/board.cpp|// asks 'Click' of the player first|allowed"                 # a comment
  "letters/board.cpp|sound::click(b) // 'Click' first|allowed"
  "letters/board.cpp|draw::text('Clicks', 'ClickSound', 'myGameSoundtrack')|allowed"  # only whole parts count
  "assets/recording_table.h|{'Excellent', 'cheers/excellent.wav'},|allowed"       # a recording of that name
  "cards/feedback.cpp|askBank(c, kCardBank, 'Excellent')|breach"
  "tests/sound/bank_test.cpp|rig.ask('mySoundsA_Z', 'soundSFX_highC')|allowed"  # tests are not checked
  # The banks' labels, by their rule.
  "sound/bank_tables.h|{'soundSFX_highA', 'SFXsound_highA'},|allowed"
  "writing/table.h|{'a', kNames, 'soundSFX_highA', Place::First},|breach"
  "letters/table.h|return 'soundSFX_high' + letterText(m)|breach"                  # a label built again
  "letters/table.h|{'A', 'SoundMovieA_74', 'sfApple'},|breach"
  "writing/table.h|{'1', kDigits, 'Number1', Place::First},|breach"
  "animals/table.h|{'Bat', '', 'soundSFX_Bat', '', '', 0},|breach"
  "sound/bank_labels.h|return labelOf(kLetterNames, 'soundSFX_high', key)|allowed"  # the lookups by rule
  "data/word_table.h|{1, 'cat', 1, 1, 'sfxcat', false},|allowed"                    # the word bank's own rule
  "assets/recording_table.h|{'SFXsound_highA', 'letters/a.wav'},|allowed"
)

file(REMOVE_RECURSE "${WORK}")
set(n 0)
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 verdict)
  string(REPLACE "'" "\"" line "${line}")
  # One tree per case, so that each breach is the case's own.
  math(EXPR n "${n} + 1")
  set(root "${WORK}/${n}")
  file(WRITE "${root}/${file}" "#pragma once\n${line}\n")
  qv_check_names("${root}" breaches)
  list(LENGTH breaches found)
  if(verdict STREQUAL "allowed" AND found GREATER 0)
    list(APPEND failures "${file} with ${line} was refused: ${breaches}")
  elseif(verdict STREQUAL "breach" AND NOT breaches MATCHES "^${file}: ")
    list(APPEND failures "${file} with ${line} went through")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The name check is wrong:\n  ${text}")
endif()
