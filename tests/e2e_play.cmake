# The game played end to end with real X pointer and key events.
foreach(script play_human)
  orvane_add_script_test(NAME e2e_${script} LABELS e2e SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}_test.sh)
endforeach()
