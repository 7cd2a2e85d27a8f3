// The program's own start-up with one built-in picture damaged.
// Usage: texwater_damaged_start RESOURCE DAMAGE, e.g. :/assets/logo.jpg Truncated
#include <cstdio>
#include <cstring>

#include "app/start_up.h"
#include "picture_damage.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RESOURCE DAMAGE\n", argv[0]);
        return 2;
    }
    for (const TDamage damage : kDamages) {
        if (std::strcmp(argv[2], NameOf(damage)) != 0) continue;
        return RunTexwater(argv[0], DamagingReader(QString::fromLatin1(argv[1]), damage));
    }
    std::fprintf(stderr, "unknown damage %s\n", argv[2]);
    return 2;
}
