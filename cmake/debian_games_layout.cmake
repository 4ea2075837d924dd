# Run by cpack on the installed tree before it is packed: Debian has its games' programs in
# /usr/games, so they move there from /usr/bin and the launcher starts them there. The data folder
# stays /usr/share/squirmaloo, the same ../share/squirmaloo from /usr/games as from /usr/bin, where
# the game looks for it.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT IS_DIRECTORY "${usr}/bin")
  message(FATAL_ERROR "no usr/bin in ${CPACK_TEMPORARY_INSTALL_DIRECTORY} to move to usr/games")
endif()
file(RENAME "${usr}/bin" "${usr}/games")

set(launcher "${usr}/share/applications/squirmaloo.desktop")
file(READ "${launcher}" entry)
string(REPLACE "\nExec=/usr/bin/" "\nExec=/usr/games/" moved "${entry}")
if(moved STREQUAL entry)
  message(FATAL_ERROR "${launcher} does not start /usr/bin/squirmaloo")
endif()
file(WRITE "${launcher}" "${moved}")

# Stripped as Debian strips its binaries: without the compiler's .comment and the .note section,
# which cpack's own strip keeps.
foreach(binary games/squirmaloo games/squirmaloo-replay lib/games/squirmaloo/libsquirmaloo-idle-egl.so)
  execute_process(COMMAND "${CPACK_SQUIRMALOO_STRIP}" --remove-section=.comment --remove-section=.note
    "${usr}/${binary}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
