# mc_deliverable(<target> NAME <title> SUMMARY <text> [LIBEXEC] [AS <name>] [WITH <targets...>]
#                [ICON <folder of resources/> CATEGORIES <categories...> [DESCRIPTION <text>]]
#                [MANUAL <page>] [DISK_ITEM <text>])
# One program of the suite as it is installed: the executable in bin (or with
# LIBEXEC in the suite's libexec directory, off PATH), with the WITH targets
# (libraries it loads) beside it, under its own file name or AS's. A program with an ICON (its resources/<folder>/
# ICON_1.bmp) gets a desktop entry, hicolor icons and a listing in the
# AppStream data. A program in bin gets a manual page: MANUAL's, else a short
# one made from NAME, SUMMARY, DESCRIPTION and the data files it reads, and a
# place on the distribution disks with the data files it reads, under
# DISK_ITEM in the classic installer's menu folder (none for a command-line
# tool). Nothing happens for a target the build does not define.
function(mc_deliverable target)
  if(NOT TARGET ${target})
    return()
  endif()
  cmake_parse_arguments(ARG "LIBEXEC" "NAME;SUMMARY;ICON;DESCRIPTION;MANUAL;AS;DISK_ITEM" "WITH;CATEGORIES" ${ARGN})
  get_target_property(executable ${target} OUTPUT_NAME)
  if(NOT executable)
    set(executable ${target})
  endif()

  set(directory "${CMAKE_INSTALL_BINDIR}")
  if(ARG_LIBEXEC)
    set(directory "${MC_INSTALL_LIBEXECDIR}")
  endif()
  if(ARG_AS)
    # A name the build tree cannot give a file: with Ninja, "install" is the
    # name of the installation target. Stripped as install(TARGETS) would.
    set(executable "${ARG_AS}")
    install(PROGRAMS "$<TARGET_FILE:${target}>" DESTINATION "${directory}" RENAME "${executable}")
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${directory}/${executable}\")
      endif()")
  else()
    install(TARGETS ${target} RUNTIME DESTINATION "${directory}")
  endif()
  if(ARG_WITH)
    install(TARGETS ${ARG_WITH} LIBRARY DESTINATION "${directory}")
  endif()
  if(NOT ARG_LIBEXEC)
    set_property(GLOBAL APPEND PROPERTY MC_BIN_PROGRAMS ${executable})
  endif()

  if(ARG_ICON)
    _mc_desktop_entry(${executable} "${directory}")
  endif()
  if(NOT ARG_LIBEXEC)
    _mc_manual_page(${executable})
    # The disks' entries: "target|item text|data file,data file,...".
    get_target_property(data ${target} MC_DATA)
    if(NOT data)
      set(data "")
    endif()
    list(JOIN data "," data)
    set_property(GLOBAL APPEND PROPERTY mc_disk_programs "${target}|${ARG_DISK_ITEM}|${data}")
  endif()
endfunction()

set(MC_APP_ID_PREFIX "org.mcsuite")
# What the menu's search finds every program of the suite by.
set(MC_KEYWORDS SEM EPMA "electron microscopy" microanalysis)
set(MC_ICON_SIZES 16 32 48 256)

# The desktop entry and the icons of a program.
function(_mc_desktop_entry executable directory)
  set(id "${MC_APP_ID_PREFIX}.${executable}")
  set(picture "${PROJECT_SOURCE_DIR}/resources/${ARG_ICON}/ICON_1.bmp")
  if(NOT EXISTS "${picture}")
    message(FATAL_ERROR "mc_deliverable(${target}): no icon picture ${picture}")
  endif()
  set(icons "")
  foreach(size IN LISTS MC_ICON_SIZES)
    set(icon "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${id}.png")
    add_custom_command(
      OUTPUT "${icon}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}"
      COMMAND scale_icon "${picture}" ${size} "${icon}"
      DEPENDS scale_icon "${picture}"
      COMMENT "Making the ${size} px icon of ${executable}")
    install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
    list(APPEND icons "${icon}")
  endforeach()
  add_custom_target(${executable}_icons ALL DEPENDS ${icons})

  # The entry names the executable by its full installed path, known only
  # when installing: the prefix may be given then (cmake --install --prefix).
  set(MC_NAME "${ARG_NAME}")
  set(MC_SUMMARY "${ARG_SUMMARY}")
  list(JOIN ARG_CATEGORIES ";" MC_CATEGORIES)
  string(APPEND MC_CATEGORIES ";")
  list(JOIN MC_KEYWORDS ";" MC_KEYWORDS)
  string(APPEND MC_KEYWORDS ";")
  set(MC_ICON "${id}")
  set(MC_EXEC "@MC_EXEC@")
  set(template "${CMAKE_CURRENT_BINARY_DIR}/desktop/${id}.desktop.in")
  set(entry "${CMAKE_CURRENT_BINARY_DIR}/desktop/${id}.desktop")
  configure_file("${PROJECT_SOURCE_DIR}/packaging/program.desktop.in" "${template}" @ONLY)
  install(CODE "
    if(IS_ABSOLUTE \"${directory}\")
      set(MC_EXEC \"${directory}/${executable}\")
    else()
      set(MC_EXEC \"\${CMAKE_INSTALL_PREFIX}/${directory}/${executable}\")
    endif()
    configure_file(\"${template}\" \"${entry}\" @ONLY)")
  install(FILES "${entry}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  set_property(GLOBAL APPEND PROPERTY MC_DESKTOP_IDS "${id}")
endfunction()

# The manual page of a program in bin, compressed as Debian wants it.
function(_mc_manual_page executable)
  set(page "${CMAKE_CURRENT_BINARY_DIR}/man/${executable}.1")
  if(ARG_MANUAL)
    configure_file("${CMAKE_CURRENT_SOURCE_DIR}/${ARG_MANUAL}" "${page}" @ONLY)
  else()
    get_target_property(data ${target} MC_DATA)
    set(MC_FILES "")
    if(data)
      list(JOIN data ", " names)
      set(MC_FILES ".SH FILES\n.I \"${names}\"\n.PP\nThe program opens its data files by name: in the current directory, else\nbeside its executable, else in the installed data directory\n.RI ( ${MC_INSTALL_DATADIR}\nunder the installation prefix, as\n.IR /usr/${MC_INSTALL_DATADIR} ).\n")
    endif()
    set(MC_PROGRAM "${executable}")
    set(MC_NAME "${ARG_NAME}")
    set(MC_SUMMARY "${ARG_SUMMARY}")
    set(MC_DESCRIPTION "${ARG_DESCRIPTION}")
    configure_file("${CMAKE_CURRENT_SOURCE_DIR}/program.1.in" "${page}" @ONLY)
  endif()
  add_custom_command(
    OUTPUT "${page}.gz"
    COMMAND gzip -9nc "${page}" > "${page}.gz"
    DEPENDS "${page}"
    COMMENT "Compressing the manual page of ${executable}")
  add_custom_target(${executable}_manual ALL DEPENDS "${page}.gz")
  install(FILES "${page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endfunction()
