# The Debian package: `cpack -G DEB` in the build tree gives kadris_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME kadris)
set(CPACK_PACKAGE_VENDOR "Kadris")
set(CPACK_PACKAGE_CONTACT "Kadris maintainers <kadris@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for ZX Spectrum screen files")
set(CPACK_PACKAGE_DESCRIPTION
  "Кадрис shows the pictures of the ZX Spectrum home computer: standard screens and the\n\
extended formats of Spectrum graphics tools. It comes with kadris-convert (PNG without a\n\
display) and a thumbnailer for file managers.")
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
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)
