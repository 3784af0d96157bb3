# Writes the service worker with a cache named for the contents of the files it keeps, so that a
# new build replaces the old cache and an unchanged one keeps it.
#   cmake -DTEMPLATE=sw.js.in "-DFILES=a|b" -DOUTPUT=sw.js -P WriteServiceWorker.cmake
string(REPLACE "|" ";" FILES "${FILES}")
set(contents "")
foreach(kept IN LISTS FILES)
  file(SHA256 ${kept} hash)
  string(APPEND contents "${hash}")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING "${version}" 0 16 KANNEN_CACHE_VERSION)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
