# Runs the monster-art generator into OUT and compares every file it writes
# with the committed copy under ASSETS, byte for byte.
set(files splash/Image1.png splash/Image2.png menu/Im_cherepok.png menu/Im_cherepok2.png)

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${GENERATOR}" "${OUT}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "generator failed: ${rc}")
endif()

file(GLOB_RECURSE written RELATIVE "${OUT}" "${OUT}/*")
list(SORT written)
set(expected ${files})
list(SORT expected)
if(NOT written STREQUAL expected)
  message(FATAL_ERROR "generator wrote [${written}], expected [${expected}]")
endif()

foreach(f IN LISTS files)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${f}" "${ASSETS}/${f}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${f} differs from the generator's output; run tavrix-art-monsters <repo>/assets")
  endif()
endforeach()
