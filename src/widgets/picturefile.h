#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace vexo {

// The game's pictures are PNG files among its resources. Read as such, no image plugin is asked first
// whether it knows the format, which would load every plugin and the libraries they bring.
//
// The pictures of the first frame are compiled in a second time as their pixels (the same name with
// ".pixels" for ".png"), as a pixmap on a screen of 32-bit colour holds them: copied out as they are,
// they cost nothing to decode at start-up. Either way, once a picture is read, the program's pages it was
// read from are let go.
QImage readPicture(const QString& file);
// From the file's header, without decoding the picture.
QSize pictureSize(const QString& file);
// The picture, copied out of the program's resources, when it is stored as its pixels; otherwise a null
// image.
QImage storedPixels(const QString& file);

// How a picture is stored as its pixels: this header, then its rows of 32-bit pixels, width * 4 bytes each.
struct PixelsHeader {
    static constexpr quint32 kMagic = 0x53584950; // "PIXS"
    quint32 magic = kMagic;
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0; // a QImage::Format of 32 bits a pixel
};

} // namespace vexo
