# cmake -DROOT=<source root> -P check_tree.cmake: fails, naming each one, when any #include of the
# sources breaks the layer rules.
include(${CMAKE_CURRENT_LIST_DIR}/include_rules.cmake)
qv_check_includes("${ROOT}" breaches)
if(breaches)
  list(JOIN breaches "\n  " text)
  message(FATAL_ERROR "Includes that break the layer rules:\n  ${text}")
endif()
