# The Debian package: `cpack -G DEB` in the build tree gives kadris_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME kadris)
set(CPACK_PACKAGE_VENDOR "Kadris")
set(kadris_default_package_contact "Kadris maintainers <kadris@localhost>")
set(KADRIS_PACKAGE_CONTACT "${kadris_default_package_contact}" CACHE STRING
  "The packages' Maintainer and the changelog's signature: NAME <MAIL>")
set(CPACK_PACKAGE_CONTACT "${KADRIS_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for ZX Spectrum screen files")
# Debian shows at most 80 characters a line of the description.
set(CPACK_PACKAGE_DESCRIPTION
  "Кадрис shows the pictures of the ZX Spectrum home computer: standard\n\
screens and the extended formats of Spectrum graphics tools. It comes with\n\
kadris-convert (PNG without a display) and a thumbnailer for file managers.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kadris)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# shlibdeps finds the libraries the programs link; Qt loads its X11 platform plugin at
# run time, so that package is named by hand.
if(KADRIS_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()
# Qt's own dialogs and buttons speak the viewer's Russian only with Qt's translations.
if(KADRIS_GUI)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-translations-l10n")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
set(CPACK_STRIP_FILES ON)
# The copyright file and changelog every Debian package carries; the viewer's files are
# the default install component.
include(${CMAKE_CURRENT_LIST_DIR}/package_docs.cmake)
kadris_install_package_docs(kadris viewer)

# One package per install component.
# The viewer's component (every install rule without one of its own) is the package
# kadris; the KDE preview plugin, when built, is kadris-dolphin, so that the viewer pulls
# in no KDE libraries. The fields above serve both; kadris-dolphin sets its own section,
# description and relations.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_VIEWER_PACKAGE_NAME kadris)
# CPack would put the one summary line before every package's description; each package
# begins its own with its summary instead (the viewer's is also the one of a single package).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
if(TARGET kadristhumbnail)
  set(CPACK_DEBIAN_DOLPHIN_PACKAGE_NAME kadris-dolphin)
  set(CPACK_DEBIAN_DOLPHIN_DESCRIPTION "previews of ZX Spectrum screen files in Dolphin\n\
A KIO thumbnail plugin: Dolphin and other KDE file managers show previews\n\
of the pictures that Кадрис shows, made by the same code as its thumbnailer.")
  set(CPACK_DEBIAN_DOLPHIN_PACKAGE_SECTION kde)
  # The file types come from kadris, and KIO's preview worker from kio-extras; shlibdeps
  # adds the libraries the plugin links.
  set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
  set(CPACK_COMPONENT_DOLPHIN_DEPENDS viewer)
  set(CPACK_DEBIAN_DOLPHIN_PACKAGE_DEPENDS "kio-extras")
  set(CPACK_DEBIAN_DOLPHIN_PACKAGE_RECOMMENDS "")
  set(CPACK_DEBIAN_DOLPHIN_PACKAGE_ENHANCES "dolphin")
  kadris_install_package_docs(kadris-dolphin dolphin)
endif()

include(CPack)
