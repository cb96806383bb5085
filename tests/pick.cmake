# Picking and the hover update under OpenGL with the generated pack.
if(TARGET orvane_render AND TARGET orvane_test_gl AND TARGET orvane_asset_pack)
  orvane_add_test(NAME pick_gl_test LABELS gl SOURCES gl/pick_test.cpp gl/overlay_setup.cpp
    LIBS orvane_shell orvane_render orvane_test_gl)
  add_dependencies(pick_gl_test orvane_asset_pack)
endif()
