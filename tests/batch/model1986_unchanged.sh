#!/bin/bash
# The 1986 model's output of the whole 5,151-texture table, byte for byte, as
# texwater-batch wrote it before the 2006 model came: with points and with
# decimal commas, exact and as shown, by default and with --model 1986.
# Usage: model1986_unchanged.sh PATH/TO/texwater-batch
set -u
program=$1
failures=0

# id,clay,sand for every texture of the domain, clay-major.
table() {
    awk -v sep="$1" 'BEGIN { print "id" sep "clay" sep "sand"
        for (c = 0; c <= 100; c++) for (s = 0; c + s <= 100; s++) printf "%d%s%d%s%d\n", ++id, sep, c, sep, s }'
}

# check SEPARATOR SHA-256 [OPTION...]
check() {
    local sep=$1 expected=$2
    shift 2
    for model in "" "--model 1986"; do
        # shellcheck disable=SC2086 # $model is zero or two words
        actual=$(table "$sep" | "$program" $model "$@" | sha256sum | cut -d' ' -f1)
        if [ "$actual" != "$expected" ]; then
            echo "separator '$sep', options '$model $*': output digest $actual, expected $expected"
            failures=$((failures + 1))
        fi
    done
}

check , f98d93b8b647c5a23101fb71ba7d0973949e3860818e49d7d38bc0e5c78b6996
check , 97da89244a5c9b8ac0ab3edfae7f8e6127a1336bdaf7456f122b21aec85210d3 --as-shown
check ';' d4b70c8993f566e7cb12593c140d60968f4e720ee299ba8f24a85191b907ed32
check ';' c94e6812dc4cedf59e6ad01fa3c2be1863a9f63dcc0069c53ff0bfd97d6e7cc7 --as-shown
exit $((failures > 0))
