# Fails unless the release information agrees with the project: the
# metainfo's newest release and `zelmora-solve --version` carry the project's
# version, and the metainfo declares the program's licence (GPL 3 or later)
# and a licence for the metainfo itself that software centres accept.
# Run with -DMETAINFO=<built metainfo> -DVERSION=<version> -DSOLVE=<zelmora-solve>.
set(problems "")

file(READ ${METAINFO} xml)
string(REGEX MATCH "<release version=\"([^\"]+)\"" found "${xml}")
if(NOT found)
    list(APPEND problems "${METAINFO} has no release entry")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    list(APPEND problems "newest release in ${METAINFO} is ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()

string(REGEX MATCH "<project_license>([^<]*)</project_license>" found "${xml}")
if(NOT CMAKE_MATCH_1 STREQUAL "GPL-3.0-or-later")
    list(APPEND problems "project_license is '${CMAKE_MATCH_1}', not GPL-3.0-or-later")
endif()
# AppStream accepts only permissive licences for the metadata itself.
string(REGEX MATCH "<metadata_license>([^<]*)</metadata_license>" found "${xml}")
if(NOT CMAKE_MATCH_1 MATCHES "^(CC0-1\\.0|FSFAP|MIT)$")
    list(APPEND problems "metadata_license is '${CMAKE_MATCH_1}', not CC0-1.0, FSFAP or MIT")
endif()

execute_process(COMMAND ${SOLVE} --version OUTPUT_VARIABLE said RESULT_VARIABLE failed)
if(failed)
    list(APPEND problems "zelmora-solve --version failed: ${failed}")
elseif(NOT said STREQUAL "zelmora-solve ${VERSION}\n")
    list(APPEND problems "zelmora-solve --version says '${said}', the project is ${VERSION}")
endif()

if(problems)
    list(JOIN problems "\n" text)
    message(FATAL_ERROR "${text}")
endif()
message("metainfo release, licences and zelmora-solve --version agree with ${VERSION}")
