# Line editing and history at the questions, through libedit (Debian:
# libedit-dev to build, libedit2 to run), found with pkg-config. The program
# loads the library only when it reads answers on a terminal, so it is not
# linked: only its header and its soname are taken here. Without it the
# program still builds and reads answers as the terminal's own line
# discipline gives them.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(LIBEDIT QUIET libedit)
endif()
hexwend_found_option(HEXWEND_LINE_EDITING "Edit answers typed on a terminal with libedit" "${LIBEDIT_FOUND}")
set(HEXWEND_LIBEDIT_SONAME "libedit.so.2" CACHE STRING "The libedit library the program loads")
if(HEXWEND_LINE_EDITING)
  if(NOT LIBEDIT_FOUND)
    message(FATAL_ERROR "HEXWEND_LINE_EDITING needs libedit, which was not found (Debian: apt-get install libedit-dev pkg-config)")
  endif()
  set_property(SOURCE src/console/line_editor.cc APPEND PROPERTY COMPILE_DEFINITIONS
               HEXWEND_LINE_EDITING HEXWEND_LIBEDIT_SONAME="${HEXWEND_LIBEDIT_SONAME}")
  set_property(SOURCE src/console/line_editor.cc APPEND PROPERTY INCLUDE_DIRECTORIES ${LIBEDIT_INCLUDE_DIRS})
  target_link_libraries(hexwend_core PUBLIC ${CMAKE_DL_LIBS})
endif()
if(HEXWEND_LINE_EDITING)
  message(STATUS "Line editing with libedit: ON")
elseif(LIBEDIT_FOUND)
  message(STATUS "Line editing with libedit: OFF (HEXWEND_LINE_EDITING)")
else()
  message(STATUS "Line editing with libedit: OFF (Debian: apt-get install libedit-dev pkg-config)")
endif()
