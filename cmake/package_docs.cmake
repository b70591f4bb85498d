# What Debian wants in usr/share/doc/PACKAGE of every package: the licence as a
# machine-readable copyright file, and the changelog compressed. Every package of the
# project carries the same two, made once from LICENSE and data/changelog.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/gzip_file.cmake)

set(kadris_package_docs ${PROJECT_BINARY_DIR}/package-docs)

# The copyright file (DEP-5) holds the holder and the permission text of LICENSE, each
# line of that text indented by one space and an empty line written as " .".
function(kadris_write_copyright_file OUTPUT)
  set(license ${PROJECT_SOURCE_DIR}/LICENSE)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${license})
  file(READ ${license} text)
  if(NOT text MATCHES "Copyright \\(c\\) ([^\n]+)\n")
    message(FATAL_ERROR "${license} names no copyright holder")
  endif()
  set(holder ${CMAKE_MATCH_1})
  string(FIND "${text}" "Permission is hereby granted" start)
  string(SUBSTRING "${text}" ${start} -1 permission)
  string(STRIP "${permission}" permission)
  string(REPLACE "\n\n" "\n.\n" permission "${permission}")
  string(REPLACE "\n" "\n " permission "${permission}")
  file(WRITE ${OUTPUT}
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
    "Upstream-Name: ${PROJECT_NAME}\n"
    "\n"
    "Files: *\n"
    "Copyright: ${holder}\n"
    "License: Expat\n"
    " ${permission}\n")
endfunction()

# The changelog names the release the project builds; a new version needs its entry.
function(kadris_write_changelog OUTPUT)
  set(changelog ${PROJECT_SOURCE_DIR}/data/changelog)
  file(STRINGS ${changelog} first LIMIT_COUNT 1)
  if(NOT first MATCHES "^kadris \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "${changelog} has no entry for version ${PROJECT_VERSION} on top: ${first}")
  endif()
  configure_file(${changelog} ${kadris_package_docs}/changelog @ONLY)
  kadris_gzip_file(${kadris_package_docs}/changelog ${OUTPUT})
endfunction()

kadris_write_copyright_file(${kadris_package_docs}/copyright)
kadris_write_changelog(${kadris_package_docs}/changelog.gz)

# Installs the two into usr/share/doc/PACKAGE as part of COMPONENT.
function(kadris_install_package_docs PACKAGE COMPONENT)
  install(FILES ${kadris_package_docs}/copyright ${kadris_package_docs}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PACKAGE} COMPONENT ${COMPONENT})
endfunction()
