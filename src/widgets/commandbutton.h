#pragma once

#include "lazypicture.h"

#include <QAbstractButton>
#include <QPixmap>

namespace vexo {

// A raised 3-D button showing a picture (or a caption); it raises clicked() on a release over it.
// The game presses it from code by calling the handler directly. A button whose picture is its whole
// face draws no face of its own: the window shows around the picture, and held down the picture sinks.
// Disabled, its picture or caption is greyed.
class CommandButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    // The picture of an image file, decoded when it is first drawn or asked for.
    void setPictureFile(const QString& file);
    const QPixmap& picture() const { return m_picture.get(); }
    void setPictureIsFace(bool pictureIsFace);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool looksDisabled() const;
    QPixmap shownPicture() const;

    LazyPicture m_picture;
    bool m_pictureIsFace = false;
};

} // namespace vexo
