# Small helpers so every subsystem declares its libraries, programs and tests
# the same way.

include(GNUInstallDirs)

# Every program (and mcsim) is built into one directory, so that programs
# launched from another one's Tools menu are found beside it, and the data
# files copied there serve them all.
set(MC_PROGRAM_DIR "${CMAKE_BINARY_DIR}/bin")

# mc_add_library(<name> SOURCES <files...> [DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# A static library whose headers are included by path from the repository
# root, also known as mc::<name>. DEPS are linked PUBLIC (a user of the library
# sees their headers), PRIVATE_DEPS only into the library itself.
function(mc_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  add_library(mc::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# Where an installation puts the programs users start (bin) and the suite's
# own helpers that must not be on PATH (libexec), as found in the installed
# tree; the data files go to MC_INSTALL_DATADIR, where the programs look.
set(MC_INSTALL_LIBEXECDIR "${CMAKE_INSTALL_LIBEXECDIR}/mcsuite")
set(MC_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/mcsuite")

# The copy of data/<file> in the program directory, made once however many
# programs read it, and made again whenever data/<file> changes. Installed
# once, in the data directory.
function(_mc_data_file_target file out_target)
  string(MAKE_C_IDENTIFIER "mc_data_${file}" target)
  if(NOT TARGET ${target})
    set(source "${PROJECT_SOURCE_DIR}/data/${file}")
    if(NOT EXISTS "${source}")
      message(FATAL_ERROR "mc_add_program: no data file ${source}")
    endif()
    set(copy "${MC_PROGRAM_DIR}/${file}")
    add_custom_command(
      OUTPUT "${copy}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${copy}"
      DEPENDS "${source}"
      COMMENT "Copying data/${file} beside the programs")
    add_custom_target(${target} DEPENDS "${copy}")
    install(FILES "${source}" DESTINATION "${MC_INSTALL_DATADIR}")
  endif()
  set(${out_target} ${target} PARENT_SCOPE)
endfunction()

# mc_add_program(<name> SOURCES <files...> [DEPS <targets...>] [DATA <files of data/...>])
# An executable in ${CMAKE_BINARY_DIR}/bin with the named data files beside it.
# The programs of the suite's table (packaging/CMakeLists.txt) are installed.
function(mc_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;DATA" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${MC_PROGRAM_DIR}" MC_DATA "${ARG_DATA}")
  foreach(file IN LISTS ARG_DATA)
    _mc_data_file_target(${file} data_target)
    add_dependencies(${name} ${data_target})
  endforeach()
endfunction()

# mc_add_screenshots(<screenshot-target> SCENES <scenes...> [SCREEN WxHxD] [PREFIX <test-prefix>]
#                    [WINDOW_MANAGER])
# One e2e test per scene: `<screenshot-target> <scene> <png>` on an Xvfb
# screen (800x600x24 unless given), writing <screenshot-target>_<scene>.png
# in the current binary directory. The tests are named <test-prefix>_<scene>
# (the target's name unless given). WINDOW_MANAGER runs each scene under a
# real window manager, so that title bars, their buttons and icons show, and
# writes <screenshot-target>_managed_<scene>.png.
function(mc_add_screenshots exe)
  cmake_parse_arguments(ARG "WINDOW_MANAGER" "SCREEN;PREFIX" "SCENES" ${ARGN})
  set(managed "")
  set(picture_prefix ${exe})
  if(ARG_WINDOW_MANAGER)
    set(managed "${PROJECT_SOURCE_DIR}/scripts/with_window_manager")
    # A scene photographed both ways keeps both pictures.
    set(picture_prefix ${exe}_managed)
  endif()
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN 800x600x24)
  endif()
  if(NOT ARG_PREFIX)
    set(ARG_PREFIX ${exe})
  endif()
  foreach(scene IN LISTS ARG_SCENES)
    set(test ${ARG_PREFIX}_${scene})
    add_test(NAME ${test}
      COMMAND xvfb-run -a -s "-screen 0 ${ARG_SCREEN}" ${managed} env QT_QPA_PLATFORM=xcb
              $<TARGET_FILE:${exe}> ${scene} "${CMAKE_CURRENT_BINARY_DIR}/${picture_prefix}_${scene}.png"
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
    # One X server at a time: xvfb-run -a picks its display number racily.
    set_tests_properties(${test} PROPERTIES LABELS e2e TIMEOUT 60 RESOURCE_LOCK xvfb)
  endforeach()
endfunction()

# mc_add_x11_test(<name> <test-target> FILTER <gtest-filter> [SCREEN WxHxD])
# One e2e test: the GoogleTest cases of <test-target> that <gtest-filter>
# names, on an Xvfb screen (1024x768x24 unless given) under a real window
# manager, so that boxes and dialogs take the activation and input goes
# through the X server as a user's does. The cases skip themselves elsewhere.
function(mc_add_x11_test name target)
  cmake_parse_arguments(ARG "" "FILTER;SCREEN" "" ${ARGN})
  if(NOT ARG_SCREEN)
    set(ARG_SCREEN 1024x768x24)
  endif()
  add_test(NAME ${name}
    COMMAND xvfb-run -a -s "-screen 0 ${ARG_SCREEN}" "${PROJECT_SOURCE_DIR}/scripts/with_window_manager"
            env QT_QPA_PLATFORM=xcb $<TARGET_FILE:${target}> --gtest_filter=${ARG_FILTER})
  get_target_property(source_dir ${target} SOURCE_DIR)
  set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT 120 RESOURCE_LOCK xvfb WORKING_DIRECTORY "${source_dir}")
endfunction()

# mc_add_test(<name> SOURCES <files...> [DEPS <targets...>] [LABELS <labels...>])
# A GoogleTest executable whose cases are registered with CTest one by one.
function(mc_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    TEST_LIST ${name}_TESTS
    DISCOVERY_TIMEOUT 30)
  # Discovery flattens list-valued properties, so the labels are set once the
  # discovered tests are known.
  set(labels_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
  file(WRITE "${labels_file}" "set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${ARG_LABELS}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labels_file}")
endfunction()

# mc_add_gui_test(<name> SOURCES <files...> [DEPS <targets...>])
# A GoogleTest executable of real Qt widgets on the offscreen platform, with
# the test entry of the platform layer that creates the application.
function(mc_add_gui_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} platform_test_main GTest::gtest)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    PROPERTIES LABELS gui ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 30)
endfunction()
