#!/bin/sh
# Runs zelmora-solve ($1) once its reader is gone, so its answer goes to a
# closed pipe; prints what it said on standard error and its exit status.
exec 3>&1
{
    sleep 1
    "$1" 1 -3 2 2>&3
    echo "status $?" >&3
} | true
