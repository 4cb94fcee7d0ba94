#!/usr/bin/env python3
"""Writes equations whose roots lie near a rounding tie at ten significant
digits, with both roots correctly rounded, for decimalroots_test.

    nearties.py OUT [COUNT]      COUNT equations (default 3000) to OUT
    nearties.py --stats [COUNT]  how many of them rounding through a double
                                 gets wrong, and how close they come

Each line of OUT: a b c, then for X1 and for X2 the significand (at most ten
digits, no trailing zero, signed), its power of ten, and 1 where the root is
exactly that value, else 0. The roots are computed with Python's decimal
module to 120 digits and rounded once, halves away from zero. An equation
is kept when one root lies within a thousandth of a unit of its tenth digit
from a midpoint or from a ten-digit value, where a floating-point estimate
cannot decide the digits alone; a third of them have a rational root
exactly on a midpoint or exactly a ten-digit value.
"""
import decimal
import math
import random
import sys
from decimal import Decimal

decimal.getcontext().prec = 120
INT32_MAX = 2**31 - 1
CLOSE = 1e-3  # units of the tenth digit


def rounded(x):
    """(significand, exponent, exact) of x to ten significant digits."""
    if x == 0:
        return 0, 0, 1
    exponent = x.adjusted() - 9
    q = x.quantize(Decimal(1).scaleb(exponent), rounding=decimal.ROUND_HALF_UP)
    significand = int(q.scaleb(-exponent))
    while significand % 10 == 0:
        significand //= 10
        exponent += 1
    return significand, exponent, int(q == x)


def exact_roots(a, b, c):
    """X1 = (-b + sqrt(D)) / 2a and X2 = (-b - sqrt(D)) / 2a: for a square D
    each a quotient of whole numbers (exact wherever it ends within the
    precision); otherwise each computed where -b and the root do not cancel
    (the other through c / (a x))."""
    d = b * b - 4 * a * c
    root = math.isqrt(d)
    if root * root == d:
        return Decimal(-b + root) / (2 * a), Decimal(-b - root) / (2 * a)
    s = Decimal(d).sqrt()
    if b >= 0:
        x2 = (-b - s) / (2 * a)
        x1 = Decimal(c) / (a * x2) if x2 != 0 else (-b + s) / (2 * a)
    else:
        x1 = (-b + s) / (2 * a)
        x2 = Decimal(c) / (a * x1) if x1 != 0 else (-b - s) / (2 * a)
    return x1, x2


def closeness(x):
    """How far |x| lies, in units of its tenth digit, from the nearest
    midpoint and from the nearest ten-digit value (floating point: only
    used to choose equations)."""
    x = abs(x)
    units = x / 10.0 ** (math.floor(math.log10(x)) - 9)
    fraction = units - math.floor(units)
    return abs(fraction - 0.5), min(fraction, 1 - fraction)


def float_roots(a, b, c):
    d = b * b - 4 * a * c
    if d < 0:
        return None
    q = -(b + math.copysign(math.sqrt(d), b)) / 2 if b != 0 else -math.sqrt(d) / 2
    if q == 0:
        return None
    roots = sorted([q / a, c / q])
    return roots


def candidates(rng):
    """Equations with a root beside a chosen midpoint or ten-digit value t:
    a and b at random, c the whole number nearest -(a t² + b t)."""
    while True:
        digits = rng.randrange(10**9, 10**10)
        half = rng.random() < 0.7  # mostly midpoints, some ten-digit values
        exponent = rng.randrange(-15, -4)  # roots from about 10^-6 to 10^5
        t = (digits + (0.5 if half else 0.0)) * 10.0**exponent
        if rng.random() < 0.5:
            t = -t
        a_limit = max(1, min(INT32_MAX, int(INT32_MAX / (2 * t * t))))
        a = rng.randrange(1, a_limit + 1) * rng.choice((-1, 1))
        b_limit = max(1, min(INT32_MAX, int(INT32_MAX / (2 * abs(t)))))
        b = rng.randrange(-b_limit, b_limit + 1)
        c = round(-(a * t * t + b * t))
        if c == 0 or abs(c) > INT32_MAX:
            continue
        yield a, b, c


def significant_digits(x):
    """How many significant digits a terminating decimal x has."""
    return len(x.normalize().as_tuple().digits)


def exact_ties(rng):
    """Equations (p·x − n)(r·x − s) = 0 with a root n/p exactly on a midpoint
    (eleven significant digits, the last a 5) or exactly a ten-digit value:
    p = 2^i·5^j, so that n/p ends; with a factor 5 it has no exact binary
    form either."""
    while True:
        p = 2 ** rng.randrange(0, 25) * 5 ** rng.randrange(0, 11)
        if p > 2**26:
            continue
        n = rng.randrange(1, INT32_MAX) * rng.choice((-1, 1))
        if math.gcd(n, p) != 1:
            continue
        digits = significant_digits(Decimal(n) / p)
        if digits not in (10, 11):
            continue
        r = rng.randrange(1, max(2, INT32_MAX // p))
        s = rng.randrange(-50, 51) or 1
        a, b, c = p * r, -(p * s + n * r), n * s
        if max(abs(a), abs(b), abs(c)) <= INT32_MAX:
            yield a, b, c


def near_ties(count, seed=20261216):
    """count equations: two thirds with a root near a tie, one third with a
    root exactly on one or exactly a ten-digit value."""
    rng = random.Random(seed)
    found = []
    for a, b, c in candidates(rng):
        roots = float_roots(a, b, c)
        if roots is None or any(r == 0 for r in roots):
            continue
        if min(min(closeness(r)) for r in roots) > CLOSE:
            continue
        found.append((a, b, c))
        if len(found) == count - count // 3:
            break
    for equation in exact_ties(rng):
        found.append(equation)
        if len(found) == count:
            return found


def through_double(x):
    """x rounded to a double first, then to ten digits: the fault."""
    return rounded(Decimal(float(x)))


def main():
    args = sys.argv[1:]
    stats = args[:1] == ["--stats"]
    if stats:
        args = args[1:]
    out = None if stats else args.pop(0)
    count = int(args[0]) if args else 3000
    lines, wrong, closest = [], 0, 1.0
    for a, b, c in near_ties(count):
        x1, x2 = exact_roots(a, b, c)
        r1, r2 = rounded(x1), rounded(x2)
        lines.append(" ".join(map(str, (a, b, c) + r1 + r2)))
        if stats:
            for x, r in ((x1, r1), (x2, r2)):
                closest = min(closest, *closeness(float(x)))
                wrong += through_double(x)[:2] != r[:2]
    if stats:
        print(f"{count} equations near a tie, closest {closest:.2e} units; "
              f"rounding through a double gets {wrong} roots wrong")
        return
    with open(out, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
