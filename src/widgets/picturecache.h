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
    // Decodes the pictures of folder and of the named folders inside it.
    explicit PictureCache(const QString& folder, const QStringList& subfolders = {});

    // The picture "name.png" of the folder ("sub/name" inside a subfolder); null when there is none.
    QPixmap pixmap(const QString& name) const;

private:
    QString m_folder;
    QHash<QString, QImage> m_images;
};

} // namespace vexo
