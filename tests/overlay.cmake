# The overlay: its texts at unit level, and what it draws under OpenGL with the generated pack.
if(TARGET orvane_render)
  orvane_add_test(NAME overlay_text_test LABELS unit SOURCES unit/overlay_text_test.cpp LIBS orvane_render)
endif()
if(TARGET orvane_render AND TARGET orvane_test_gl AND TARGET orvane_asset_pack)
  orvane_add_test(NAME overlay_gl_test LABELS gl SOURCES gl/overlay_test.cpp gl/overlay_setup.cpp
    LIBS orvane_shell orvane_render orvane_test_gl)
  add_dependencies(overlay_gl_test orvane_asset_pack)
endif()
