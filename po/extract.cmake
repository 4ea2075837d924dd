# cmake -DSOURCE=TREE -DOUT=FOLDER -DPOT=FILE -P extract.cmake: every text to translate, from the
# code (marked Tr and TrLater), the help's lines, the launcher, the metainfo and the manual page's
# controls, into the template POT. Also run by the test that the template is current, with POT in
# a scratch folder.
cmake_policy(VERSION 3.25)
file(MAKE_DIRECTORY "${OUT}")
file(GLOB_RECURSE sources RELATIVE "${SOURCE}" "${SOURCE}/src/desktop/*.cpp" "${SOURCE}/src/desktop/*.h")
list(SORT sources)
set(marked)
foreach(file IN LISTS sources)
  file(STRINGS "${SOURCE}/${file}" uses REGEX "Tr(Later)?\\(")
  if(uses)
    list(APPEND marked "${file}")
  endif()
endforeach()
# The metainfo is found by xgettext's rules for metainfo files by its name.
configure_file("${SOURCE}/data/squirmaloo.metainfo.xml.in" "${OUT}/data/squirmaloo.metainfo.xml" COPYONLY)
execute_process(
  COMMAND xgettext --language=C++ --from-code=UTF-8 --keyword=Tr --keyword=TrLater
    --add-comments=Translators: --sort-by-file --omit-header -o "${OUT}/code.pot" ${marked}
  WORKING_DIRECTORY "${SOURCE}" COMMAND_ERROR_IS_FATAL ANY)
# The help's lines are plain data for every front end, all of them to translate; its empty lines
# are gaps, not texts.
execute_process(
  COMMAND xgettext --language=C++ --from-code=UTF-8 --extract-all --omit-header
    -o "${OUT}/help.pot" src/help/help_text.h
  WORKING_DIRECTORY "${SOURCE}" COMMAND_ERROR_IS_FATAL ANY)
file(READ "${OUT}/help.pot" help)
string(REGEX REPLACE "#:[^\n]*\nmsgid \"\"\nmsgstr \"\"\n\n?" "" help "${help}")
file(WRITE "${OUT}/help.pot" "${help}")
execute_process(
  COMMAND xgettext --language=Desktop --keyword= --keyword=GenericName --keyword=Comment
    --keyword=Keywords --omit-header -o "${OUT}/desktop.pot" data/squirmaloo.desktop.in
  WORKING_DIRECTORY "${SOURCE}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(
  COMMAND xgettext --omit-header -o "${OUT}/metainfo.pot" data/squirmaloo.metainfo.xml
  WORKING_DIRECTORY "${OUT}" COMMAND_ERROR_IS_FATAL ANY)
# The manual page's controls.
execute_process(COMMAND bash data/man_controls.sh extract data/squirmaloo.6.in
  WORKING_DIRECTORY "${SOURCE}" OUTPUT_VARIABLE controls COMMAND_ERROR_IS_FATAL ANY)
file(WRITE "${OUT}/man.pot" "${controls}")
execute_process(
  COMMAND msgcat --use-first --sort-by-file -o "${OUT}/all.pot"
    "${OUT}/code.pot" "${OUT}/help.pot" "${OUT}/desktop.pot" "${OUT}/metainfo.pot" "${OUT}/man.pot"
  COMMAND_ERROR_IS_FATAL ANY)
# A header of the project's own, without a date, so the template changes only with its texts.
file(READ "${OUT}/all.pot" texts)
file(WRITE "${POT}" "# The texts of Squirmaloo to translate.
# This file is distributed under the same license as Squirmaloo.
msgid \"\"
msgstr \"\"
\"Project-Id-Version: squirmaloo\\n\"
\"Content-Type: text/plain; charset=UTF-8\\n\"
\"Content-Transfer-Encoding: 8bit\\n\"

${texts}")
