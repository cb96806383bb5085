orvane_add_test(NAME config_logic_test LABELS unit SOURCES unit/config_logic_test.cpp LIBS orvane_config_logic)

# End-to-end tests of the settings tool and of the game starting it.
orvane_add_script_test(NAME config_dialog_e2e LABELS e2e SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/e2e/config_dialog.sh)
orvane_add_script_test(NAME config_game_start_e2e LABELS e2e
  SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/e2e/config_game_start.sh)
