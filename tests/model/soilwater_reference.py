#!/usr/bin/env python3
"""Independent reference for soilwater_reference_test.cpp.

Evaluates the soil-water formulas with mpmath, every operation rounded to a
64-bit significand (to nearest, ties to even), exp and logarithms evaluated to
that precision, every stored value rounded to a double. Prints one C++ table
row per texture: the seven scalar fields, then Content at 45 and 225 kPa, as
hexadecimal floating literals; then Content of every row of one profile.

    python3 tests/model/soilwater_reference.py

Needs mpmath (Debian: python3-mpmath); the build never runs it.
"""
from mpmath import exp, log, log10, mp, mpf, workprec

mp.prec = 64  # significand bits of the extended format


def stored(x):
    """x rounded to nearest double (mpf -> float alone may truncate)."""
    with workprec(53):
        return float(+x)


def retention(A, B):
    R = mpf(1) / mpf(B)
    return lambda L: exp(R * (L - mpf(A)))


def soil(c, s):
    C, S, k = mpf(c), mpf(s), mpf  # k('0.0715'): nearest 64-bit value
    A = stored(((k('-4.396') - k('0.0715') * C) - (k('4.88e-4') * S) * S)
               - ((k('4.285e-5') * S) * S) * C)
    B = stored((k('-3.14') - (k('0.00222') * C) * C) - ((k('3.48e-5') * C) * S) * S)
    theta = retention(A, B)
    fc = stored(theta(k('-1.0986')))
    wp = stored(theta(k('2.70805')))
    cg = c + 2 if c < 2 else c
    sat = stored(k('0.1276') * log10(mpf(cg)) + (k('0.332') - k('7.251e-4') * S))
    num = (((k('0.03671') * S) + k('-3.895')) - k('0.1103') * C) + (k('8.7546e-4') * C) * C
    cond = stored(exp((k('12.012') - k('0.0755') * S) + num / mpf(sat)))
    aw = stored(mpf(fc) - mpf(wp))
    contents = [min(stored(theta(mpf(L))), fc) for L in LN_TENSIONS]
    return [A, B, fc, wp, sat, cond, aw], contents


# ln(tension / 100 kPa) of the 15 rows, the quotient unrounded, stored.
LN_TENSIONS = [stored(log(mpf(15 * i) / 100)) for i in range(1, 16)]


# The worked examples, then textures where a single slip in evaluation order
# changes a stored bit: (0, 50) a quotient (L - A') / B instead of R (L - A');
# (95, 5) 8.7546e-4 * (C * C); (27, 23) 0.00222 * (C * C); (29, 24) the
# conductivity exponent regrouped as 12.012 - (0.0755 S - num / Sat).
TEXTURES = [(0, 0), (1, 0), (2, 0), (3, 0), (0, 100), (100, 0), (20, 40), (34, 33), (70, 10),
            (0, 50), (95, 5), (27, 23), (29, 24)]

# Every row of this profile; some rows' L differs in its last bit when the
# quotient tension / 100 is rounded to double before the logarithm.
PROFILE = (34, 33)

if __name__ == '__main__':
    for c, s in TEXTURES:
        scalars, contents = soil(c, s)
        values = ', '.join(v.hex() for v in scalars + [contents[2], contents[14]])
        print(f'    {{{c}, {s}, {{{values}}}}},')
    print()
    for v in soil(*PROFILE)[1]:
        print(f'    {v.hex()},')
