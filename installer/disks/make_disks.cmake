# Writes the suite's distribution disks: cmake -P make_disks.cmake with
#   OUT        the directory that receives disk1/, disk2/, ...
#   INSTALLER  the installer; LZEXPAND and VER its two libraries
#   PROGRAMS   entries "path|item text|data file,data file,..." joined by "^"
#   DATA_DIR   where the data files are
#   TOOL       mc_disk_tool; OBJCOPY to drop debugging information
#   CAPACITY   bytes per disk (a 3.5-inch high-density diskette unless given)
#   VERSION    the suite's version, given to every program shipped without a
#              version resource of its own (1.0.0.0 unless given)
# Files go in disk order: the installer, its libraries and INSTALL.INF
# first, then each program followed by the data files it is the first to
# need, so that a path typed at a disk prompt holds for every later file. A
# file larger than a disk gets a disk of its own.
cmake_minimum_required(VERSION 3.25)

if(NOT VERSION)
  set(VERSION 1.0.0.0)
endif()
if(NOT CAPACITY)
  set(CAPACITY 1457664)
endif()
set(disk_capacity ${CAPACITY})
set(script_reserve 8192)     # room kept on disk 1 for INSTALL.INF
set(stage "${OUT}/.stage")
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${stage}")

# The name of the compressed copy: a trailing "_" as the classic tools do,
# in place of the last character when the name would pass 13 characters.
function(compressed_name name out)
  string(LENGTH "${name}" length)
  if(length LESS 13)
    set(${out} "${name}_" PARENT_SCOPE)
  else()
    string(SUBSTRING "${name}" 0 12 head)
    set(${out} "${head}_" PARENT_SCOPE)
  endif()
endfunction()

# A copy of an executable or library without its debugging information.
function(stripped file out)
  get_filename_component(name "${file}" NAME)
  set(copy "${stage}/stripped/${name}")
  file(MAKE_DIRECTORY "${stage}/stripped")
  execute_process(COMMAND "${OBJCOPY}" --strip-debug "${file}" "${copy}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot strip ${file}")
  endif()
  set(${out} "${copy}" PARENT_SCOPE)
endfunction()

# Gives the shipped copy of a program the suite's version resource, unless
# it has one: the installer then never replaces a newer copy unasked.
function(with_version copy name description)
  execute_process(COMMAND "${TOOL}" has-version "${copy}" RESULT_VARIABLE missing)
  if(NOT missing)
    return()
  endif()
  if(description STREQUAL "")
    set(description "${name}")
  endif()
  file(WRITE "${stage}/${name}.version"
    "[Fixed]\nFileVersion=${VERSION}\nProductVersion=${VERSION}\nFileType=1\n"
    "[Translation]\nLanguage=0x0409\nCodePage=1252\n"
    "[Strings]\nCompanyName=Monte Carlo Suite\nFileDescription=${description}\nFileVersion=${VERSION}\n"
    "InternalName=${name}\nOriginalFilename=${name}\nProductName=Monte Carlo Suite\nProductVersion=${VERSION}\n")
  execute_process(COMMAND "${TOOL}" version "${stage}/${name}.version" "${stage}/${name}.res" RESULT_VARIABLE failed)
  if(NOT failed)
    execute_process(COMMAND "${OBJCOPY}" --add-section "mcsuite_version=${stage}/${name}.res" "${copy}"
                    RESULT_VARIABLE failed)
  endif()
  file(REMOVE "${stage}/${name}.version" "${stage}/${name}.res")
  if(failed)
    message(FATAL_ERROR "cannot give ${name} its version resource")
  endif()
endfunction()

set(disk 1)
set(used ${script_reserve})
set(files_section "")
set(pm_section "")
set(total_bytes 0)

