# One static library per folder of src/, each linking only the libraries of
# the folders it may include (README.md, "Layers"), so that an include that
# points up the order fails to link as well as the layer test. The sources
# are named one by one; tests/check_layers.py fails on a source file of a
# folder that its CMakeLists.txt does not name.
#
#   hexwend_layer(NAME SOURCES a.cc b.cc LINKS hexwend_console TESTS a_test.cc)
#
# The tests of every folder build into the one test program, hexwend_tests;
# the sources of every layer are kept in HEXWEND_LAYER_SOURCES for the fuzz
# targets, which build them again with coverage.
function(hexwend_layer name)
  cmake_parse_arguments(LAYER "" "" "SOURCES;LINKS;TESTS" ${ARGN})
  add_library(${name} STATIC ${LAYER_SOURCES})
  target_link_libraries(${name} PUBLIC ${LAYER_LINKS})
  list(TRANSFORM LAYER_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_property(GLOBAL APPEND PROPERTY HEXWEND_LAYER_SOURCES ${LAYER_SOURCES})
  hexwend_tests(${LAYER_TESTS})
endfunction()

# Test sources of the current folder, for hexwend_tests.
function(hexwend_tests)
  set(tests ${ARGN})
  list(TRANSFORM tests PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_property(GLOBAL APPEND PROPERTY HEXWEND_TEST_SOURCES ${tests})
endfunction()
