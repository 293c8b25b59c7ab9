# cmake --install BUILD --prefix DIR puts the programs in DIR/bin, the manual
# pages in DIR/share/man/man1 (compressed), the sample world in
# DIR/share/hexwend/world and the documentation, the copyright file and the
# changelog in DIR/share/doc/hexwend; cpack -G DEB in the build folder makes
# the Debian package of the same files, installed under /usr.
include(GNUInstallDirs)

set(HEXWEND_WORLD_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/hexwend/world)
# The program finds the sample world from its own place, so that an install
# under any prefix finds its own.
file(RELATIVE_PATH sample_world_from_bin /${CMAKE_INSTALL_BINDIR} /${HEXWEND_WORLD_INSTALL_DIR})
set_property(SOURCE src/world/world_folder.cc TARGET_DIRECTORY hexwend_world
             APPEND PROPERTY COMPILE_DEFINITIONS
             HEXWEND_SAMPLE_WORLD_FROM_BIN="${sample_world_from_bin}")

install(TARGETS hexwend RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET hexwend-players-screen)
  # In a folder of its own under the package's, as no other program links it.
  install(TARGETS hexwend-players-screen LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/hexwend/modules)
endif()
if(TARGET hexwend-world)
  install(TARGETS hexwend-world RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The manual pages carry the project version, as the programs do. They are
# linted as they are and installed compressed, as man reads them; gzip -n
# leaves the time and name out, so the same page always gives the same bytes.
set(HEXWEND_MANUAL_PAGES)
foreach(page hexwend.1 hexwend-world.1)
  configure_file(man/${page}.in man/${page} @ONLY)
  list(APPEND HEXWEND_MANUAL_PAGES ${CMAKE_CURRENT_BINARY_DIR}/man/${page})
endforeach()
function(hexwend_gzip source target)
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${target} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source} (Debian: apt-get install gzip)")
  endif()
endfunction()
foreach(page ${HEXWEND_MANUAL_PAGES})
  hexwend_gzip(${page} ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(DIRECTORY world/ DESTINATION ${HEXWEND_WORLD_INSTALL_DIR})
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

# Who answers for the Debian package: its Maintainer field and the name under
# its changelog. Set it when building a package to hand out, as
# -DHEXWEND_MAINTAINER="Name <address>".
set(HEXWEND_MAINTAINER "Hexwend developers <hexwend@example.org>"
    CACHE STRING "The maintainer of the Debian package, as Name <address>")
if(NOT HEXWEND_MAINTAINER MATCHES "^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
  message(FATAL_ERROR "HEXWEND_MAINTAINER is \"${HEXWEND_MAINTAINER}\": give it as "
                      "Name <address>, the address with a full domain name")
endif()
# The copyright file carries the licence; the changelog's newest entry is the
# version being built.
install(FILES cmake/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(STRINGS cmake/debian/changelog.in changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^hexwend \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "cmake/debian/changelog.in has no entry on top for version "
                      "${PROJECT_VERSION}: add one")
endif()
configure_file(cmake/debian/changelog.in debian/changelog @ONLY)
hexwend_gzip(${CMAKE_CURRENT_BINARY_DIR}/debian/changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hexwend)
set(CPACK_PACKAGE_VENDOR "The Hexwend developers")
set(CPACK_PACKAGE_CONTACT "${HEXWEND_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "travel aid for the referee of a tabletop fantasy campaign")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Hexwend moves a party across the hex map of a campaign world one day a turn and\n"
       "reports each day's date, weather, travel, supplies, terrain and encounters.\n"
       "It comes with the sample world of Vastmoor and the world tools.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A referee's tool beside the table rather than a game to play on its own: the
# programs lie in /usr/bin with their pages in section 1, as utilities do.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libedit is loaded only on a terminal and the program reads answers without
# it, so the package recommends it: dpkg-shlibdeps cannot see a library that
# is loaded by name.
if(HEXWEND_LINE_EDITING)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libedit2)
endif()
include(CPack)
