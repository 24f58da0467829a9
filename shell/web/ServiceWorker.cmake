# Writes the page's service worker once its folder is complete, run as a build step:
#   cmake -DFOLDER=... -DTEMPLATE=... -DPROGRAM=... -DVERSION=... "-DFILES=a b c" -P ServiceWorker.cmake
# The cache it fills is named by the build's version and by a hash of every file it keeps, so
# that any change to any of them makes a new worker, which replaces the old cache.
separate_arguments(FILES)
set(content "")
set(listed "")
foreach(file IN LISTS FILES)
    file(SHA256 ${FOLDER}/${file} hash)
    string(APPEND content "${file} ${hash}\n")
    list(APPEND listed "\"${file}\"")
endforeach()
string(SHA256 hash "${content}")
string(SUBSTRING ${hash} 0 16 TANKTOY_PAGE_CONTENT)
list(JOIN listed ", " TANKTOY_PAGE_FILES)
set(TANKTOY_PAGE_PROGRAM ${PROGRAM})
set(TANKTOY_PAGE_VERSION ${VERSION})
configure_file(${TEMPLATE} ${FOLDER}/service-worker.js @ONLY)
