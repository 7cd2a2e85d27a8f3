// The pictures built into the program, decoded once at start-up and shared by
// every repaint.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <stdexcept>

struct TPictures {
    QImage Triangle;  // 378 x 335 texture triangle (JPEG)
    QImage Arrow;     // 113 x 89 drainage arrow (BMP)
    QImage Logo;      // 215 x 85 maker's logo (JPEG)
};

// A built-in picture could not be read or decoded.
class TPictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a built-in resource by its path (":/assets/...").
using TResourceReader = std::function<QByteArray(const QString& path)>;

QByteArray ReadResource(const QString& path);

// Decodes all pictures; throws TPictureError naming the picture on failure.
TPictures LoadPictures(const TResourceReader& read = ReadResource);
