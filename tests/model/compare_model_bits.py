#!/usr/bin/env python3
"""Runs two builds of the model's bits program (model_bits.cpp) and checks
that they print the same bytes: every stored double of the 1986 model for
all 5,151 textures and of a 2006 grid, and every display text.

    python3 compare_model_bits.py PROGRAM_A PROGRAM_B

Exit code 0 when the outputs are identical, 1 with the first differing lines
(each program's) and the count of lines that differ.
"""
import concurrent.futures
import subprocess
import sys


def main(first, second):
    # Both at once: each takes seconds.
    with concurrent.futures.ThreadPoolExecutor() as pool:
        runs = list(pool.map(lambda p: subprocess.run([p], capture_output=True, text=True, check=True),
                             (first, second)))
    a, b = (run.stdout.splitlines() for run in runs)
    if not a:
        print(f'{first} printed nothing')
        return 1
    differing = [(x, y) for x, y in zip(a, b) if x != y]
    for x, y in differing[:5]:
        print(f'< {x}\n> {y}')
    if len(a) != len(b):
        print(f'{len(a)} lines against {len(b)}')
        return 1
    print(f'{len(a)} lines ({sum(1 for line in a if line.startswith("1986"))} textures of 1986, '
          f'{sum(1 for line in a if line.startswith("2006"))} samples of 2006); {len(differing)} differ')
    return 1 if differing else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
