# mc_add_version_resource(<target> DESCRIPTION <file>)
# Embeds the version resource described by <file> (see
# installer/core/version_description.h) into the executable <target>, in the
# section the installer's version service reads.
function(mc_add_version_resource target)
  cmake_parse_arguments(ARG "" "DESCRIPTION" "" ${ARGN})
  if(NOT ARG_DESCRIPTION)
    message(FATAL_ERROR "mc_add_version_resource(${target}) needs DESCRIPTION")
  endif()
  get_filename_component(description "${ARG_DESCRIPTION}" ABSOLUTE)
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_resource.cpp")
  add_custom_command(
    OUTPUT "${source}"
    COMMAND mc_version_resource "${description}" "${source}"
    DEPENDS mc_version_resource "${description}"
    COMMENT "Version resource of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${source}")
endfunction()
