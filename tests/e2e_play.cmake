# The game played end to end with real X pointer and key events.
foreach(script play_human play_computers play_promotion play_glide_clicks takeback menu_clicks move_list_ocr replay_game replay_file)
  orvane_add_script_test(NAME e2e_${script} LABELS e2e SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}_test.sh)
endforeach()
# A whole game between two computers; its length depends on the random choices.
if(TEST e2e_play_computers)
  set_tests_properties(e2e_play_computers PROPERTIES TIMEOUT 660)
endif()
