# The Debian package, built with `cpack -G DEB` from a configured build tree.
# Its library dependencies come from dpkg-shlibdeps; the fonts are named by
# hand because the window asks for them by family name and nothing links them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelmora)
set(CPACK_PACKAGE_VENDOR "Zelmora developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact quadratic equation calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "Zelmora solves one quadratic equation a*x^2 + b*x + c = 0 with whole-number or
fractional coefficients and writes both roots and the discriminant exactly, as
whole numbers, reduced fractions or simplified square roots. Its interface is
in Chinese.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/zelmora/zelmora")
# The one place the package contact is set (-DCPACK_PACKAGE_CONTACT=...): it is
# the package's Maintainer and signs the changelog entry.
set(CPACK_PACKAGE_CONTACT "Zelmora developers <zelmora@example.org>"
    CACHE STRING "Maintainer of the Debian package, as 'Name <address>'")
# dpkg and the changelog parser take only "Name <address>"; anything else
# would make a package that installs with a broken Maintainer field.
if(NOT CPACK_PACKAGE_CONTACT MATCHES "^[^<>\n]*[^<> \n] <[^<>@ \n]+@[^<> \n]+>$")
    message(FATAL_ERROR
            "CPACK_PACKAGE_CONTACT must read 'Name <address>', not '${CPACK_PACKAGE_CONTACT}'")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps' findings are appended to these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-arphic-uming, fonts-arphic-ukai, fonts-wqy-microhei, fonts-dejavu-core")

# Debian's per-package documentation: the licence in the machine-readable
# copyright format, and the changelog, compressed without name or time stamp
# so the same sources give the same package.
include(${CMAKE_CURRENT_LIST_DIR}/changelogdate.cmake)
zelmora_changelog_date(ZELMORA_CHANGELOG_DATE ${ZELMORA_RELEASE_DATE})
set(changelog ${PROJECT_BINARY_DIR}/debian/changelog)
configure_file(${ZELMORA_RESOURCES}/debian/changelog.in ${changelog} @ONLY)
execute_process(COMMAND gzip -9n -c ${changelog} OUTPUT_FILE ${changelog}.gz
                RESULT_VARIABLE gzip_failed)
if(gzip_failed)
    message(FATAL_ERROR "gzip could not compress ${changelog}")
endif()
set(ZELMORA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${ZELMORA_RESOURCES}/debian/copyright ${changelog}.gz DESTINATION ${ZELMORA_DOC_DIR})

# `make package_source` packs the source tree without build trees and history.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build/" "/\\.cache/")

include(CPack)
