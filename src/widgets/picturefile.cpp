#include "picturefile.h"

#include <QImageReader>

namespace vexo {
namespace {

void asPng(QImageReader& reader)
{
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

} // namespace

QImage readPicture(const QString& file)
{
    QImageReader reader(file);
    asPng(reader);
    return reader.read();
}

QSize pictureSize(const QString& file)
{
    QImageReader reader(file);
    asPng(reader);
    return reader.size();
}

} // namespace vexo
