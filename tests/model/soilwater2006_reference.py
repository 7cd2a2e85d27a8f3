#!/usr/bin/env python3
"""Independent reference for the 2006 soil-water model (Saxton and Rawls 2006).

Evaluates the published equations in 40-digit decimal arithmetic (the
standard library's decimal module: exact products, correctly rounded ln, exp
and powers), with every input taken as the exact value of the double the model
receives. Runs the model's values program (soilwater2006_values.cpp) on a grid
of sand, clay, organic matter, density factor, gravel and EC, and checks:

  - the same samples are refused, for the same reason, and where the density
    factor is the reason, the message names the largest density factor that
    this reference finds;
  - every stored output, the curve both ways and Kθ agree to a relative
    1e-12 (a reference value of 0 must be met exactly, and one below the
    smallest normal double, where only Kθ of the steepest curves goes, to
    the double's last place);
  - the same samples are flagged beyond the fitted data.

    python3 soilwater2006_reference.py PATH/TO/texwater_soilwater2006_values

Exit code 0 when everything agrees, 1 with one line per disagreement.
"""
import decimal
import itertools
import subprocess
import sys
from decimal import Decimal as D

decimal.getcontext().prec = 40

RELATIVE = D('1e-12')
TENSIONS = [0, 0.5, 2, 5, 10, 20, 33, 50, 100, 330, 1000, 1500, 3000]

# Textures across the triangle, with fractional values as labs write them;
# organic matter from none (refused for sandy soils) beyond the fitted 8 %;
# the density factor's ends and inside; gravel and salinity paired, from none
# to a stony saline soil.
SANDS = [0, 5, 20, 33.3, 52, 65, 88, 100]
CLAYS = [0, 2, 10, 17.5, 35, 55, 62, 90]
ORGANIC_MATTER = [0, 0.25, 2.5, 5, 9.5, 14]
DENSITY_FACTORS = [0.9, 1, 1.07, 1.3]
GRAVEL_AND_EC = [(0, 0), (12, 0.6), (85.5, 12)]

# Start of the model's message for each reason a sample is refused.
REASONS = {
    'wilting point': 'wilting point comes out at',
    'saturation': 'saturation comes out at',
    'drainable': 'density factor ',
    'field capacity': 'field capacity ',
    'air entry': 'air-entry tension comes out at',
    'curve': 'field capacity ',
}

SMALLEST_NORMAL = D.from_float(2.2250738585072014e-308)
SMALLEST_SUBNORMAL = D.from_float(5e-324)


def exact(x):
    """The exact value of a double (or of an integer)."""
    return D(x) if isinstance(x, int) else D.from_float(x)


def ln(x):
    return x.ln()


def regression_values(sand, clay, om):
    """Equations 1-5 at normal density."""
    S, C, OM = exact(sand) / 100, exact(clay) / 100, exact(om)
    t = (D('-0.024') * S + D('0.487') * C + D('0.006') * OM + D('0.005') * S * OM
         - D('0.013') * C * OM + D('0.068') * S * C + D('0.031'))
    wp = t + (D('0.14') * t - D('0.02'))
    t = (D('-0.251') * S + D('0.195') * C + D('0.011') * OM + D('0.006') * S * OM
         - D('0.027') * C * OM + D('0.452') * S * C + D('0.299'))
    fc = t + (D('1.283') * t * t - D('0.374') * t - D('0.015'))
    t = (D('0.278') * S + D('0.034') * C + D('0.022') * OM - D('0.018') * S * OM
         - D('0.027') * C * OM - D('0.584') * S * C + D('0.078'))
    drainable = t + (D('0.636') * t - D('0.107'))
    t = (D('-21.67') * S - D('27.93') * C - D('81.97') * drainable + D('71.12') * S * drainable
         + D('8.29') * C * drainable + D('14.05') * S * C + D('27.16'))
    air_entry = t + (D('0.02') * t * t - D('0.113') * t - D('0.70'))
    sat = fc + drainable - D('0.097') * S + D('0.043')
    return wp, fc, sat, air_entry


