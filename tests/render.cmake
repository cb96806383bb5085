# The scale chooser of moving frames, without a display.
orvane_add_test(NAME scale_chooser_test LABELS unit SOURCES unit/scale_chooser_test.cpp LIBS orvane_view_layout)

# Rendering: the frame, board and pieces, drawn over the catalogue from the generated pack.
if(TARGET orvane_render AND TARGET orvane_test_gl)
  add_library(orvane_test_scene STATIC gl/scene_setup.cpp)
  target_include_directories(orvane_test_scene PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(orvane_test_scene PRIVATE ORVANE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_link_libraries(orvane_test_scene PUBLIC orvane_shell orvane_render orvane_view_layout orvane_chess orvane_test_gl)
  add_dependencies(orvane_test_scene orvane_asset_pack)

  orvane_add_test(NAME frame_test LABELS gl SOURCES gl/frame_test.cpp LIBS orvane_test_scene)
  orvane_add_test(NAME catalogue_test LABELS gl SOURCES gl/catalogue_test.cpp LIBS orvane_test_scene)

  # render_shots OUTDIR: the frame in typical views as PNG files, for looking at.
  find_package(ZLIB)
  if(ZLIB_FOUND)
    add_executable(render_shots gl/render_shots.cpp gl/shot_files.cpp ${PROJECT_SOURCE_DIR}/tools/contactsheet/png_writer.cpp)
    target_include_directories(render_shots PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(render_shots PRIVATE orvane_test_scene orvane_interaction ZLIB::ZLIB)
    # motion_shots OUTDIR: a turning frame at each scale of a moving scene beside the full one,
    # with their similarity (bench/game_bench.sh runs it).
    add_executable(motion_shots gl/motion_shots.cpp gl/shot_files.cpp ${PROJECT_SOURCE_DIR}/tools/contactsheet/png_writer.cpp)
    target_include_directories(motion_shots PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(motion_shots PRIVATE orvane_test_scene orvane_interaction ZLIB::ZLIB)
  endif()
endif()

# The frame's kept pictures against frames drawn afresh, with the overlay's fonts loaded.
if(TARGET orvane_render AND TARGET orvane_test_gl AND TARGET orvane_asset_pack)
  orvane_add_test(NAME frame_cache_gl_test LABELS gl SOURCES gl/frame_cache_test.cpp gl/overlay_setup.cpp
    LIBS orvane_shell orvane_render orvane_test_gl)
  add_dependencies(frame_cache_gl_test orvane_asset_pack)
  orvane_add_test(NAME motion_scale_gl_test LABELS gl SOURCES gl/motion_scale_test.cpp gl/overlay_setup.cpp
    LIBS orvane_shell orvane_render orvane_test_gl)
  add_dependencies(motion_scale_gl_test orvane_asset_pack)
endif()
