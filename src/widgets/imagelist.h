#pragma once

#include "lazypicture.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace vexo {

// Pictures taken by 1-based index, each decoded the first time it is asked for. overlay(i, j) is picture
// i with picture j drawn over it, the mask colour of j left out: made when asked for, as a series shows
// hundreds of them, and only the last one is kept.
class ImageList {
public:
    ImageList() = default;
    // Loads files named 01.png, 02.png, ... from a resource folder.
    ImageList(const QString& folder, int count, QColor mask = Qt::white);

    // Pictures first..last start decoding on workers now, for a list the first frame shows.
    void decodeInBackground(int first, int last);
    // The files of pictures first..last of a list loaded from the folder.
    static QStringList files(const QString& folder, int first, int last);

    int count() const { return m_count; }
    QPixmap picture(int index) const;
    QPixmap overlay(int under, int over) const;

private:
    static QString file(const QString& folder, int index);
    QString file(int index) const { return file(m_folder, index); }
    QPixmap figure(int index) const;

    QString m_folder;
    int m_count = 0;
    mutable std::vector<LazyPicture> m_pictures;
    QColor m_mask;
    mutable QVector<QPixmap> m_figures; // pictures with their mask, as drawn over another
    mutable quint32 m_overlayKey = 0;
    mutable QPixmap m_overlay;
};

} // namespace vexo
