#include "picturefile.h"

#include "resourcepages.h"

#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include <cstring>

namespace vexo {
namespace {

void asPng(QImageReader& reader)
{
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

QString pixelsFile(const QString& file)
{
    return file.endsWith(QLatin1String(".png")) ? file.chopped(4) + QLatin1String(".pixels") : QString();
}

bool isPixelFormat(qint32 format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// The header of the picture's pixels among the resources, and where its rows start; nothing where the
// picture has no pixels stored, or they are compressed (the build stores them as they are).
const uchar* pixelRows(const QString& file, PixelsHeader& header)
{
    const QString stored = pixelsFile(file);
    if (stored.isEmpty() || !stored.startsWith(QLatin1Char(':')))
        return nullptr;
    const QResource resource(stored);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < qint64(sizeof header))
        return nullptr;
    std::memcpy(&header, resource.data(), sizeof header);
    const qint64 rows = qint64(header.width) * 4 * header.height;
    if (header.magic != PixelsHeader::kMagic || header.width <= 0 || header.height <= 0 ||
        !isPixelFormat(header.format) || resource.size() != qint64(sizeof header) + rows)
        return nullptr;
    return resource.data() + sizeof header;
}

// A PNG file starts with its signature, then the IHDR chunk (its length and name, 4 bytes each), which
// starts with the width and the height, 4 bytes each, most significant first.
QSize pngSize(const QString& file)
{
    constexpr qint64 kSizeEnd = 24;
    QFile png(file);
    if (!png.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = png.read(kSizeEnd);
    if (head.size() != kSizeEnd || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return {};
    return {qFromBigEndian<qint32>(head.constData() + 16), qFromBigEndian<qint32>(head.constData() + 20)};
}

} // namespace

QImage storedPixels(const QString& file)
{
    PixelsHeader header;
    const uchar* rows = pixelRows(file, header);
    if (!rows)
        return {};
    // Copied out of the program's pages: a picture over memory it does not own is read-only, and the first
    // writable access to it, wherever it comes from, would copy it whole on the spot. The pages the copy
    // was read from are not read again (3.5 MB for the first frame).
    const qsizetype bytesPerLine = qsizetype(header.width) * 4;
    QImage copy =
        QImage(rows, header.width, header.height, bytesPerLine, QImage::Format(header.format)).copy();
    letGoOfPages(rows, qint64(bytesPerLine) * header.height);
    return copy;
}

QImage readPicture(const QString& file)
{
    if (QImage stored = storedPixels(file); !stored.isNull())
        return stored;
    QImageReader reader(file);
    asPng(reader);
    QImage picture = reader.read();
    // Once decoded, the file is not read again.
    if (const QResource resource(file);
        file.startsWith(QLatin1Char(':')) && resource.compressionAlgorithm() == QResource::NoCompression)
        letGoOfPages(resource.data(), resource.size());
    return picture;
}

QSize pictureSize(const QString& file)
{
    PixelsHeader header;
    if (pixelRows(file, header))
        return {header.width, header.height};
    // Read from the header here: an image reader, the first one made, would look for image plugins.
    return pngSize(file);
}

} // namespace vexo
