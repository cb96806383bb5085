# The overlay: its texts at unit level, and what it draws under OpenGL with the generated pack.
if(TARGET orvane_render)
  orvane_add_test(NAME overlay_text_test LABELS unit SOURCES unit/overlay_text_test.cpp unit/move_list_marks_test.cpp
    LIBS orvane_render)
endif()
if(TARGET orvane_render AND TARGET orvane_test_gl AND TARGET orvane_asset_pack)
  orvane_add_test(NAME overlay_gl_test LABELS gl SOURCES gl/overlay_test.cpp gl/overlay_setup.cpp
    LIBS orvane_shell orvane_render orvane_test_gl)
  add_dependencies(overlay_gl_test orvane_asset_pack)
endif()

# Pictures of the game's overlay for looking at (not a test): overlay_screenshots OUTDIR.
find_package(ZLIB)
if(TARGET overlay_gl_test AND ZLIB_FOUND)
  add_executable(overlay_screenshots gl/overlay_screenshots.cpp gl/overlay_setup.cpp
    ${PROJECT_SOURCE_DIR}/tools/contactsheet/png_writer.cpp)
  target_include_directories(overlay_screenshots PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src
    ${PROJECT_SOURCE_DIR}/tools/contactsheet)
  target_compile_definitions(overlay_screenshots PRIVATE ORVANE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_link_libraries(overlay_screenshots PRIVATE orvane_shell orvane_interaction orvane_render orvane_test_gl ZLIB::ZLIB)
  add_dependencies(overlay_screenshots orvane_asset_pack)
endif()
# The replay's panels and the evaluation graph as a person reads them.
if(TARGET orvane_render AND TARGET orvane_test_gl AND TARGET orvane_asset_pack)
  orvane_add_test(NAME replay_panels_gl_test LABELS gl SOURCES gl/replay_panels_test.cpp gl/overlay_setup.cpp
    LIBS orvane_shell orvane_render orvane_test_gl)
  if(TARGET replay_panels_gl_test)
    add_dependencies(replay_panels_gl_test orvane_asset_pack)
  endif()
endif()
