# The game played end to end with real X pointer and key events.
foreach(script play_human play_computers play_promotion play_glide_clicks takeback menu_clicks motion_quality move_list_ocr
    replay_game replay_file play_black typed_moves play_flag_fall play_continue prefs_kept hint replay_analysis)
  orvane_add_script_test(NAME e2e_${script} LABELS e2e SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}_test.sh)
endforeach()
# A whole game between two computers; its length depends on the random choices. The longest
# test starts first (a high cost), so the others run beside it rather than after it.
if(TEST e2e_play_computers)
  set_tests_properties(e2e_play_computers PROPERTIES TIMEOUT 660 COST 1000)
endif()
# A minute of a 1+0 game's own clock: started early, it runs beside the others.
if(TEST e2e_play_flag_fall)
  set_tests_properties(e2e_play_flag_fall PROPERTIES COST 500)
endif()
foreach(script replay_game takeback)
  if(TEST e2e_${script})
    set_tests_properties(e2e_${script} PROPERTIES COST 100)
  endif()
endforeach()
