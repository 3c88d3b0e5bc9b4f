# Unity builds of the libraries (continuous integration's build and its
# sanitizer build): each static or object library's sources are compiled in
# batches of AVIORA_LIBRARY_UNITY_BATCH, one compiler run a batch, so the
# records and the other headers every source of a room includes are read and
# compiled once a batch instead of once a source. 0 (the default, and the
# README's build): one compiler run a source.
#
# A library built this way is still a static archive, but of fewer, larger
# objects, and two things the tests do depend on which object a function is
# in:
#   - a test that wraps a call with the linker's --wrap (aviora_test WRAP)
#     sees only the calls the linker resolves, never one made inside the
#     object that defines the function;
#   - a test that defines its own version of a library function takes the
#     place of the library's object that defines it, which must then bring
#     nothing else the test needs.
# The sources below define such functions, so each stays an object of its
# own; a new WRAP, or a test's own version of a function, whose library
# source is not listed needs that source added (a wrap would otherwise miss
# the calls from the source's batch). A source whose file has compile
# definitions or options of its own, and a generated source, are compiled
# on their own as well; and the libraries programs link only in part (their
# list below) are not batched at all.
#
# The data generators, the fuzz replays and the small tools also link the
# platform's library for a few of its functions, and a batch brings its
# neighbours' calls along: a source there that calls a hook only the
# programs define, or into the records, stays on its own.
set(AVIORA_LIBRARY_UNITY_BATCH 0 CACHE STRING "Library sources compiled together in a unity build; 0: none")

# Library sources compiled on their own in a unity build, relative to the
# source tree.
set(AVIORA_LIBRARY_UNITY_ALONE
  # Those that define a function a test wraps or replaces.
  apps/common/editor_save_prompt.cpp apps/common/empty_editor.cpp
  apps/hullwright/hw_body.cpp apps/hullwright/hw_body_view.cpp apps/hullwright/hw_commands.cpp
  apps/hullwright/hw_defaults.cpp apps/hullwright/hw_frame.cpp apps/hullwright/hw_panel.cpp
  apps/hullwright/hw_panel_editor.cpp apps/hullwright/hw_panel_keys.cpp
  apps/hullwright/hw_specs.cpp apps/hullwright/hw_undo.cpp
  apps/landwright/lw_map.cpp apps/landwright/lw_shell.cpp apps/landwright/lw_terrain.cpp
  apps/landwright/obs_build.cpp
  apps/metbook/metbook_window.cpp
  apps/wingwright/afl_commands.cpp apps/wingwright/afl_window.cpp
  frame/hl_bitmap.cpp frame/hl_btn.cpp frame/hl_btn_slide.cpp frame/hl_dialog.cpp
  frame/hl_graph.cpp frame/hl_init.cpp frame/hl_menu.cpp frame/hl_mnw.cpp
  platform/hl_alert.cpp platform/hl_math_fun.cpp platform/hl_rand.cpp
  platform/linux/os_basic.cpp platform/linux/os_movie.cpp platform/linux/os_speech.cpp
  platform/linux/os_tcp.cpp platform/linux/os_window.cpp
  simulator/aircraft/acf_foil.cpp simulator/aircraft/acf_geo_tex.cpp
  simulator/aircraft/acf_load.cpp simulator/aircraft/acf_weapon_attach.cpp
  simulator/aircraft/acf_weapon_io.cpp
  simulator/flight/acf_angles.cpp simulator/flight/electric_bus.cpp simulator/flight/fm_substep.cpp
  simulator/flight/plane_step.cpp
  simulator/io/dataout/dataout.cpp
  simulator/io/joystick_buttons.cpp simulator/io/serial.cpp simulator/io/sound.cpp
  simulator/io/speech.cpp
  simulator/io/net/network.cpp
  simulator/io/plugins/plugin_host.cpp
  simulator/panel/annunciators.cpp simulator/panel/engine_levers.cpp
  simulator/panel/engine_readouts.cpp simulator/panel/flaps_trims.cpp
  simulator/panel/gauge_airspeed.cpp simulator/panel/gauge_needle.cpp simulator/panel/hsi.cpp
  simulator/panel/panel_sprites.cpp simulator/panel/square_gauges.cpp simulator/panel/switches.cpp
  simulator/panel/tapes.cpp
  simulator/panel/glass/efis_element.cpp simulator/panel/glass/glass_hsi.cpp
  simulator/panel/glass/hits.cpp
  simulator/panel/legacy/legacy_altimeter.cpp simulator/panel/legacy/legacy_audio.cpp
  simulator/panel/legacy/legacy_autopilot.cpp simulator/panel/legacy/legacy_cards.cpp
  simulator/panel/legacy/legacy_dme.cpp simulator/panel/legacy/legacy_ecam.cpp
  simulator/panel/legacy/legacy_efis_elements.cpp simulator/panel/legacy/legacy_flaps_trims.cpp
  simulator/panel/legacy/legacy_fms.cpp simulator/panel/legacy/legacy_gauge.cpp
  simulator/panel/legacy/legacy_globe.cpp simulator/panel/legacy/legacy_gps.cpp
  simulator/panel/legacy/legacy_heading.cpp simulator/panel/legacy/legacy_hits.cpp
  simulator/panel/legacy/legacy_horizon.cpp simulator/panel/legacy/legacy_levers.cpp
  simulator/panel/legacy/legacy_loc_gs.cpp simulator/panel/legacy/legacy_loop.cpp
  simulator/panel/legacy/legacy_map.cpp simulator/panel/legacy/legacy_radalt.cpp
  simulator/panel/legacy/legacy_radios.cpp simulator/panel/legacy/legacy_shuttle.cpp
  simulator/panel/legacy/legacy_small_gauges.cpp simulator/panel/legacy/legacy_sprites.cpp
  simulator/panel/legacy/legacy_switches.cpp simulator/panel/legacy/legacy_systems.cpp
  simulator/panel/legacy/legacy_tapes.cpp simulator/panel/legacy/legacy_text.cpp
  simulator/panel/legacy/legacy_timers.cpp simulator/panel/legacy/legacy_transponder.cpp
  simulator/panel/legacy/legacy_vor_rmi.cpp
  simulator/render/acf_draw.cpp simulator/render/acf_draw_flame.cpp
  simulator/render/acf_draw_weapon.cpp simulator/render/clouds.cpp simulator/render/frame.cpp
  simulator/render/lit_ins.cpp simulator/render/map_pan_zoom.cpp simulator/render/objects_draw.cpp
  simulator/render/overlay.cpp simulator/render/planes_ext.cpp simulator/render/puffs.cpp
  simulator/render/runway_surface.cpp simulator/render/terrain_draw.cpp
  simulator/render/vis_wash.cpp simulator/render/world_rendering.cpp
  simulator/shell/flight_start.cpp simulator/shell/keys.cpp simulator/shell/menu_commands.cpp
  simulator/shell/other_aircraft.cpp simulator/shell/peer_messages.cpp
  simulator/shell/sim_hooks.cpp simulator/shell/update.cpp
  simulator/ui/airport_time_windows.cpp
  simulator/world/atc_lso.cpp simulator/world/atc_plan.cpp simulator/world/atc_respond.cpp
  simulator/world/nav_load.cpp simulator/world/objects.cpp simulator/world/planet.cpp
  simulator/world/region.cpp simulator/world/terrain_height.cpp
  # Those that call into a source a test replaces: their batch would bring
  # that source in beside the test's own version.
  simulator/panel/hsi_glass.cpp simulator/panel/transponder.cpp simulator/shell/sim_main.cpp
  # Those that call into what a small program linking their library for a
  # few functions does not have: the preferences reader (the program's own
  # preferences hook) and the file helpers (the math helpers, and through
  # them the records).
  platform/io_prf.cpp platform/io_opensave.cpp
  # Those that keep private helpers, constants, state or types, or open a
  # namespace with using, under names another source of their library uses
  # too.
  platform/linux/os_leak_roots.cpp
  apps/hullwright/hw_airfoils.cpp apps/hullwright/hw_controls.cpp apps/hullwright/hw_engines.cpp
  apps/hullwright/hw_gear.cpp apps/hullwright/hw_identity.cpp apps/hullwright/hw_lifting.cpp
  apps/hullwright/hw_limits.cpp apps/hullwright/hw_misc.cpp apps/hullwright/hw_stability.cpp
  apps/hullwright/hw_vectoring.cpp
  simulator/flight/autopilot.cpp simulator/flight/cockpit_audio.cpp
  simulator/flight/engine_automation.cpp simulator/flight/failures.cpp simulator/flight/receivers.cpp
  simulator/flight/systems.cpp
  simulator/render/airport_lights.cpp simulator/render/autogen_vehicles.cpp simulator/render/camera.cpp
  simulator/render/oil_platform.cpp simulator/render/scenery_passes.cpp simulator/render/ship_frigate.cpp
  simulator/render/vehicles.cpp
  simulator/world/runway_lights.cpp
)