def adjusted(fc, sat, df):
    """Equations 6-10: density, θS-DF and θ33-DF."""
    density = (1 - sat) * D('2.65') * df
    sat_df = 1 - density / D('2.65')
    return density, sat_df, fc - D('0.2') * (sat - sat_df)


def largest_density_factor(fc, sat):
    """The largest DF in hundredths with θS-DF - θ33-DF >= 0.005, by search."""
    best = None
    for hundredths in range(1, 200):
        df = D(hundredths) / 100
        _, sat_df, fc_df = adjusted(fc, sat, df)
        if sat_df - fc_df >= D('0.005'):
            best = df
    return best


def refusal(wp, fc_df, sat, sat_df, air_entry):
    if wp <= 0:
        return 'wilting point'
    if sat >= 1:
        return 'saturation'
    if sat_df - fc_df < D('0.005'):
        return 'drainable'
    if fc_df <= wp:
        return 'field capacity'
    if air_entry >= 33:
        return 'air entry'
    return None


def content_at(p, tension):
    """Equations 11-13 solved for θ."""
    psi = exact(tension)
    if psi >= 33:
        return (psi / p['a']) ** (-1 / p['b'])
    if psi > p['air_entry']:
        return p['field_capacity'] + (33 - psi) * (p['saturation'] - p['field_capacity']) / (33 - p['air_entry'])
    return p['saturation']


def tension_at(p, theta):
    """Equations 11 and 12."""
    if theta <= p['field_capacity']:
        return p['a'] * theta ** (-p['b'])
    return 33 - (theta - p['field_capacity']) * (33 - p['air_entry']) / (p['saturation'] - p['field_capacity'])


def conductivity_at(p, theta):
    """Equation 17."""
    if theta == 0:
        return D(0)
    return p['ks'] * (theta / p['saturation']) ** (3 + 2 / p['lambda'])


def properties(sample):
    """The stored outputs, or the reason the sample is refused."""
    sand, clay, om, df, gravel, ec = sample
    wp, fc, sat, air_entry = regression_values(sand, clay, om)
    density, sat_df, fc_df = adjusted(fc, sat, exact(df))
    reason = refusal(wp, fc_df, sat, sat_df, air_entry)
    if reason:
        return reason, (largest_density_factor(fc, sat) if reason == 'drainable' else None)
    b = (ln(D(1500)) - ln(D(33))) / (ln(fc_df) - ln(wp))
    a = (ln(D(33)) + b * ln(fc_df)).exp()
    if a < SMALLEST_NORMAL:
        return 'curve', None
    lam = 1 / b
    p = {'wilting_point': wp, 'field_capacity': fc_df, 'saturation': sat_df,
         'available_water': fc_df - wp, 'matric_density': density, 'air_entry': air_entry,
         'a': a, 'b': b, 'lambda': lam,
         'ks': 1930 * (sat_df - fc_df) ** (3 - lam)}
    rw, alpha = exact(gravel) / 100, density / D('2.65')
    rv = alpha * rw / (1 - rw * (1 - alpha))
    p.update({'gravel_volume': rv, 'bulk_density': density * (1 - rv) + D('2.65') * rv,
              'available_water_whole': p['available_water'] * (1 - rv),
              'ks_whole': p['ks'] * (1 - rw) / (1 - rw * (1 - 3 * alpha / 2)),
              'osmotic_sat': 36 * exact(ec), 'osmotic_fc': sat_df / fc_df * 36 * exact(ec)})
    return None, p


def outside(sample):
    return (1 if sample[1] > 60 else 0) | (2 if sample[2] > 8 else 0)


def expected_values(p, model_values):
    """The reference's value of every name the model wrote."""
    expected = dict(p)
    for tension in TENSIONS:
        expected['theta_at_' + format_number(tension)] = content_at(p, tension)
    for i in itertools.count():
        key = f'content_{i}'
        if key not in model_values:
            break
        theta = D.from_float(model_values[key])  # the content the model was given
        expected[key] = theta
        if model_values[key] != model_values['saturation']:  # ψe: see soilwater2006_values.cpp
            expected[f'tension_{i}'] = tension_at(p, theta)
        expected[f'k_{i}'] = conductivity_at(p, theta)
    return expected


