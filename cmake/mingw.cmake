# The -posix compilers, because GoogleTest needs std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine" run ${WINDOWS_BITS})

# scripts/build puts libjpeg into the cache; see scripts/lib/common.sh for the same choice of folder.
if(DEFINED ENV{QUADRELL_CACHE})
    set(cache "$ENV{QUADRELL_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(cache "$ENV{XDG_CACHE_HOME}/quadrell")
else()
    set(cache "$ENV{HOME}/.cache/quadrell")
endif()
set(CMAKE_FIND_ROOT_PATH "${cache}/libjpeg/win${WINDOWS_BITS}")
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
