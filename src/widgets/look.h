#pragma once

// The game's look, shared by all its windows: units, places in twips, fonts, colours and the icon.

#include "lazypicture.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <cmath>

namespace vexo {

// Units: twips -> pixels; the main window's scale units -> pixels.
inline int twips(int value)
{
    return static_cast<int>(std::lround(value / 15.0));
}
inline double scaleX(double units)
{
    return units * 1.025 / 15.0;
}
inline double scaleY(double units)
{
    return units / 15.0;
}

namespace look {

// left, top, width, height in twips within the container.
inline QRect place(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Point sizes as the windows were drawn for, on a 96-dpi screen, whatever this screen's dpi.
inline QFont font(const char* family, double points, bool bold)
{
    QFont f{QString::fromLatin1(family)};
    f.setPixelSize(static_cast<int>(points * 96.0 / 72.0 + 0.5));
    f.setBold(bold);
    return f;
}

inline constexpr const char* kComic = "Comic Neue";
inline constexpr const char* kSans = "Liberation Sans";
inline constexpr const char* kSerif = "Liberation Serif";

inline void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

inline QStringList programIconFiles()
{
    return {QStringLiteral(":/pictures/icon16.png"), QStringLiteral(":/pictures/icon32.png"),
            QStringLiteral(":/pictures/icon48.png")};
}

inline QIcon programIcon()
{
    QIcon icon;
    for (const QString& file : programIconFiles()) {
        LazyPicture picture;
        picture.setFile(file);
        icon.addPixmap(picture.get());
    }
    return icon;
}

// Colours are given as the windows were designed; these are the ones that recur.
inline const QColor kBlue(0, 0, 255);
inline const QColor kDarkBlue(0, 0, 192);
inline const QColor kRed(255, 0, 0);

// No minimise or maximise box.
inline constexpr Qt::WindowFlags kSecondaryFlags = Qt::Window | Qt::CustomizeWindowHint |
                                                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                   Qt::MSWindowsFixedSizeDialogHint;

} // namespace look
} // namespace vexo
