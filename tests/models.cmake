# Models (MS3D parsing, skeleton, timer, drawing) and the bitmap fonts.
orvane_add_test(NAME ms3d_parse_test LABELS unit
  SOURCES unit/ms3d_parse_test.cpp unit/material_arrays_test.cpp LIBS orvane_models orvane_pack_writer)
orvane_add_test(NAME reduced_geometry_test LABELS unit SOURCES unit/reduced_geometry_test.cpp LIBS orvane_models)
orvane_add_test(NAME skeleton_test LABELS unit SOURCES unit/skeleton_test.cpp unit/timer_test.cpp LIBS orvane_models)
orvane_add_fuzz_target(NAME fuzz_ms3d SOURCES fuzz/fuzz_ms3d.cpp LIBS orvane_models)
orvane_add_test(NAME model_draw_test LABELS gl SOURCES gl/model_draw_test.cpp
  LIBS orvane_models orvane_pack_writer orvane_test_gl)
orvane_add_test(NAME model_prefetch_test LABELS gl SOURCES gl/model_prefetch_test.cpp
  LIBS orvane_models orvane_pack_writer orvane_test_gl)
if(TARGET orvane_render)
  orvane_add_test(NAME font_text_test LABELS gl SOURCES gl/font_text_test.cpp
    LIBS orvane_render orvane_pack_writer orvane_test_gl)
endif()
