# Plays a career with lumora-sim, writing its action log, then plays the log again with
# --replay: each line must stay one action, and both runs must end in the same save. With
# EVERY_ACTION set, every action of the catalogue must also run in the career, but the short
# list the simulator allows (each with its reason): lumora-sim warns of any other that never ran.
#   -DSIM=path -DSEED=n -DYEARS=n -DLOG=file [-DEVERY_ACTION=ON]
execute_process(COMMAND ${SIM} --years ${YEARS} --seed ${SEED} --quiet --log ${LOG}
                OUTPUT_VARIABLE played ERROR_VARIABLE played_err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the logged run failed (${status})\n${played}${played_err}")
endif()
string(REGEX MATCHALL "the action \"[^\"]+\" never ran" unrun "${played_err}")
if(EVERY_ACTION AND unrun)
  string(REGEX REPLACE "the action \"([^\"]+)\" never ran" "\\1" unrun "${unrun}")
  list(JOIN unrun ", " names)
  message(FATAL_ERROR "the career of seed ${SEED} never ran: ${names}")
endif()
execute_process(COMMAND ${SIM} --replay ${LOG} --seed ${SEED}
                OUTPUT_VARIABLE replayed ERROR_VARIABLE replayed_err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay failed (${status})\n${replayed}${replayed_err}")
endif()
foreach(out IN ITEMS played_err replayed_err)
  if(${out} MATCHES "(Address|Leak|UndefinedBehavior)Sanitizer|runtime error:")
    message(FATAL_ERROR "sanitizer report\n${${out}}")
  endif()
endforeach()
string(REGEX MATCH "save fingerprint ([0-9a-f]+)" _ "${played}")
set(logged_print "${CMAKE_MATCH_1}")
string(REGEX MATCH "save fingerprint ([0-9a-f]+)" _ "${replayed}")
set(replayed_print "${CMAKE_MATCH_1}")
# Lines counted by their breaks: a line may hold any text (an emoji, a semicolon).
file(READ ${LOG} logged)
string(REGEX MATCHALL "\n" breaks "${logged}")
list(LENGTH breaks count)
string(REGEX MATCH "replayed ([0-9]+) actions" _ "${replayed}")
if(NOT logged_print OR NOT logged_print STREQUAL replayed_print OR NOT CMAKE_MATCH_1 EQUAL count)
  message(FATAL_ERROR "the replay of ${count} logged actions ended elsewhere:\n${played}\n${replayed}")
endif()
