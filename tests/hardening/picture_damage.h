// Damaged copies of the built-in pictures, as a broken build or a bad disk
// would leave them.
#pragma once

#include <QByteArray>
#include <QString>

#include "ui/pictures.h"

enum class TDamage {
    Empty,       // no bytes at all
    HeaderOnly,  // the first 40 bytes
    Truncated,   // cut in the middle of the pixel data
    LastBytes,   // only the final two bytes missing
    Garbage,     // the right length of bytes that are no picture
};

const char* NameOf(TDamage damage);
QByteArray Damaged(const QByteArray& data, TDamage damage);

// Reads the built-in resources, damaging the one at path.
TResourceReader DamagingReader(const QString& path, TDamage damage);

inline const char* const kPicturePaths[] = {":/assets/triangle.jpg", ":/assets/arrow.bmp", ":/assets/logo.jpg"};
inline constexpr TDamage kDamages[] = {TDamage::Empty, TDamage::HeaderOnly, TDamage::Truncated,
                                        TDamage::LastBytes, TDamage::Garbage};