# Libraries built one source an object whatever the batch: the frame's, the
# aircraft design file's and build-up's and the settings windows', which the
# data generators, the small tools, the fuzz replays and the companion
# programs' test programs link for a few of their functions; a batch would
# bring in its neighbours' calls into the programs' hooks and the simulator's
# rooms (the pan and zoom handler, the land-use tables' program, the weapons'
# file reader, the logbook), which those programs do not have.
set(AVIORA_LIBRARY_UNITY_NEVER hl_frame hl_acf_simulator hl_acf_aircraft_editor hl_acf_briefing
    sim_acf_build sim_acf_geo sim_ui)

# Marks the libraries of one folder and its subfolders. The tests' own
# targets (they link the test framework, and their unity builds are
# AVIORA_UNITY_BATCH's) and one-source libraries are left as they are.
function(_aviora_library_unity dir alone)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC|OBJECT)_LIBRARY$")
      continue()
    endif()
    get_target_property(unity ${target} UNITY_BUILD)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(unity OR links MATCHES "GTest::" OR target IN_LIST AVIORA_LIBRARY_UNITY_NEVER)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    set(together 0)
    set(own)
    foreach(src ${sources})
      if(NOT src MATCHES "\\.(cpp|cc|c)$")
        continue()
      endif()
      get_filename_component(path ${src} ABSOLUTE BASE_DIR ${dir})
      get_source_file_property(generated ${path} DIRECTORY ${dir} GENERATED)
      if(generated OR path IN_LIST alone)
        list(APPEND own ${path})
      else()
        math(EXPR together "${together} + 1")
      endif()
    endforeach()
    if(together LESS 2)
      continue()
    endif()
    if(own)
      set_source_files_properties(${own} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${AVIORA_LIBRARY_UNITY_BATCH})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _aviora_library_unity(${sub} "${alone}")
  endforeach()
endfunction()

if(AVIORA_LIBRARY_UNITY_BATCH GREATER 0)
  set(alone)
  foreach(f ${AVIORA_LIBRARY_UNITY_ALONE})
    list(APPEND alone ${CMAKE_SOURCE_DIR}/${f})
  endforeach()
  _aviora_library_unity(${CMAKE_SOURCE_DIR} "${alone}")
endif()
