#!/usr/bin/python3
"""Checks the guide that goes into the Windows zip, 使用说明.txt: it tells
of every method of the worked solution and every command of zelmora-solve,
and no line stops inside a sentence (Notepad wraps long lines itself; a
line break of ours in mid-phrase shows as a break in mid-phrase).

Usage: check_windows_guide.py <使用说明.txt or its template>
"""

import sys

MUST_TELL = ["直接开平方法", "配方法", "公式法", "因式分解法", "抛物线", "Ctrl+Z", "Ctrl+I",
             "Ctrl+Shift+C", "Ctrl+Tab", "Shift+F10", "(2x+1)^2=9", "3x(x-1)=2(x-1)",
             "--help", "--steps", "--equation", "LICENSE.txt"]

# A line is a heading, blank, or ends a sentence or an item's lead-in.
LINE_ENDS = ("。", "：", "】")


def main():
    with open(sys.argv[1], encoding="utf-8-sig") as f:
        lines = f.read().splitlines()
    text = "\n".join(lines)
    problems = [f"does not tell of {what}" for what in MUST_TELL if what not in text]
    for number, line in enumerate(lines[1:], start=2):
        if line.strip() and not line.rstrip().endswith(LINE_ENDS):
            problems.append(f"line {number} stops inside a sentence: {line}")
    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"the guide tells of all {len(MUST_TELL)} things, one sentence a line")
    return 0


if __name__ == "__main__":
    sys.exit(main())
