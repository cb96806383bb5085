# The input logic (keys, mouse, clicks and menu commands) and the tick, without a display:
# the pointer and the millisecond clock are faked.
orvane_add_test(NAME interaction_test LABELS unit
  SOURCES unit/input_keys_test.cpp unit/input_clicks_test.cpp unit/input_mouse_test.cpp unit/tick_test.cpp unit/hit_boxes_test.cpp
    unit/replay_chooser_test.cpp unit/board_side_test.cpp unit/move_entry_test.cpp unit/input_escape_test.cpp unit/game_clock_test.cpp
    unit/analysis_commands_test.cpp
  LIBS orvane_interaction orvane_view_layout)
if(TARGET interaction_test)
  target_compile_definitions(interaction_test PRIVATE ORVANE_FAKE_ENGINES="${CMAKE_CURRENT_SOURCE_DIR}/fake_engines")
endif()
