#!/usr/bin/python3
"""Checks the package's copyright file and the licence at the repository root.

Usage: check_copyright.py <copyright file> <LICENSE>

The copyright file must parse in Debian's machine-readable format (strictly:
a missing field or a malformed paragraph fails), cover every file with the
GNU GPL version 3 or later, which is what the metainfo declares, and give
that licence's text in a stand-alone License paragraph that points to the
full text on Debian systems. LICENSE must be the full GPL version 3.
"""

import sys

from debian.copyright import Copyright

EXPECTED_LICENSE = "GPL-3+"
FULL_TEXT = "/usr/share/common-licenses/GPL-3"
GPL3_HEADING = ("GNU GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007")


def copyright_problems(path):
    with open(path, encoding="utf-8") as f:
        try:
            parsed = Copyright(f, strict=True)
        except Exception as error:  # the parser has several error types
            return [f"{path} does not parse: {error}"]
    problems = []
    if parsed.header.upstream_name != "Zelmora":
        problems.append(f"Upstream-Name is {parsed.header.upstream_name!r}")
    every_file = parsed.find_files_paragraph("any/file")
    if every_file is None or "*" not in every_file.files:
        problems.append("no Files: * paragraph")
    elif every_file.license.synopsis != EXPECTED_LICENSE:
        problems.append(f"Files: * is under {every_file.license.synopsis}, not {EXPECTED_LICENSE}")
    texts = {p.license.synopsis: p.license.text for p in parsed.all_license_paragraphs()}
    for paragraph in parsed.all_files_paragraphs():
        name = paragraph.license.synopsis
        if not (paragraph.license.text or texts.get(name)):
            problems.append(f"licence {name} of {' '.join(paragraph.files)} has no text")
    gpl = texts.get(EXPECTED_LICENSE, "")
    if "version 3 of the License, or\n(at your option) any later version" not in gpl:
        problems.append(f"the {EXPECTED_LICENSE} text does not grant 'version 3 ... or any later'")
    if FULL_TEXT not in gpl:
        problems.append(f"the {EXPECTED_LICENSE} text does not point to {FULL_TEXT}")
    return problems


def license_problems(path):
    with open(path, encoding="utf-8") as f:
        lines = [line.strip() for line in f.read().splitlines() if line.strip()]
    if tuple(lines[:2]) != GPL3_HEADING:
        return [f"{path} does not begin as the GNU GPL version 3"]
    if lines[-1] != "<https://www.gnu.org/licenses/why-not-lgpl.html>.":
        return [f"{path} is not the whole GNU GPL version 3 (its last line is {lines[-1]!r})"]
    return []


def main():
    problems = copyright_problems(sys.argv[1]) + license_problems(sys.argv[2])
    for p in problems:
        print(p)
    if not problems:
        print("copyright file and licence OK")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
