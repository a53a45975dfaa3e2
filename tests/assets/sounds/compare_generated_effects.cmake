# Runs make_effects.sh into OUT and fails unless each of the ten effects is
# byte for byte the committed one in REFERENCE.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND bash "${SCRIPT}" "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed: ${status}")
endif()
foreach(stem money oklevel meschok live hehe newlevel ai smeh hana hana1)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/${stem}.wav" "${REFERENCE}/${stem}.wav"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND changed ${stem})
  endif()
endforeach()
if(changed)
  message(FATAL_ERROR "not what make_effects.sh makes now: ${changed}; run it again and commit the result")
endif()
