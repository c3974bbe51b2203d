#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <future>
#include <map>
#include <thread>

namespace vexo {

// The pictures a window shows first, read in the order given on a worker of its own from the moment this
// is made. Made at the program's start, before the application object, it has them read while the toolkit
// starts, which mostly waits for the X server. A LazyPicture that comes to decode one of these files takes
// the picture instead, waiting for it if it is still being read; each is taken once.
//
// main owns the one there is, and stops it before the application object goes, however the program ends:
// the worker reads the program's resources through the toolkit's data.
class PictureReadAhead {
public:
    explicit PictureReadAhead(const QStringList& files);
    // Stops it.
    ~PictureReadAhead();
    PictureReadAhead(const PictureReadAhead&) = delete;
    PictureReadAhead& operator=(const PictureReadAhead&) = delete;

    // The worker reads no further picture, and has ended when this returns. Once nothing shows these
    // pictures: those it did not read are taken as none.
    void stop();

    // The one main made, while it lasts; none in tests that read no picture ahead. Taken from on the GUI
    // thread alone.
    static PictureReadAhead* inForce();
    // Moves the picture read ahead for the file, if there is one, into the future given.
    bool take(const QString& file, std::future<QImage>& picture);
    // The files read ahead that no picture has taken: their pictures are let go.
    QStringList dropUntaken();

private:
    std::map<QString, std::future<QImage>> m_pictures; // read, or being read, and not taken yet
    std::jthread m_reader;
};

} // namespace vexo
