# Faults made from outside: the X server gone under a box, a pipe as the settings file, a
# record that cannot be written.
foreach(script game_server_gone game_settings_pipe play_record_unwritable)
  orvane_add_script_test(NAME e2e_${script} LABELS e2e SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}_test.sh)
endforeach()
