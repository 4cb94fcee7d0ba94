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
set(CPACK_PACKAGE_CONTACT "Zelmora developers <zelmora@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps' findings are appended to these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-arphic-uming, fonts-arphic-ukai, fonts-wqy-microhei, fonts-dejavu-core")

# `make package_source` packs the source tree without build trees and history.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build/" "/\\.cache/")

include(CPack)
