#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <future>

namespace vexo {

// A picture given decoded, or by its file and decoded the first time it is needed: a control the first
// frame hides costs nothing at start-up. A picture of the first frame is read on a worker thread while
// the window is being built instead: copied out where it is stored as its pixels (see picturefile.h),
// decoded otherwise.
class LazyPicture {
public:
    void set(const QPixmap& picture);
    void setFile(const QString& file);
    void decodeInBackground(QString file);
    // A picture still to decode from its file starts decoding on a worker now.
    void decodeFileInBackground();
    // Only on the GUI thread.
    const QPixmap& get() const;

private:
    mutable QPixmap m_picture;
    mutable QString m_file;                 // still to decode
    mutable std::future<QImage> m_decoding; // under way on a worker
};

} // namespace vexo
