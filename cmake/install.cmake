# cmake --install BUILD --prefix DIR puts the programs in DIR/bin, the manual
# pages in DIR/share/man/man1 and the sample world in DIR/share/hexwend/world;
# cpack -G DEB in the build folder makes the Debian package of the same files,
# installed under /usr.
include(GNUInstallDirs)

set(HEXWEND_WORLD_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/hexwend/world)
# The program finds the sample world from its own place, so that an install
# under any prefix finds its own.
file(RELATIVE_PATH sample_world_from_bin /${CMAKE_INSTALL_BINDIR} /${HEXWEND_WORLD_INSTALL_DIR})
set_property(SOURCE src/world/world_folder.cc TARGET_DIRECTORY hexwend_world
             APPEND PROPERTY COMPILE_DEFINITIONS
             HEXWEND_SAMPLE_WORLD_FROM_BIN="${sample_world_from_bin}")

install(TARGETS hexwend RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET hexwend-world)
  install(TARGETS hexwend-world RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The manual pages carry the project version, as the programs do.
set(HEXWEND_MANUAL_PAGES)
foreach(page hexwend.1 hexwend-world.1)
  configure_file(man/${page}.in man/${page} @ONLY)
  list(APPEND HEXWEND_MANUAL_PAGES ${CMAKE_CURRENT_BINARY_DIR}/man/${page})
endforeach()
install(FILES ${HEXWEND_MANUAL_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(DIRECTORY world/ DESTINATION ${HEXWEND_WORLD_INSTALL_DIR})
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hexwend)
set(CPACK_PACKAGE_VENDOR "The Hexwend developers")
set(CPACK_PACKAGE_CONTACT "The Hexwend developers <hexwend@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "travel aid for the referee of a tabletop fantasy campaign")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Hexwend moves a party across the hex map of a campaign world one day a turn and\n"
       "reports each day's date, weather, travel, supplies, terrain and encounters.\n"
       "It comes with the sample world of Vastmoor and the world tools.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libedit is loaded only on a terminal and the program reads answers without
# it, so the package recommends it: dpkg-shlibdeps cannot see a library that
# is loaded by name.
if(HEXWEND_LINE_EDITING)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libedit2)
endif()
include(CPack)
