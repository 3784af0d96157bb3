# Writes the files PARTS one after the other into OUTPUT.
#   cmake "-DPARTS=a|b" -DOUTPUT=c -P JoinFiles.cmake
string(REPLACE "|" ";" PARTS "${PARTS}")
set(text "")
foreach(part IN LISTS PARTS)
  file(READ ${part} content)
  string(APPEND text "${content}")
endforeach()
file(WRITE ${OUTPUT} "${text}")
