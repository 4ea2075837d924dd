# Run by cmake --install (and cpack): configures the files that name installed folders for the
# prefix being installed to, and installs them.
function(full_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
full_path(SQUIRMALOO_FULL_BIN_DIR "${BINDIR}")
full_path(full_data_dir "${DATADIR}")
full_path(full_man_dir "${MANDIR}")
set(SQUIRMALOO_FULL_DATA_DIR "${full_data_dir}/squirmaloo")

# A folder of its own for each destination, so installs to two places at once (cpack and a
# cmake --install) do not hand each other their files.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(out "${SQUIRMALOO_DATA_OUT}/${destination}")
# The launcher's template has its translations merged in already.
configure_file("${SQUIRMALOO_DESKTOP_TEMPLATE}" "${out}/squirmaloo.desktop" @ONLY)
configure_file("${SQUIRMALOO_DATA_IN}/squirmaloo.6.in" "${out}/squirmaloo.6" @ONLY)
execute_process(COMMAND gzip -9nf squirmaloo.6 WORKING_DIRECTORY "${out}" COMMAND_ERROR_IS_FATAL ANY)

file(INSTALL "${out}/squirmaloo.desktop" DESTINATION "${full_data_dir}/applications")
file(INSTALL "${out}/squirmaloo.6.gz" DESTINATION "${full_man_dir}/man6")

# The page with its controls in each language, where man looks for that language's pages.
foreach(language IN LISTS SQUIRMALOO_LANGUAGES)
  configure_file("${SQUIRMALOO_MAN_TEMPLATES}/${language}/squirmaloo.6.in" "${out}/${language}/squirmaloo.6" @ONLY)
  execute_process(COMMAND gzip -9nf squirmaloo.6 WORKING_DIRECTORY "${out}/${language}" COMMAND_ERROR_IS_FATAL ANY)
  file(INSTALL "${out}/${language}/squirmaloo.6.gz" DESTINATION "${full_man_dir}/${language}/man6")
endforeach()
