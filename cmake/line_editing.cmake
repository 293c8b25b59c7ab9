# Line editing and history at the questions, through libedit (Debian:
# libedit-dev), found with pkg-config. Without it the program still builds and
# reads answers as the terminal's own line discipline gives them.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(LIBEDIT QUIET IMPORTED_TARGET libedit)
endif()
if(LIBEDIT_FOUND)
  set(line_editing_default ON)
else()
  set(line_editing_default OFF)
endif()
option(HEXWEND_LINE_EDITING "Edit answers typed on a terminal with libedit" ${line_editing_default})
if(HEXWEND_LINE_EDITING)
  if(NOT LIBEDIT_FOUND)
    message(FATAL_ERROR "HEXWEND_LINE_EDITING needs libedit (Debian: apt-get install libedit-dev pkg-config)")
  endif()
  target_link_libraries(hexwend_core PUBLIC PkgConfig::LIBEDIT)
  set_property(SOURCE src/console/line_editor.cc APPEND PROPERTY COMPILE_DEFINITIONS HEXWEND_LINE_EDITING)
  # Only the programs that read answers record libedit as a library to load.
  add_link_options(LINKER:--as-needed)
endif()
message(STATUS "Line editing with libedit: ${HEXWEND_LINE_EDITING}")
