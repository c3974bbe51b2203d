#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace vexo {

// The game's pictures are PNG files among its resources. Read as such, no image plugin is asked first
// whether it knows the format, which would load every plugin and the libraries they bring.
QImage readPicture(const QString& file);
// From the file's header, without decoding the picture.
QSize pictureSize(const QString& file);

} // namespace vexo
