#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <future>

namespace vexo {

// A picture given decoded, or by its file and decoded the first time it is needed: a control the first
// frame hides costs nothing at start-up. A picture of the first frame is read on a worker thread while
// the window is being built instead: copied out where it is stored as its pixels (see picturefile.h),
// decoded otherwise. A file that was read ahead (PictureReadAhead) is not read again: the picture takes
// what was read.
class LazyPicture {
public:
    LazyPicture() = default;
    ~LazyPicture();
    LazyPicture(LazyPicture&&) noexcept = default;
    LazyPicture& operator=(LazyPicture&&) = delete;

    void set(const QPixmap& picture);
    void setFile(const QString& file);
    void decodeInBackground(QString file);
    // A picture still to decode from its file starts decoding on a worker now.
    void decodeFileInBackground();
    // Only on the GUI thread.
    const QPixmap& get() const;

private:
    // A decode under way is waited for, never left behind: its worker is done with the toolkit's data
    // before the window goes, and the application object after it.
    void letGoOfDecoding();

    mutable QPixmap m_picture;
    mutable QString m_file;                 // still to decode
    mutable std::future<QImage> m_decoding; // under way on a worker, or read ahead
};

} // namespace vexo
