#pragma once

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QVector>

namespace vexo {

// Pictures taken by 1-based index, each decoded the first time it is asked for. overlay(i, j) is picture
// i with picture j drawn over it, the mask colour of j left out.
class ImageList {
public:
    ImageList() = default;
    // Loads files named 01.png, 02.png, ... from a resource folder.
    ImageList(const QString& folder, int count, QColor mask = Qt::white);

    int count() const { return m_count; }
    QPixmap picture(int index) const;
    QPixmap overlay(int under, int over) const;

private:
    QString m_folder;
    int m_count = 0;
    mutable QVector<QPixmap> m_pictures;
    QColor m_mask;
    mutable QHash<quint32, QPixmap> m_overlays; // composites are made once and kept
};

} // namespace vexo
