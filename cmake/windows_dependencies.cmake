# What the Windows build takes from this Debian machine instead of find_package: header-only
# libraries copied out of /usr/include (adding /usr/include itself to a cross build would put
# the host's C library before mingw's), GoogleTest built from its sources, and mingw's own zlib
# linked statically.

# Host headers a cross build may use, each copied into the build tree on its own.
set(ddz_host_headers ${CMAKE_BINARY_DIR}/host-headers)
function(ddz_copy_host_headers from to)
  if(NOT EXISTS ${from})
    message(FATAL_ERROR "${from} is missing: run scripts/install-deps.sh")
  endif()
  file(COPY ${from} DESTINATION ${ddz_host_headers}/${to})
endfunction()

ddz_copy_host_headers(/usr/include/nlohmann .)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${ddz_host_headers})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# Command lines read by CLI11 (libcli11-dev), header-only.
ddz_copy_host_headers(/usr/include/CLI .)
add_library(ddz_cli11_headers INTERFACE)
target_include_directories(ddz_cli11_headers SYSTEM INTERFACE ${ddz_host_headers})
add_library(CLI11::CLI11 ALIAS ddz_cli11_headers)

# PNG files through stb_image and stb_image_write (libstb-dev), compiled into ddz_png.
ddz_copy_host_headers(/usr/include/stb/stb_image.h stb)
ddz_copy_host_headers(/usr/include/stb/stb_image_write.h stb)
set(DDZ_PNG_WITH_STB ON)
add_library(ddz_stb_headers INTERFACE)
target_include_directories(ddz_stb_headers SYSTEM INTERFACE ${ddz_host_headers})

# spdlog (libspdlog-dev) header-only, on fmt (libfmt-dev) header-only: Debian's spdlog headers
# take fmt from outside. Log files are named by wide paths, so that any user folder works.
ddz_copy_host_headers(/usr/include/spdlog .)
ddz_copy_host_headers(/usr/include/fmt .)
add_library(ddz_spdlog_headers INTERFACE)
target_include_directories(ddz_spdlog_headers SYSTEM INTERFACE ${ddz_host_headers})
target_compile_definitions(ddz_spdlog_headers INTERFACE FMT_HEADER_ONLY SPDLOG_WCHAR_FILENAMES)
add_library(spdlog::spdlog ALIAS ddz_spdlog_headers)

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

# GoogleTest from Debian's sources (googletest), built with this compiler. Added before the
# project's warning flags, which are not its concern.
set(ddz_googletest_source /usr/src/googletest)
if(NOT EXISTS ${ddz_googletest_source}/CMakeLists.txt)
  message(FATAL_ERROR "${ddz_googletest_source} is missing: run scripts/install-deps.sh")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${ddz_googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(t gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${t})
    add_library(GTest::${t} ALIAS ${t})
  endif()
endforeach()
