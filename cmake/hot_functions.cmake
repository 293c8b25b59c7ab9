# The functions start-up and a journey run (cmake/hot_functions.txt, written
# by bench/hot_functions) laid out side by side at the start of the game's
# code. The kernel maps a program's pages some at a time around each one a
# run touches, so the code a journey uses, spread over the whole program,
# brought nearly all of it into memory; packed together it brings in about
# half. This needs lld (Debian: lld), the linker that takes a list of
# functions to lay out; with another linker the game builds and plays the
# same, only with the code in the compiler's order.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" HEXWEND_LLD_FOUND)
hexwend_found_option(HEXWEND_HOT_FUNCTIONS_FIRST
                     "Lay the functions a journey runs out together (needs lld)" "${HEXWEND_LLD_FOUND}")
if(HEXWEND_HOT_FUNCTIONS_FIRST AND NOT HEXWEND_LLD_FOUND)
  message(FATAL_ERROR "HEXWEND_HOT_FUNCTIONS_FIRST needs the linker lld (Debian: apt-get install lld)")
endif()
# The sanitizers' builds lay their code out as they need.
if(HEXWEND_HOT_FUNCTIONS_FIRST AND NOT HEXWEND_SANITIZE AND NOT HEXWEND_TSAN)
  set(hot_functions ${CMAKE_CURRENT_SOURCE_DIR}/cmake/hot_functions.txt)
  # Names the compiler no longer makes are left out without a word; the
  # build id is the full one other linkers write, which Debian's debugging
  # tools look up.
  target_link_options(hexwend PRIVATE -fuse-ld=lld LINKER:--symbol-ordering-file=${hot_functions}
                      LINKER:--no-warn-symbol-ordering LINKER:--build-id=sha1)
  set_property(TARGET hexwend APPEND PROPERTY LINK_DEPENDS ${hot_functions})
  message(STATUS "The functions a journey runs laid out together: ON (lld)")
elseif(NOT HEXWEND_LLD_FOUND)
  message(STATUS "The functions a journey runs laid out together: OFF (Debian: apt-get install lld)")
else()
  message(STATUS "The functions a journey runs laid out together: OFF")
endif()