def format_number(x):
    """The model's text of a tension: shortest round trip, no trailing '.0'."""
    text = repr(float(x))
    return text[:-2] if text.endswith('.0') else text


# The largest relative difference of a value in the normal range, for the
# summary: how close the model comes, not only whether within RELATIVE.
largest_relative = [D(0)]


def agrees(model, reference):
    if reference == 0:
        return model == 0
    if abs(reference) < SMALLEST_NORMAL:
        return abs(D.from_float(model) - reference) <= SMALLEST_SUBNORMAL
    relative = abs(D.from_float(model) - reference) / abs(reference)
    largest_relative[0] = max(largest_relative[0], relative)
    return relative <= RELATIVE


def check_computed(sample, p, fields, problems):
    flags, values_text = fields
    values = {name: float(text) for name, text in (item.split('=') for item in values_text.split(' '))}
    if int(flags) != outside(sample):
        problems.append(f'{sample}: outside-fit flags {flags}, expected {outside(sample)}')
    expected = expected_values(p, values)
    if set(values) != set(expected):
        problems.append(f'{sample}: names {sorted(set(values) ^ set(expected))} differ')
    for name in sorted(set(values) & set(expected)):
        if not agrees(values[name], expected[name]):
            problems.append(f'{sample}: {name} {values[name]!r}, reference {expected[name]:.17g}')


def check_refused(sample, reason, largest, message, problems):
    if not message.startswith(REASONS[reason]) or (reason == 'curve') != ('for a usable curve' in message):
        problems.append(f'{sample}: refused with "{message}", expected the {reason} reason')
    elif reason == 'drainable':
        tail = ('no density factor from 0.9 up allows this sample' if largest is None or largest < D('0.9')
                else f'the largest density factor this sample allows is {largest:.2f}')
        if not message.endswith(tail):
            problems.append(f'{sample}: "{message}" does not end with "{tail}"')


# Samples beyond the grid: the steepest curves. B 923: A below the smallest
# double, refused; B 418 and 714, computed, with Kθ below the smallest double
# at half the wilting point.
STEEP = [(0, 62, 14, 1.2, 0, 0), (5, 75, 8, 1, 0, 0), (0, 75, 5, 1.3, 40, 4.5)]


def grid():
    yield from STEEP
    for sand, clay in itertools.product(SANDS, CLAYS):
        if sand + clay > 100:
            continue
        for om, df, (gravel, ec) in itertools.product(ORGANIC_MATTER, DENSITY_FACTORS, GRAVEL_AND_EC):
            yield (sand, clay, om, df, gravel, ec)


def main(program):
    samples = list(grid())
    stdin = ''.join(' '.join(repr(float(v)) for v in s) + '\n' for s in samples)
    run = subprocess.run([program], input=stdin, capture_output=True, text=True, check=True)
    lines = run.stdout.splitlines()
    if len(lines) != len(samples):
        print(f'{len(lines)} result lines for {len(samples)} samples')
        return 1
    problems, counts = [], {}
    for sample, line in zip(samples, lines):
        status, *fields = line.split('\t')
        reason, found = properties(sample)
        counts[reason or 'computed'] = counts.get(reason or 'computed', 0) + 1
        if reason is None and status == 'computed':
            check_computed(sample, found, fields, problems)
        elif reason is not None and status == 'refused':
            check_refused(sample, reason, found, fields[0], problems)
        else:
            problems.append(f'{sample}: model {status} ({fields[-1]}), reference '
                            f'{"computes it" if reason is None else "refuses it: " + reason}')
    for problem in problems[:50]:
        print(problem)
    print(f'{len(samples)} samples ({counts}); {len(problems)} disagreements; '
          f'largest relative difference {largest_relative[0]:.3g}')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
