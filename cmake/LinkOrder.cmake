# The one-way order of the libraries, checked twice:
# - at configure time, no library may link a library of a higher level;
# - at build time, each library links into a tiny program of its own with exactly the
#   libraries it declares (its own objects all pulled in), so a library that needs a symbol
#   it does not declare fails the build instead of hiding behind a test's stub.
set(orvane_link_levels
  orvane_platform 0 orvane_platform_sdl 0 orvane_audio 0
  orvane_records 1
  orvane_pack 2 orvane_sound_names 2 orvane_asset_names 2 orvane_assets 2
  orvane_models 3
  orvane_chess 4
  orvane_game_record 5 orvane_pgn 5
  orvane_player 6 orvane_replay 6
  orvane_uci 7 orvane_analysis 7 orvane_view_layout 7 orvane_render 7
  orvane_engine_player 8
  orvane_promotion_choice 9 orvane_interaction 9
  orvane_settings 10 orvane_preferences 10 orvane_input 10 orvane_render_state 10 orvane_computer_move 10 orvane_shell 10)

function(orvane_link_level target out)
  list(FIND orvane_link_levels ${target} index)
  if(index EQUAL -1)
    set(${out} -1 PARENT_SCOPE)
  else()
    math(EXPR index "${index} + 1")
    list(GET orvane_link_levels ${index} level)
    set(${out} ${level} PARENT_SCOPE)
  endif()
endfunction()

set(orvane_checked_libraries "")
foreach(item ${orvane_link_levels})
  if(item MATCHES "^orvane_" AND TARGET ${item})
    list(APPEND orvane_checked_libraries ${item})
  endif()
endforeach()

foreach(library ${orvane_checked_libraries})
  orvane_link_level(${library} level)
  get_target_property(links ${library} LINK_LIBRARIES)
  if(NOT links)
    set(links "")
  endif()
  foreach(dependency ${links})
    if(dependency MATCHES "^orvane_")
      orvane_link_level(${dependency} dependency_level)
      if(dependency_level EQUAL -1)
        message(FATAL_ERROR "${library} links ${dependency}, which has no place in the link order (cmake/LinkOrder.cmake)")
      endif()
      if(dependency_level GREATER level)
        message(FATAL_ERROR "${library} (level ${level}) links ${dependency} (level ${dependency_level}): "
                            "libraries may only link downward")
      endif()
    endif()
  endforeach()
endforeach()

# The engine (the rules, the computer player and its UCI protocol) runs without a window or a sound device, in
# the game and in orvane-engine alike: nothing it links, directly or through another library,
# may be OpenGL, SDL's video or audio, X or the asset loaders.
set(orvane_engine_libraries orvane_chess orvane_player orvane_uci)
set(orvane_engine_forbidden
  orvane_platform_sdl orvane_audio orvane_assets orvane_pack orvane_models
  OpenGL::GL OpenGL::GLU PkgConfig::SDL2 PkgConfig::SDL2_MIXER X11::X11)

function(orvane_collect_links target out)
  set(seen ${${out}})
  get_target_property(links ${target} LINK_LIBRARIES)
  if(NOT links)
    return()
  endif()
  foreach(dependency ${links})
    if(NOT dependency IN_LIST seen)
      list(APPEND seen ${dependency})
      if(dependency MATCHES "^orvane_" AND TARGET ${dependency})
        orvane_collect_links(${dependency} seen)
      endif()
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

foreach(library ${orvane_engine_libraries})
  if(TARGET ${library})
    set(closure "")
    orvane_collect_links(${library} closure)
    foreach(forbidden ${orvane_engine_forbidden})
      if(forbidden IN_LIST closure)
        message(FATAL_ERROR "${library} links ${forbidden} (directly or through another library): "
                            "the engine must run without display or sound")
      endif()
    endforeach()
  endif()
endforeach()

# The link programs are part of the normal build, not of sanitizer or fuzz builds.
if(NOT ORVANE_SANITIZE AND NOT ORVANE_FUZZ)
  set(link_main ${CMAKE_BINARY_DIR}/link_check_main.cpp)
  file(WRITE ${link_main} "int main() { return 0; }\n")
  foreach(library ${orvane_checked_libraries})
    add_executable(link_check_${library} ${link_main})
    target_link_libraries(link_check_${library} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endforeach()
endif()
