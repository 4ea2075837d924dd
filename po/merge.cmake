# cmake -DPOT=FILE -DPO_FILES=LIST -P merge.cmake: brings every translation up to the template;
# texts new or changed since show as untranslated for the translator, and texts gone are dropped.
cmake_policy(VERSION 3.25)
foreach(po IN LISTS PO_FILES)
  execute_process(COMMAND msgmerge --quiet --update --backup=none --no-fuzzy-matching --sort-by-file
    "${po}" "${POT}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND msgattrib --no-obsolete --sort-by-file -o "${po}" "${po}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
