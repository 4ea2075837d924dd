# cmake -DOUT=FILE "-DPARTS=A|B|..." -P join_scripts.cmake: the page's one script, its parts one
# after another, so the page loads one file for them all.
string(REPLACE "|" ";" parts "${PARTS}")
file(WRITE "${OUT}.joined" "")
foreach(part IN LISTS parts)
  file(READ "${part}" text)
  file(APPEND "${OUT}.joined" "${text}")
endforeach()
file(RENAME "${OUT}.joined" "${OUT}")
