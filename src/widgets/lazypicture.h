#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <future>

namespace vexo {

// A picture given decoded, or by its file and decoded the first time it is needed: a control the first
// frame hides costs nothing at start-up. A picture of the first frame is read on a worker thread while
// the window is being built instead: copied out where it is stored as its pixels (see picturefile.h),
// decoded otherwise. A file that was read ahead (readAhead() below) is not read again: the picture takes
// what was read.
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
    mutable std::future<QImage> m_decoding; // under way on a worker, or read ahead
};

// The pictures a window shows first, read in the order given on a worker of their own from now on. Called
// at the program's start, before the application object exists, it has them read while the toolkit
// starts, which mostly waits for the X server. A LazyPicture that comes to decode one of these files takes
// the picture instead, waiting for it if it is still being read; each is taken once.
void readAhead(const QStringList& files);
// The files read ahead that no picture has taken: their pictures are let go.
QStringList dropReadAhead();

} // namespace vexo
