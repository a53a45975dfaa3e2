# SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a generator into a fresh folder OUT and fails unless it writes exactly FILES, each byte for
# byte the committed copy under REFERENCE. RUN and FILES are lists joined with "|"; "<OUT>" in
# RUN stands for the folder, which is otherwise passed as the last argument.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" command "${RUN}")
string(REPLACE "|" ";" files "${FILES}")
string(FIND "${RUN}" "<OUT>" placeholder)
if(placeholder GREATER_EQUAL 0)
  string(REPLACE "<OUT>" "${OUT}" command "${command}")
else()
  list(APPEND command "${OUT}")
endif()

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND ${command} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${command} failed: ${status}")
endif()

file(GLOB_RECURSE written RELATIVE "${OUT}" "${OUT}/*")
list(SORT written)
set(expected ${files})
list(SORT expected)
if(NOT written STREQUAL expected)
  message(FATAL_ERROR "the generator wrote [${written}], expected [${expected}]")
endif()

foreach(f IN LISTS files)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${f}" "${REFERENCE}/${f}" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND changed ${f})
  endif()
endforeach()
if(changed)
  message(FATAL_ERROR "not what the generator makes now: ${changed}; run it again and commit the result (${HINT})")
endif()
