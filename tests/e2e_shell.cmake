foreach(script game_window game_mode_refused game_config game_bad_pack zktpack)
  orvane_add_script_test(NAME e2e_${script} LABELS e2e SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}_test.sh)
endforeach()
