#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace vexo {

// The pictures of one resource folder, decoded all at once on every core: the window is built from
// them without waiting for one decode after another.
class PictureCache {
public:
    explicit PictureCache(const QString& folder);

    // The picture "name.png" of the folder; a null pixmap when there is none.
    QPixmap pixmap(const QString& name) const;

private:
    QString m_folder;
    QHash<QString, QImage> m_images;
};

} // namespace vexo