# Puts `source` on the disks as `name` (compressed when it is 16 bytes or
# more: the compressor corrupts smaller files) and lists it in [Files]
# unless it is one of the installer's own files, which stay on disk 1.
function(add_disk_file source name title list_it)
  string(LENGTH "${name}" length)
  if(length GREATER 13)
    message(FATAL_ERROR "${name}: a disk file name holds at most 13 characters")
  endif()
  file(SIZE "${source}" size)
  math(EXPR total "${total_bytes} + ${size}")
  set(total_bytes ${total} PARENT_SCOPE)
  set(packed "${stage}/${name}")
  file(COPY_FILE "${source}" "${packed}")
  set(disk_name "${name}")
  if(size GREATER_EQUAL 16)
    execute_process(COMMAND mscompress "${packed}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "mscompress failed on ${name}")
    endif()
    # Every compressed file is expanded back and compared.
    execute_process(COMMAND "${TOOL}" verify "${packed}_" "${packed}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${name} does not expand back to itself")
    endif()
    compressed_name("${name}" disk_name)
    file(RENAME "${packed}_" "${stage}/${disk_name}")
    file(REMOVE "${packed}")
    set(packed "${stage}/${disk_name}")
  endif()
  file(SIZE "${packed}" packed_size)
  math(EXPR after "${used} + ${packed_size}")
  if(after GREATER disk_capacity AND used GREATER 0)
    if(NOT list_it)
      message(FATAL_ERROR "the installer and its libraries do not fit on disk 1")
    endif()
    math(EXPR next "${disk} + 1")
    set(disk ${next})
    set(disk ${next} PARENT_SCOPE)
    set(after ${packed_size})
  endif()
  set(used ${after} PARENT_SCOPE)
  file(MAKE_DIRECTORY "${OUT}/disk${disk}")
  file(RENAME "${packed}" "${OUT}/disk${disk}/${disk_name}")
  if(list_it)
    set(files_section "${files_section}${title},${disk}-1:${disk_name},1:${name},N\r\n" PARENT_SCOPE)
  endif()
endfunction()

# Disk 1: the installer uncompressed (it runs from the disk) as "install", the
# expansion library uncompressed for the bootstrap, and both libraries
# compressed.
file(MAKE_DIRECTORY "${OUT}/disk1")
foreach(file "${INSTALLER}" "${LZEXPAND}")
  stripped("${file}" copy)
  get_filename_component(name "${file}" NAME)
  if("${file}" STREQUAL "${INSTALLER}")
    set(name install)
  endif()
  file(COPY_FILE "${copy}" "${OUT}/disk1/${name}")
  file(SIZE "${copy}" size)
  math(EXPR used "${used} + ${size}")
endforeach()
foreach(file "${LZEXPAND}" "${VER}")
  stripped("${file}" copy)
  get_filename_component(name "${file}" NAME)
  add_disk_file("${copy}" "${name}" "" OFF)
endforeach()

set(shipped_data "")
string(REPLACE "^" ";" PROGRAMS "${PROGRAMS}")
foreach(entry IN LISTS PROGRAMS)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 program)
  list(GET parts 1 item)
  list(GET parts 2 data)
  get_filename_component(name "${program}" NAME)
  string(LENGTH "${item}" length)
  if(length GREATER 29)
    message(FATAL_ERROR "${name}: a title holds at most 29 characters")
  endif()
  stripped("${program}" copy)
  with_version("${copy}" "${name}" "${item}")
  if(item STREQUAL "")
    add_disk_file("${copy}" "${name}" "${name}" ON)
  else()
    add_disk_file("${copy}" "${name}" "${item}" ON)
    string(APPEND pm_section "${name},${item}\r\n")
  endif()
  string(REPLACE "," ";" data "${data}")
  foreach(file IN LISTS data)
    if(NOT file IN_LIST shipped_data)
      list(APPEND shipped_data "${file}")
      add_disk_file("${DATA_DIR}/${file}" "${file}" "Data ${file}" ON)
    endif()
  endforeach()
endforeach()

math(EXPR space_k "(${total_bytes} + 1023) / 1024")
if(space_k GREATER 65535)
  message(FATAL_ERROR "the suite needs ${space_k}K, more than SpaceNeeded holds")
endif()
set(disks_section "")
foreach(n RANGE 1 ${disk})
  string(APPEND disks_section "${n}=Monte Carlo Suite disk ${n} of ${disk}\r\n")
endforeach()
file(WRITE "${OUT}/disk1/INSTALL.INF"
  "; Installation script of the Monte Carlo Suite\r\n"
  "[App]\r\nAppName=Monte Carlo Suite\r\nDefDir=~/mcsuite\r\nSpaceNeeded=${space_k}\r\n"
  "DefPMGroup=MCSUITE.GRP,Monte Carlo Suite\r\nShowSubDirCreateStats=yes\r\n"
  "[Disks]\r\n${disks_section}[SrcDirs]\r\n1=.\r\n[DstDirs]\r\n1=.\r\n"
  "[Files]\r\n${files_section}[PM Info]\r\n${pm_section}[End]\r\n")
file(REMOVE_RECURSE "${stage}")
execute_process(COMMAND "${TOOL}" check "${OUT}/disk1/INSTALL.INF" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "INSTALL.INF is refused by the installer's reader")
endif()
message(STATUS "Disks 1 to ${disk} in ${OUT}, ${space_k}K installed")
