# The Debian package: `cpack -G DEB` in a built tree makes mirvalto_<version>_<arch>.deb of
# what `cmake --install` puts under /usr, stripped. Its libraries' packages come from
# dpkg-shlibdeps; the font, the desktop opener, Qt's translations and the sound library (opened
# when the first tone plays, so dpkg-shlibdeps does not see it) the program uses at run time
# are named here. scripts/package makes it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirvalto)
set(CPACK_PACKAGE_VENDOR "The Mirvalto developers")
set(CPACK_PACKAGE_CONTACT "The Mirvalto developers <developers@mirvalto.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hourly rate tracker for an online role-playing game")
set(CPACK_PACKAGE_DESCRIPTION "\
Mirvalto finds the game client's window by its title, reads the level, the
experience percentage and the money off the screen at a set interval, and turns
their changes into gains and hourly rates: a running log, a start, latest and
increase summary, a rate log file (text or CSV) and a rate graph.

It also saves screenshots of the game on command, by a mouse gesture or when
the experience bar falls after a rise, and starts companion programs when
logging starts. Its windows are in Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic, libasound2, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The package's version is the program's: the newest entries of its changelog and of its
# AppStream releases must name it.
set(desktop ${PROJECT_SOURCE_DIR}/docs/desktop)
file(STRINGS ${desktop}/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^mirvalto \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "docs/desktop/changelog does not start with version ${PROJECT_VERSION}")
endif()
file(READ ${desktop}/org.mirvalto.Mirvalto.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<releases>[ \n]*<release version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "the metainfo's newest release is not ${PROJECT_VERSION}")
endif()

include(CPack)
