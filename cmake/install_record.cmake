# The first and the last step of every `cmake --install` (PHASE start or end): writes down what
# this install put in place, for `cmake --build BUILD --target uninstall` (cmake/uninstall.cmake),
# in RECORD. Each file is kept with its SHA-256, so the uninstall can tell a file changed since.
# A folder the install left holding nothing but its own files counts as made by it, unless it was
# there, empty, before: the start notes the empty folders.
# A staged install (DESTDIR set, as cpack's and a distribution's package builds make) is not
# recorded: its files are the package's, and the record of this build's last real install stays.
cmake_policy(VERSION 3.25)
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  # CMake writes its own list of the files installed right after the last step, named for the
  # component installed: a staged install's goes to install_manifest_staged.txt, so that
  # install_manifest.txt too stays the list of this build's last real install.
  if(PHASE STREQUAL "end" AND NOT CMAKE_INSTALL_COMPONENT)
    set(CMAKE_INSTALL_COMPONENT staged)
  endif()
  return()
endif()

set(prefix "${CMAKE_INSTALL_PREFIX}")
cmake_path(NORMAL_PATH prefix)
string(REGEX REPLACE "(.)/$" "\\1" prefix "${prefix}")

if(PHASE STREQUAL "start")
  set(SQUIRMALOO_EMPTY_BEFORE)
  if(IS_DIRECTORY "${prefix}")
    execute_process(COMMAND find "${prefix}" -xdev -type d -empty
      OUTPUT_VARIABLE empty OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" SQUIRMALOO_EMPTY_BEFORE "${empty}")
  endif()
  return()
endif()
set(files ${CMAKE_INSTALL_MANIFEST_FILES})
list(REMOVE_DUPLICATES files)

# The folders between the prefix and each file, deepest first.
set(folders)
foreach(file IN LISTS files)
  cmake_path(GET file PARENT_PATH folder)
  # (a path test, not a pattern: a prefix such as /opt/c++ holds pattern characters)
  cmake_path(IS_PREFIX prefix "${folder}" NORMALIZE inside)
  while(inside AND NOT folder STREQUAL prefix)
    list(APPEND folders "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
    cmake_path(IS_PREFIX prefix "${folder}" NORMALIZE inside)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)

set(made)
foreach(folder IN LISTS folders)
  file(GLOB entries LIST_DIRECTORIES true "${folder}/*")
  set(own TRUE)
  foreach(entry IN LISTS entries)
    if(NOT entry IN_LIST files AND NOT entry IN_LIST made)
      set(own FALSE)
      break()
    endif()
  endforeach()
  if(own AND NOT folder IN_LIST SQUIRMALOO_EMPTY_BEFORE)
    list(APPEND made "${folder}")
  endif()
endforeach()

set(lines "prefix ${prefix}\n")
foreach(file IN LISTS files)
  file(SHA256 "${file}" sum)
  string(APPEND lines "file ${sum} ${file}\n")
endforeach()
foreach(folder IN LISTS made)
  string(APPEND lines "folder ${folder}\n")
endforeach()
file(WRITE "${RECORD}" "${lines}")
# The uninstall follows only a record no one but its owner can write, whatever the umask.
file(CHMOD "${RECORD}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
