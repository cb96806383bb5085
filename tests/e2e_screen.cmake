# Any screen: full screen at the desktop's own mode, and a window resized by the window system.
foreach(script screen_full screen_resize screen_maximise)
  orvane_add_script_test(NAME e2e_${script} LABELS e2e SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}_test.sh)
endforeach()
