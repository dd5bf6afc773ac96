# cmake -DROOT=<source root> -P check_names.cmake: fails, naming each one, when a source spells a
# name that another header owns (name_rules.cmake).
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/name_rules.cmake)
qv_check_names("${ROOT}" breaches)
if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "Names spelled outside their owner:\n  ${text}")
endif()
