# The header-only libraries: utfcpp (target utf8cpp) and nlohmann-json
# (target nlohmann_json::nlohmann_json). Natively they come from their
# packages' CMake files. Cross-compiling, the same Debian headers serve the
# target compiler too, but their CMake files would put all of the host's
# /usr/include (its C library's headers among them) before the target's:
# each library's own folder is declared instead, nothing beside it.
if(NOT CMAKE_CROSSCOMPILING)
    find_package(utf8cpp REQUIRED)
    find_package(nlohmann_json 3 REQUIRED)
    return()
endif()

set(ZELMORA_HOST_HEADERS /usr/include CACHE PATH
    "Where the host's utfcpp and nlohmann-json headers are, for a cross build")
foreach(header IN ITEMS utf8cpp/utf8.h nlohmann/json.hpp)
    if(NOT EXISTS ${ZELMORA_HOST_HEADERS}/${header})
        message(FATAL_ERROR "${ZELMORA_HOST_HEADERS}/${header} not found (libutfcpp-dev, nlohmann-json3-dev)")
    endif()
endforeach()

# utfcpp's folder holds only its own headers, so it serves as it is.
add_library(utf8cpp INTERFACE IMPORTED)
set_target_properties(utf8cpp PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${ZELMORA_HOST_HEADERS}/utf8cpp
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${ZELMORA_HOST_HEADERS}/utf8cpp)

# nlohmann/ is included by its parent folder: a folder of the build tree
# holding only a link to it.
set(nlohmannParent ${CMAKE_BINARY_DIR}/hostheaders)
file(MAKE_DIRECTORY ${nlohmannParent})
file(CREATE_LINK ${ZELMORA_HOST_HEADERS}/nlohmann ${nlohmannParent}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${nlohmannParent}
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${nlohmannParent})
