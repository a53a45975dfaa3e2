# Runs the title-art generator into OUT and compares every file it writes
# with the committed copy under ASSETS, byte for byte.
set(files
  game/Image1.png game/Image2.png game/Image3.png
  menu/Image3.png menu/Im_texture.png menu/Im_Kir.png
  icon/tavrix.png icon/tavrix.ico)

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
    message(FATAL_ERROR "${f} differs from the generator's output; run tavrix-art-titles <repo>/assets")
  endif()
endforeach()
