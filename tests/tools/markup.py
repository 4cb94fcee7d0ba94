#!/usr/bin/env python3
"""zelmora-solve --math mathml and --math latex write every line of every
method in a form typesetting programs take: each MathML line one <math>
element an XML reader parses, in the MathML namespace, the formula's
fraction stacked over its root; each LaTeX line with balanced braces. Where
LibreOffice is installed, it opens the 公式法 substitution line as a formula
and renders it to a page that is not blank.

Usage: markup.py ZELMORA_SOLVE
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MATHML = "{http://www.w3.org/1998/Math/MathML}"
EQUATIONS = ["2\t-4\t-1", "3/4\t-3\t2", "-2\t1\t1", "1\t0\t-8", "1\t2\t5", "(2x + 1)² = 9",
             "x(x − 2) + x − 2 = 0"]


def lines_of(tool, form):
    out = subprocess.run([tool, "--steps", "--math", form], input="\n".join(EQUATIONS) + "\n",
                         capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        result = json.loads(line)
        yield "formula", result["steps"]
        for name, method in result.get("methods", {}).items():
            yield name, method["steps"]


def check_mathml(tool):
    count = 0
    for name, steps in lines_of(tool, "mathml"):
        for step in steps:
            root = ET.fromstring(step)
            assert root.tag == MATHML + "math", (name, step)
            assert root.get("display") == "block", step
            count += 1
    formula = next(steps for name, steps in lines_of(tool, "mathml") if name == "formula")
    substitution = ET.fromstring(formula[3])
    fractions = substitution.findall(".//" + MATHML + "mfrac")
    assert len(fractions) == 4, formula[3]
    # The root of b² − 4ac is under the first fraction's bar, whole.
    assert fractions[0].find(".//" + MATHML + "msqrt/" + MATHML + "msup") is not None, formula[3]
    return count, formula[3]


def check_latex(tool):
    count = 0
    for name, steps in lines_of(tool, "latex"):
        for step in steps:
            depth = 0
            for ch in step:
                depth += {"{": 1, "}": -1}.get(ch, 0)
                assert depth >= 0, step
            assert depth == 0, step
            count += 1
    return count


def rendered_by_libreoffice(line):
    soffice = shutil.which("soffice")
    pdftoppm = shutil.which("pdftoppm")
    if not soffice or not pdftoppm:
        print("LibreOffice or pdftoppm not installed: rendering not checked")
        return
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "line.mml")
        with open(source, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n' + line)
        profile = "file://" + os.path.join(folder, "profile")
        subprocess.run([soffice, "-env:UserInstallation=" + profile, "--headless",
                        "--convert-to", "pdf", "--outdir", folder, source],
                       capture_output=True, timeout=180, check=True)
        pdf = os.path.join(folder, "line.pdf")
        assert os.path.exists(pdf), "LibreOffice wrote no PDF"
        subprocess.run([pdftoppm, "-r", "60", "-gray", "-singlefile", pdf,
                        os.path.join(folder, "page")], check=True)
        with open(os.path.join(folder, "page.pgm"), "rb") as f:
            data = f.read()
        ink = sum(1 for byte in data[-200000:] if byte < 128)
        assert ink > 100, "LibreOffice rendered a blank page"
        print("LibreOffice rendered the substitution line,", ink, "dark pixels")


def main():
    tool = sys.argv[1]
    count, substitution = check_mathml(tool)
    print(count, "MathML lines parsed")
    print(check_latex(tool), "LaTeX lines balanced")
    rendered_by_libreoffice(substitution)


if __name__ == "__main__":
    main()
