orvane_add_test(NAME settings_file_test LABELS unit SOURCES unit/settings_file_test.cpp LIBS orvane_settings)
orvane_add_test(NAME window_proc_test LABELS unit SOURCES unit/window_proc_test.cpp LIBS orvane_input)
orvane_add_test(NAME pointer_track_test LABELS unit SOURCES unit/pointer_track_test.cpp LIBS orvane_platform_sdl)
orvane_add_test(NAME tick_scheduler_test LABELS unit
  SOURCES unit/tick_scheduler_test.cpp unit/calendar_time_test.cpp LIBS orvane_platform)
orvane_add_test(NAME pack_test LABELS unit SOURCES unit/pack_test.cpp LIBS orvane_pack_writer)
orvane_add_test(NAME preferences_file_test LABELS unit SOURCES unit/preferences_file_test.cpp LIBS orvane_preferences)
orvane_add_fuzz_target(NAME fuzz_preferences SOURCES fuzz/fuzz_preferences.cpp LIBS orvane_preferences)
