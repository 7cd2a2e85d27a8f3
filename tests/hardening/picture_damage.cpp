/*
 * Cuts or replaces the bytes of a resource, and wraps that in a reader that damages one chosen
 * path and passes the others through.
 */
#include "picture_damage.h"

const char* NameOf(TDamage damage) {
    switch (damage) {
        case TDamage::Empty: return "Empty";
        case TDamage::HeaderOnly: return "HeaderOnly";
        case TDamage::Truncated: return "Truncated";
        case TDamage::LastBytes: return "LastBytes";
        case TDamage::Garbage: return "Garbage";
    }
    return "?";
}

QByteArray Damaged(const QByteArray& data, TDamage damage) {
    switch (damage) {
        case TDamage::Empty: return {};
        case TDamage::HeaderOnly: return data.left(40);
        case TDamage::Truncated: return data.left(data.size() / 2);
        case TDamage::LastBytes: return data.left(data.size() - 2);
        case TDamage::Garbage: {
            QByteArray noise(data.size(), '\0');
            // The formula gives the same bytes on every run, starting 7, 138, 18, which match
            // neither a JPEG's nor a BMP's opening bytes.
            for (qsizetype i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 131 + 7) % 251);
            return noise;
        }
    }
    return data;
}

TResourceReader DamagingReader(const QString& path, TDamage damage) {
    // Captured by value, so the reader can outlive the arguments.
    return [path, damage](const QString& read) {
        const QByteArray data = ReadResource(read);
        return read == path ? Damaged(data, damage) : data;
    };
}
