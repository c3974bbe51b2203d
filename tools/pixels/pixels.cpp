// Stores pictures of the game as their pixels, for the program to copy out as they are (see
// src/widgets/picturefile.h): run by the build on the generator's PNG files.
//   vexo_pixels <assets folder> <output folder> <picture>...   (a picture is named as "pictures/background")
#include "widgets/picturefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace vexo;

namespace {

// As a pixmap on a screen of 32-bit colour holds the picture: an opaque one as RGB32 (also when its format
// could hold transparency), any other premultiplied.
QImage asPixmapHoldsIt(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return straight.convertToFormat(QImage::Format_RGB32);
}

bool store(const QString& png, const QString& pixels)
{
    const QImage picture = readPicture(png);
    if (picture.isNull()) {
        std::fprintf(stderr, "vexo_pixels: %s cannot be read\n", qPrintable(png));
        return false;
    }
    const QImage held = asPixmapHoldsIt(picture);
    PixelsHeader header;
    header.width = held.width();
    header.height = held.height();
    header.format = held.format();
    QFile out(pixels);
    if (!QDir().mkpath(QFileInfo(pixels).path()) || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "vexo_pixels: %s cannot be written\n", qPrintable(pixels));
        return false;
    }
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < held.height(); ++y)
        out.write(reinterpret_cast<const char*>(held.constScanLine(y)), qint64(held.width()) * 4);
    return out.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vexo_pixels <assets folder> <output folder> <picture>...\n");
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const QString picture = QString::fromLocal8Bit(argv[i]);
        if (!store(assets + '/' + picture + QStringLiteral(".png"),
                   output + '/' + picture + QStringLiteral(".pixels")))
            return 1;
    }
    return 0;
}
