// JPEG decoding with libjpeg, safe on any input: corrupt or truncated data
// yields an error, never a crash or a partly decoded picture.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

struct TJpegResult {
    QImage Image;   // RGB32; null when decoding failed
    QString Error;  // libjpeg's message when decoding failed
};

TJpegResult DecodeJpeg(const QByteArray& data);
