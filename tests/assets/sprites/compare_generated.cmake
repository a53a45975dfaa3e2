# Runs the sprite generator into SCRATCH and compares each picture with the one in COMMITTED.
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${GENERATOR}" "${SCRATCH}" RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${drawn}")
endif()
foreach(picture ImBit.png Im_orn_v.png Im_orn_b.png)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
                          "${SCRATCH}/${picture}" "${COMMITTED}/${picture}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${picture} is not what the generator draws now: "
                        "run tavrix-art-sprites assets/game and commit the result")
  endif()
endforeach()
