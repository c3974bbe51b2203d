// Draws every picture and synthesises every sound of the game into one assets folder:
//   vexo_artgen <assets folder>
// The output depends only on this code and the installed fonts, so a rerun gives the same bytes.

#include "artgen.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Text needs a font database but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const artgen::Output out(root);
    artgen::makeSymbols(out);
    artgen::makeCabinet(out);
    artgen::makeBanners(out);
    artgen::makeCards(out);
    artgen::makePaytable(out);
    QDir().mkpath(out.path(QStringLiteral("sounds")));
    artgen::makeSounds(out.path(QStringLiteral("sounds")));
    return 0;
}
