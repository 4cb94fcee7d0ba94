#!/bin/sh
# Runs a Windows program under Wine in a console: Wine makes one of the
# pseudo-terminal that `script` opens, with the code page of the locale
# (936 for zh_CN, as on Simplified Chinese Windows), whereas a pipe would be
# no console at all. What the program shows is printed as UTF-8; what is on
# standard input is typed into the console.
#   wine-console.sh WINE-RUNNER PROGRAM.exe [ARGS...]
runner=$1
shift
command="'$runner'"
for argument in "$@"; do
    command="$command '$argument'"
done
LC_ALL=zh_CN.UTF-8 exec script -qec "$command" /dev/null
