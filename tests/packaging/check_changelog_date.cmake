# The changelog's sign-off date is worked out from the ISO release date:
# week days across leap years, January and February (which count with the
# year before) and century years, and impossible dates refused.
# Run with -DFUNCTIONS=<cmake/changelogdate.cmake>.
include(${FUNCTIONS})

if(DEFINED ONE_DATE)
    # Child run for one refused date: must stop with an error.
    zelmora_changelog_date(ignored ${ONE_DATE})
    return()
endif()

set(problems "")
foreach(row IN ITEMS
        "2026-12-16|Wed, 16 Dec 2026 00:00:00 +0000"
        "2024-02-29|Thu, 29 Feb 2024 00:00:00 +0000"
        "2024-03-01|Fri, 01 Mar 2024 00:00:00 +0000"
        "2027-01-01|Fri, 01 Jan 2027 00:00:00 +0000"
        "2000-02-29|Tue, 29 Feb 2000 00:00:00 +0000"
        "2100-03-01|Mon, 01 Mar 2100 00:00:00 +0000"
        "2026-08-09|Sun, 09 Aug 2026 00:00:00 +0000")
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 iso)
    list(GET row 1 expected)
    zelmora_changelog_date(got ${iso})
    if(NOT got STREQUAL expected)
        list(APPEND problems "${iso}: '${got}' instead of '${expected}'")
    endif()
endforeach()

foreach(bad IN ITEMS 2026-02-29 2100-02-29 2026-04-31 2026-13-01 2026-00-10 2026-01-00 2026-1-1 "")
    execute_process(COMMAND ${CMAKE_COMMAND} -DFUNCTIONS=${FUNCTIONS} "-DONE_DATE=${bad}"
                            -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(NOT failed)
        list(APPEND problems "'${bad}' was taken as a date")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n" text)
    message(FATAL_ERROR "${text}")
endif()
