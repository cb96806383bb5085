orvane_add_test(NAME config_logic_test LABELS unit SOURCES unit/config_logic_test.cpp LIBS orvane_config_logic)

# End-to-end tests of the settings tool and of the game starting it. Each clicks and types into
# real windows on an X server of its own.
foreach(name config_dialog_ok config_dialog_cancel config_dialog_presets config_dialog_stored config_dialog_desktop
    config_game_start)
  orvane_add_script_test(NAME ${name}_e2e LABELS e2e SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${name}.sh)
endforeach()
