# How the core's GoogleTest programs become ctest tests. Each case is a test
# of its own by default, so `ctest -R` picks single rows and a failure names
# its row. Under the sanitizers, where starting a process costs far more
# than most cases, ZELMORA_TEST_EACH_CASE=OFF runs each program as one test.
option(ZELMORA_TEST_EACH_CASE "Register every GoogleTest case of the core as a test of its own" ON)

# GoogleTest as installed, or built here from its sources with the
# project's own compiler (Debian's googletest package has them in
# /usr/src/googletest), as a cross build needs.
set(ZELMORA_GTEST_SOURCE_DIR "" CACHE PATH "GoogleTest's sources, to build it with the project")
if(ZELMORA_GTEST_SOURCE_DIR)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${ZELMORA_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Readable UTF-8 for the UTF-16 texts in test names and failure messages.
add_library(zelmora_testtext INTERFACE)
target_include_directories(zelmora_testtext INTERFACE ${PROJECT_SOURCE_DIR}/tests/common)
target_link_libraries(zelmora_testtext INTERFACE utf8cpp)

# Registers the GoogleTest program `target` with the label core. A case that
# hangs fails after `case_timeout` seconds (default 30), a whole program
# after `program_timeout` (default 300).
function(zelmora_core_test target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "CASE_TIMEOUT;PROGRAM_TIMEOUT" "")
    if(NOT arg_CASE_TIMEOUT)
        set(arg_CASE_TIMEOUT 30)
    endif()
    if(NOT arg_PROGRAM_TIMEOUT)
        set(arg_PROGRAM_TIMEOUT 300)
    endif()
    if(ZELMORA_TEST_EACH_CASE)
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                             PROPERTIES LABELS core TIMEOUT ${arg_CASE_TIMEOUT})
    else()
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES LABELS core TIMEOUT ${arg_PROGRAM_TIMEOUT})
    endif()
endfunction()
