# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix thread variant, so that
# std::thread and std::mutex work). Programs run under Wine through scripts/wine-run.sh, so ctest
# and gtest_discover_tests can start the .exe files on this machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ddz_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ddz_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ddz_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${ddz_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ddz_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's runtime (libgcc, libstdc++, winpthread) linked in, so each .exe runs with no DLL
# beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

get_filename_component(ddz_source_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${ddz_source_root}/scripts/wine-run.sh")
