#!/bin/bash
# Whole-percent tables with plain headers give, byte for byte, the output
# texwater-batch wrote before it read units and measured textures: the
# 5,151 textures with the 2006 model's other inputs (organic matter, density
# factor, gravel and EC, some missing), exact and as shown, with points and
# with decimal commas, and with every class system's column.
# Usage: plain_tables_unchanged.sh PATH/TO/texwater-batch
set -u
program=$1
failures=0

# id,clay,sand,om,density_factor,gravel,ec for every texture, clay-major.
table() {
    awk -v sep="$1" 'BEGIN {
        print "id" sep "clay" sep "sand" sep "om" sep "density_factor" sep "gravel" sep "ec"
        for (c = 0; c <= 100; c++) for (s = 0; c + s <= 100; s++)
            printf "%d%s%d%s%d%s%s%s%s%s%d%s%s\n", ++id, sep, c, sep, s, sep, (c % 5 == 0 ? "2.5" : "1"), sep,
                   (s % 3 == 0 ? "1.1" : ""), sep, c % 7, sep, (s % 4 == 0 ? "1.5" : "") }'
}

# check SEPARATOR SHA-256 [OPTION...]
check() {
    local sep=$1 expected=$2
    shift 2
    actual=$(table "$sep" | "$program" "$@" 2>/dev/null | sha256sum | cut -d' ' -f1)
    if [ "$actual" != "$expected" ]; then
        echo "separator '$sep', options '$*': output digest $actual, expected $expected"
        failures=$((failures + 1))
    fi
}

check , 0e308a529327f1675dd21e8fcfb347c9e565838ea23b74c52050efbe4dcb21aa --model 2006
check , 11928bfdfc12196281482c68db302aab9e521fb6ffcad75d6e61b6e4ca57ad32 --model 2006 --as-shown
check , 1f9be40747dfe4205b5c10683a7463c06071963dd61468974e243dd0ea26831a --model 2006 --classes usda,hypres,uk,ka5
check , f7d89ee78075bcf75a3774e6cd48a290a125252efafa592ba8ebfe0757338943 --classes usda,hypres,uk,ka5
check ';' ea13ef0caef9737eba25413820dba105876c03d33d91b4025b2298799eab495e --model 2006
check ';' e832fb52cba9a1927fbdb20f77ad9d94ae3a94977b0731259f63c835597a9d74 --model 2006 --as-shown
check ';' e51c914889cdac31233e9720b7923c3937484d02c885ae1ffc19b44a1bc7c0ba --model 2006 --classes usda,hypres,uk,ka5
check ';' e5037ebf6b66e3ac8d47e590ba21d074475efbebdf7c91c6682b05a522b936a1 --classes usda,hypres,uk,ka5
exit $((failures > 0))
