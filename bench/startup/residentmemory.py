"""Resident memory of a program that has settled after its start, as the
kernel accounts it: each program is launched on the current display, left to
run for a while (2.5 s by default), and its /proc/PID/smaps and peak resident
set size (VmHWM) are read before it is ended. Used by bench/startup.sh and
bench/memory-breakdown.sh."""

import collections
import os
import re
import signal
import subprocess
import time

SETTLE_SECONDS = 2.5


def peer_environment():
    """The environment galculator is measured in. GTK probes the system's
    OpenGL driver at start where Mesa is installed, which adds Mesa and LLVM
    to galculator's memory; it is measured without that probe, as it runs on
    a machine without Mesa, the leaner of the two."""
    return dict(os.environ, GDK_GL="disable")


def _mapping_name(fields):
    # The header line of a mapping: address perms offset dev inode [pathname].
    if len(fields) < 6:
        return "[anon]"
    name = " ".join(fields[5:])
    return name.removesuffix(" (deleted)")


def read_smaps(pid):
    """Resident KiB by mapping name ("[heap]", "[anon]" for nameless
    anonymous memory, or the mapped file's path)."""
    resident = collections.Counter()
    name = None
    header = re.compile(r"^[0-9a-f]+-[0-9a-f]+ ")
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            if header.match(line):
                name = _mapping_name(line.split())
            elif line.startswith("Rss:"):
                resident[name] += int(line.split()[1])
    return resident


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmHWM for {pid}")


def settled(program, seconds=SETTLE_SECONDS, env=None):
    """Launches program, waits seconds, and returns (peak KiB, resident KiB by
    mapping) of the settled process, which is then ended."""
    child = subprocess.Popen([program], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, env=env, start_new_session=True)
    try:
        time.sleep(seconds)
        if child.poll() is not None:
            raise RuntimeError(f"{program} ended with status {child.returncode} before it settled")
        return peak_kib(child.pid), read_smaps(child.pid)
    finally:
        # Its own session: helpers it started (D-Bus, for one) end with it.
        try:
            os.killpg(child.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            child.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(child.pid, signal.SIGKILL)
            child.wait()
