# Small helpers so every subsystem declares its libraries and tests the same way.

# mc_add_library(<name> SOURCES <files...> [DEPS <targets...>])
# A static library whose headers are included by path from the repository root.
function(mc_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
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
    PROPERTIES LABELS "${ARG_LABELS}"
    DISCOVERY_TIMEOUT 30)
endfunction()

# mc_add_gui_test(<name> SOURCES <files...> [DEPS <targets...>])
# A GoogleTest executable of real Qt widgets on the offscreen platform, with
# the test entry of the platform layer that creates the application.
function(mc_add_gui_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} "${PROJECT_SOURCE_DIR}/shell/platform/tests/test_main.cpp")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    PROPERTIES LABELS gui ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 30)
endfunction()
