#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace vexo {

// A raised 3-D button showing a picture (or a caption); it raises clicked() on a release over it.
// The game presses it from code by calling the handler directly.
class CommandButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

} // namespace vexo
