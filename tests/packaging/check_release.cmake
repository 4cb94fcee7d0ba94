# Fails unless the metainfo's newest release is the project's version, so a
# version bump without a release entry is caught before software centres show
# the old number. Run with -DMETAINFO=<file> -DVERSION=<version>.
file(READ ${METAINFO} xml)
string(REGEX MATCH "<release version=\"([^\"]+)\"" found "${xml}")
if(NOT found)
    message(FATAL_ERROR "${METAINFO} has no release entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "newest release in ${METAINFO} is ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()
