# Version information in a Windows program's resources, from the project's one version: what
# Explorer's Details tab and the Task Manager show (name, description, versions, copyright). The
# copyright line and the publisher come from the licence.
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE DDZ_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) [0-9]+ " "" DDZ_PUBLISHER "${DDZ_COPYRIGHT}")
if(NOT DDZ_COPYRIGHT OR DDZ_PUBLISHER STREQUAL DDZ_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR NAME\"")
endif()
# Windows numbers a version in four parts.
set(DDZ_VERSION_QUAD ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
set(DDZ_VERSION_DOTTED ${PROJECT_VERSION}.0)

# ddz_windows_version_info(TARGET DESCRIPTION): TARGET's version resource, describing it so.
function(ddz_windows_version_info target description)
  set(DDZ_PROGRAM_NAME ${target})
  set(DDZ_PROGRAM_DESCRIPTION "${description}")
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/windows_version_info.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
