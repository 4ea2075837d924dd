# cmake -DRECORD=FILE -P uninstall.cmake (the `uninstall` target): removes what this build's last
# install put in place, as cmake/install_record.cmake wrote it down, and nothing else. A file
# changed since (its content, or made a link or a folder) is not the install's any more: then
# nothing at all is removed and each such file is named, so the player decides. A file already
# gone is passed over. Folders the install made go too, once empty; one that has gained other
# files since is kept. No path is followed through a link.
# The uninstall often runs as root (sudo) on a record in a build folder its user owns: only a
# record that the user running it owns, and no one else can write, is followed, and it removes
# nothing outside the prefix it names. Anything else stops it before it removes a thing, with
# one line naming why.
cmake_policy(VERSION 3.25)
if(NOT EXISTS "${RECORD}" AND NOT IS_SYMLINK "${RECORD}")
  message(STATUS "Nothing to uninstall: this build has no install on record")
  return()
endif()

# Each refusal is one line (its leading space keeps CMake from breaking it).
# The record is judged and read through one opening of it, so it cannot be swapped in between.
if(IS_SYMLINK "${RECORD}")
  message(FATAL_ERROR " Nothing uninstalled: ${RECORD} is a link, not the install's record")
endif()
execute_process(COMMAND sh -c "stat -L -c '%u %a %F' /dev/stdin && id -u && cat" INPUT_FILE "${RECORD}"
  OUTPUT_VARIABLE read RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT read MATCHES "^([0-9]+) ([0-7]+) ([^\n]+)\n([0-9]+)\n(.*)$")
  message(FATAL_ERROR " Nothing uninstalled: cannot read ${RECORD}")
endif()
set(owner "${CMAKE_MATCH_1}")
set(mode "${CMAKE_MATCH_2}")
set(type "${CMAKE_MATCH_3}")
set(user "${CMAKE_MATCH_4}")
set(content "${CMAKE_MATCH_5}")
if(NOT type STREQUAL "regular file")
  message(FATAL_ERROR " Nothing uninstalled: ${RECORD} is a ${type}, not the install's record")
endif()
if(NOT owner STREQUAL user)
  message(FATAL_ERROR " Nothing uninstalled: ${RECORD} belongs to user ${owner}, "
    "not to the user running the uninstall (${user})")
endif()
string(REGEX MATCH "[0-7][0-7]$" others "${mode}")
if(others MATCHES "[2367]")
  message(FATAL_ERROR " Nothing uninstalled: ${RECORD} can be written by others than its owner (mode ${mode})")
endif()

string(REGEX MATCHALL "[^\n]+" lines "${content}")
set(prefix)
set(files)
set(sums)
set(folders)
foreach(line IN LISTS lines)
  if(line MATCHES "^file ([0-9a-f]+) (/.*)$")
    list(APPEND sums "${CMAKE_MATCH_1}")
    list(APPEND files "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^folder (/.*)$")
    list(APPEND folders "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^prefix (/.*)$" AND NOT prefix)
    set(prefix "${CMAKE_MATCH_1}")
  else()
    message(FATAL_ERROR "${RECORD}: not an install record (${line})")
  endif()
endforeach()
if(NOT prefix)
  message(FATAL_ERROR " Nothing uninstalled: ${RECORD} names no prefix")
endif()

# Every entry lies within the prefix as it is written, with no . or .. in it.
foreach(entry IN LISTS files folders)
  cmake_path(NORMAL_PATH entry OUTPUT_VARIABLE normal)
  cmake_path(IS_PREFIX prefix "${entry}" inside)
  if(NOT normal STREQUAL entry OR NOT inside OR entry STREQUAL prefix)
    message(FATAL_ERROR " Nothing uninstalled: ${entry} is not inside the install's prefix ${prefix}")
  endif()
endforeach()

# No folder on the way from the prefix to an entry is a link: the install makes none, and one
# put there since (a folder moved elsewhere, a link left in its place) would have the files it
# leads to removed. Links in the prefix itself and above it are the system's own.
foreach(entry IN LISTS files folders)
  cmake_path(RELATIVE_PATH entry BASE_DIRECTORY "${prefix}" OUTPUT_VARIABLE inner)
  string(REPLACE "/" ";" steps "${inner}")
  list(POP_BACK steps)
  set(folder "${prefix}")
  foreach(step IN LISTS steps)
    string(APPEND folder "/${step}")
    if(IS_SYMLINK "${folder}")
      message(FATAL_ERROR " Nothing uninstalled: ${folder} is a link the install did not make, on the way "
        "to ${entry}")
    endif()
  endforeach()
endforeach()

set(changed)
set(present)
foreach(file sum IN ZIP_LISTS files sums)
  if(IS_SYMLINK "${file}" OR IS_DIRECTORY "${file}")
    list(APPEND changed "${file}")
  elseif(EXISTS "${file}")
    # Only a regular file is read for its sum: a FIFO would hold the uninstall for ever.
    execute_process(COMMAND stat -c %F -- "${file}" OUTPUT_VARIABLE kind OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(kind STREQUAL "regular file" OR kind STREQUAL "regular empty file")
      file(SHA256 "${file}" now)
    else()
      set(now)
    endif()
    if(now STREQUAL sum)
      list(APPEND present "${file}")
    else()
      list(APPEND changed "${file}")
    endif()
  else()
    message(STATUS "Already gone: ${file}")
  endif()
endforeach()
if(changed)
  list(JOIN changed "\n  " named)
  message(FATAL_ERROR "Nothing uninstalled: these files changed since this build installed them:\n"
    "  ${named}\nPut them back as installed or remove them yourself.")
endif()

foreach(file IN LISTS present)
  message(STATUS "Removing: ${file}")
  file(REMOVE "${file}")
endforeach()
# The record lists folders deepest first.
foreach(folder IN LISTS folders)
  file(GLOB entries LIST_DIRECTORIES true "${folder}/*")
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}" AND NOT entries)
    file(REMOVE_RECURSE "${folder}")
  elseif(entries)
    message(STATUS "Kept, since it holds other files now: ${folder}")
  endif()
endforeach()
file(REMOVE "${RECORD}")
