#include "fakes.h"
#include "playerinput.h"

#include "game/linesandbets.h"
#include "widgets/caption.h"
#include "widgets/picturereadahead.h"
#include "windows/aboutvexo.h"
#include "windows/frmvexooptions.h"
#include "windows/windowopeners.h"

#include <QPainter>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <limits>

using namespace vexo;
using namespace vexo::test;

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void stateAtLoad();
    void stateAtTheFirstIdleMoment();
    void reelStripsShowWhatIsPaid();
    void highlightBoxesCoverTheirCellsAlone();
    void firstFrameShowsEachPicture_data();
    void firstFrameShowsEachPicture();
    void firstFrameTakesWhatWasReadAhead();
    void captionsDrawAsLabels_data();
    void captionsDrawAsLabels();
    void buttonFaces_data();
    void buttonFaces();
    void startUpReadsSlotOne_data();
    void startUpReadsSlotOne();
    void startUpAsksFor800x600_data();
    void startUpAsksFor800x600();
    void lineButtonsLightTheirMarkers_data();
    void lineButtonsLightTheirMarkers();
    void betFacePressesItsHiddenButton_data();
    void betFacePressesItsHiddenButton();
    void coinsInsert350InFourteenSteps_data();
    void coinsInsert350InFourteenSteps();
    void notes_data();
    void notes();
    void buttonHeldThroughASpinStillWorks_data();
    void buttonHeldThroughASpinStillWorks();
    void pressWhoseReleaseWentToAMessageBox();
    void insertionThatWouldOverflowIsRefused_data();
    void insertionThatWouldOverflowIsRefused();
    void exitFromEachEntry_data();
    void exitFromEachEntry();
    void exitCreditsCoinsNotYetInTheCredit_data();
    void exitCreditsCoinsNotYetInTheCredit();
    void exitInsideASpinWaitsForItsEnd_data();
    void exitInsideASpinWaitsForItsEnd();
    void terminationClosesAnOpenMessageBox_data();
    void terminationClosesAnOpenMessageBox();
};

// The top of qint32, for the insertion overflow rows.
static constexpr qint32 kMax = std::numeric_limits<qint32>::max();
// Stops that win 6 coins on 25 lines at a bet of 1, with no special in view.
static constexpr std::array<int, 5> kSmallWinStops = {3, 4, 4, 1, 1};

// Lists the named timers that are on, in this fixed order, so that comparing with a QStringList
// says exactly which of the eleven run.
static QStringList runningTimers(Rig& rig)
{
    const VexoTimers& t = rig.timers();
    const std::pair<const char*, GameTimer*> all[] = {{"tmrshowbuttons", t.tmrshowbuttons},
                                                      {"tmrtick", t.tmrtick},
                                                      {"tmrautospin", t.tmrautospin},
                                                      {"Timerrespin", t.Timerrespin},
                                                      {"Timerwincounter", t.Timerwincounter},
                                                      {"tmrlineflash", t.tmrlineflash},
                                                      {"Timerscatters", t.Timerscatters},
                                                      {"Timer4", t.Timer4},
                                                      {"timerwild", t.timerwild},
                                                      {"tmrfrees", t.tmrfrees},
                                                      {"tmrcoins", t.tmrcoins}};
    QStringList on;
    for (const auto& [name, timer] : all)
        if (timer->isOn())
            on << QLatin1String(name);
    return on;
}

// Equal cacheKeys mean the box holds that very pixmap or a shared copy of it; a pixmap that only
// looks the same does not match.
static bool shows(const PictureBox* box, const QPixmap& picture)
{
    return box->picture().cacheKey() == picture.cacheKey();
}

// A press and then a release on the same widget make one full click.
static void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton)
{
    player::press(w, button);
    player::release(w, button);
}

// One spin's script: the five reel stops in reel order, then a 1.
static void pushSpin(Rig& rig, const std::array<int, 5>& stops)
{
    rig.rng.push({stops[0], stops[1], stops[2], stops[3], stops[4], 1});
}

void TestMainWindow::stateAtLoad()
{
    // build constructs the window without starting it. Only tmrshowbuttons runs, no sound is
    // loaded, and the lines and the bet are still 0.
    Rig rig;
    Vexo& vexo = rig.build();
    VexoControls& ui = rig.ui();

    QCOMPARE(runningTimers(rig), QStringList{QStringLiteral("tmrshowbuttons")});
    QVERIFY(!ui.doublebutton->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui.menupic, ui.takewin, ui.pannomoney, ui.Btnreturn2game, ui.pandouble, ui.LABTHISWIN,
             ui.ctlfrees1, ui.ctrlfreesleft1, ui.freespinscompleted1, ui.spinsleft, ui.halfcoin1, ui.dollar1})
        QVERIFY(w->isHidden());
    // flasher and segments are indexed from 1.
    for (int k = 1; k <= 15; ++k)
        QVERIFY(ui.flasher[k]->isHidden());
    for (int k = 1; k <= 6; ++k)
        QVERIFY(!rig.segments()[k].visible);
    QCOMPARE(rig.machine().howmanylines(), qint16(0));
    QCOMPARE(rig.machine().betperline(), qint16(0));
    QVERIFY(!vexo.isVisible());
    QVERIFY(rig.sound.loaded.empty());
}

void TestMainWindow::stateAtTheFirstIdleMoment()
{
    Rig rig;
    Vexo& vexo = rig.start();
    // Lets the events queued by start run, so the window reaches its first idle moment.
    QCoreApplication::processEvents();
    VexoControls& ui = rig.ui();

    QVERIFY(vexo.isVisible());
    QVERIFY(vexo.isEnabled());
    QCOMPARE(vexo.pos(), QPoint(0, 0));
    QVERIFY(rig.keyboard().keypreview());
    // All 28 sounds are loaded by now, whereas none were at build time.
    QCOMPARE(rig.sound.loaded.size(), size_t(28));

    // LABWIN holds one blank; the other win labels hold nothing.
    QCOMPARE(ui.LABWIN->text(), QStringLiteral(" "));
    QCOMPARE(ui.lblwin->text(), QString());
    QCOMPARE(ui.lbllast->text(), QString());
    QVERIFY(!ui.LABLASTBET->isHidden());

    for (int k = 1; k <= 15; ++k)
        QVERIFY(ui.flasher[k]->isHidden());
    for (int k = 1; k <= 6; ++k)
        QVERIFY(!rig.segments()[k].visible);
    for (int k = 1; k <= 26; ++k) {
        QVERIFY2(!ui.lin[k]->isEnabled(), qPrintable(QStringLiteral("lin(%1)").arg(k)));
        // lin(26) shows line picture 1; lin(1) to lin(25) show their own numbers, and all are
        // disabled.
        QVERIFY(shows(ui.lin[k], rig.pictures().linepics.picture(k == 26 ? 1 : k)));
    }

    const QList<PictureButton*> faces = {ui.pplay[1],    ui.pplay[2],   ui.pplay[3],   ui.pplay[4],
                                         ui.pplay[5],    ui.pplay[6],   ui.payline[1], ui.payline[2],
                                         ui.payline[3],  ui.payline[4], ui.payline[5], ui.autoplayon,
                                         ui.autoplayoff, ui.btnoptions, ui.coinsin,    ui.notes};
    for (PictureButton* face : faces) {
        QVERIFY(face->isShown());
        QVERIFY(face->isEnabled());
    }
    QVERIFY(ui.doublebutton->isShown());
    // Shown but disabled, since no gamble is on offer.
    QVERIFY(!ui.doublebutton->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{ui.takewin, ui.menupic, ui.pannomoney, ui.pandouble,
                                                      ui.Btnreturn2game, ui.ctlfrees1, ui.ctrlfreesleft1,
                                                      ui.freespinscompleted1, ui.spinsleft, ui.spinswell})
        QVERIFY(w->isHidden());

    QCOMPARE(runningTimers(rig), QStringList{QStringLiteral("tmrshowbuttons")});
    // start has set 25 lines at a bet of 1 on slot 1, where build left 0.
    QCOMPARE(rig.machine().howmanylines(), qint16(25));
    QCOMPARE(rig.machine().betperline(), qint16(1));
    QCOMPARE(rig.machine().currentslot(), QStringLiteral("1"));
}

// The pictures of the controls the first frame shows, each its own file's.
void TestMainWindow::firstFrameShowsEachPicture_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("file");
    const char* const files[] = {
        "pplay1",       "pplay2",   "pplay3",   "pplay4",    "pplay5",     "pplay6",      "payline1",
        "payline2",     "payline3", "payline4", "payline5",  "autoplayon", "autoplayoff", "btnoptions",
        "doublebutton", "coinsin",  "notes",    "buttonbar", "lablastbet", "image2",      "btnopenmenu"};
    // Each row's number indexes the controls array in the test below, so the files here and the
    // controls there must keep the same order. The file names need not match the controls':
    // buttonbar is the picture of panfreespin.
    for (int i = 0; i < int(std::size(files)); ++i)
        QTest::newRow(files[i]) << i << QStringLiteral(":/pictures/%1.png").arg(QLatin1String(files[i]));
}

void TestMainWindow::firstFrameShowsEachPicture()
{
    QFETCH(int, control);
    QFETCH(QString, file);
    Rig rig;
    Vexo& vexo = rig.start();
    VexoControls& ui = rig.ui();
    const PictureBox* controls[] = {
        ui.pplay[1],    ui.pplay[2],   ui.pplay[3],     ui.pplay[4],   ui.pplay[5],   ui.pplay[6],
        ui.payline[1],  ui.payline[2], ui.payline[3],   ui.payline[4], ui.payline[5], ui.autoplayon,
        ui.autoplayoff, ui.btnoptions, ui.doublebutton, ui.coinsin,    ui.notes,      ui.panfreespin,
        ui.LABLASTBET,  ui.Image2,     ui.btnopenmenu};
    // Visible within the window, so its picture is part of what the frame shows.
    QVERIFY(controls[control]->isVisibleTo(&vexo));
    // Both images are brought to one format, so only their pixels are compared.
    const auto pixels = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage expected(file);
    QVERIFY(!expected.isNull());
    QVERIFY(pixels(controls[control]->picture().toImage()) == pixels(expected));
}

// Read ahead as at the program's start, the pictures of the first frame are all taken by it, and it is the
// same frame as when each picture is read where it is needed.
void TestMainWindow::firstFrameTakesWhatWasReadAhead()
{
    const auto firstFrame = [] {
        Rig rig;
        return rig.start().grab().toImage();
    };
    // The frame with each picture read where it is needed.
    const QImage readWhereNeeded = firstFrame();
    // The read-ahead stays alive through the second frame, so the window can take its pictures.
    PictureReadAhead ahead(Vexo::firstFramePictures());
    const QImage readAheadFrame = firstFrame();
    // Nothing that was read ahead was left untaken.
    QCOMPARE(ahead.dropUntaken(), QStringList());
    QVERIFY(readAheadFrame == readWhereNeeded);
}

// A caption draws as a label would, blanks (which it skips) included.
void TestMainWindow::captionsDrawAsLabels_data()
{
    QTest::addColumn<QString>("text");
    // Each text is also its row's name, the empty one included.
    for (const char* text : {"", " ", "   ", "$ 0", " 12 ", "past history"})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void TestMainWindow::captionsDrawAsLabels()
{
    QFETCH(QString, text);
    // The same font, text and size for both widgets; Caption is passed as a QLabel, so it must be
    // one.
    const auto drawn = [&text](QLabel& label) {
        label.setFont(look::font(look::kComic, 14.25, true));
        label.setText(text);
        label.resize(160, 28);
        return label.grab().toImage();
    };
    Caption caption;
    QLabel label;
    QVERIFY(drawn(caption) == drawn(label));
}

// Rounded artwork that is a button's whole face shows the window at its corners, held down and disabled
// too; the gamble panel's buttons keep a face of their own around their picture. A disabled button is
// greyed, so that it never looks live.
struct FaceCase {
    const char* name;
    // A pointer to the button within VexoControls, applied to each rig's controls.
    CommandButton* VexoControls::*button;
    // True for the gamble panel's buttons, whose corners are opaque.
    bool ownFace;
};
static const FaceCase kFaceCases[] = {
    {"takewin", &VexoControls::takewin, false},
    {"Btnreturn2game", &VexoControls::Btnreturn2game, false},
    {"about", &VexoControls::about, false},
    {"mnuviewpaytable", &VexoControls::mnuviewpaytable, false},
    {"viewpaylines", &VexoControls::viewpaylines, false},
    {"xit", &VexoControls::xit, false},
    {"betred", &VexoControls::betred, true},
    {"cancelbet", &VexoControls::cancelbet, true},
};

void TestMainWindow::buttonFaces_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kFaceCases)); ++i)
        QTest::newRow(kFaceCases[i].name) << i;
}

void TestMainWindow::buttonFaces()
{
    QFETCH(int, index);
    const FaceCase& c = kFaceCases[index];
    Rig rig;
    rig.start();
    CommandButton* button = rig.ui().*c.button;
    // Renders the button in the given state onto a transparent image, so any pixel it does not
    // paint keeps alpha 0.
    const auto paint = [button](bool down, bool enabled) {
        button->setDown(down);
        button->setEnabled(enabled);
        QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        button->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    const QImage up = paint(false, true);
    const QImage down = paint(true, true);
    const QImage disabled = paint(false, false);
    const QPoint middle = up.rect().center();
    for (const QImage& image : {up, down, disabled}) {
        const QRect r = image.rect();
        for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            QCOMPARE(qAlpha(image.pixel(corner)), c.ownFace ? 255 : 0);
        QCOMPARE(qAlpha(image.pixel(middle)), 255);
    }
    // The held-down and disabled looks must both differ from the up one.
    QVERIFY(up != down);
    QVERIFY(up != disabled);
    // The highest HSV saturation among fully opaque pixels; grey has none, so a value under 32 of
    // 255 means nothing is strongly coloured.
    const auto colourfulness = [](const QImage& image) {
        int most = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 255)
                    most = std::max(most, pixel.hsvSaturation());
            }
        return most;
    };
    QVERIFY2(colourfulness(disabled) < 32, "a disabled button keeps its colours");
}

// The reels must show what the game pays: wherever a strip stands, its reel window shows the picture of
// the symbol the reel model puts in each cell, the last cell of reel 4 included.
void TestMainWindow::reelStripsShowWhatIsPaid()
{
    Rig rig;
    rig.start();
    // Each strip cell is drawn 125 pixels square.
    constexpr int kCell = 125;
    for (int reel = 1; reel <= kReels; ++reel) {
        // The strip as the reel model has it, built cell by cell from the symbol pictures.
        QImage column(kCell, kCell * kPictureStripCells, QImage::Format_RGB32);
        QPainter painter(&column);
        for (int cell = 1; cell <= kPictureStripCells; ++cell) {
            const QString symbol = QLatin1String(symbolName(pictureStripCell(reel, cell)));
            const QImage tile(QStringLiteral(":/pictures/symbols/%1.png").arg(symbol));
            QVERIFY(!tile.isNull());
            painter.drawImage(0, (cell - 1) * kCell, tile);
        }
        painter.end();
        ReelWindows* reels = rig.ui().reels;
        const QRect window = reels->reelWindow(reel);
        // Whole cells and cells cut by the window's edges.
        for (int top = 0; top + window.height() <= column.height(); top += kCell / 2) {
            // A negative top moves the strip up by that many pixels.
            reels->setTop(reel, -top);
            const QImage shown = reels->grab(window).toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(shown == column.copy(0, top, kCell, window.height()),
                     qPrintable(QStringLiteral("reel %1 from %2").arg(reel).arg(top)));
        }
    }
}

// A shown highlight box covers its own cell and nothing else, stays put while the strip beneath it
// moves, and leaves the strip as it was once hidden.
void TestMainWindow::highlightBoxesCoverTheirCellsAlone()
{
    Rig rig;
    rig.start();
    ReelWindows* reels = rig.ui().reels;
    // What the window shows now, from what it painted (a strip's move copies what was painted before).
    const auto shown = [&] {
        QCoreApplication::processEvents();
        const QWidget* window = reels->window();
        // Grabs from the screen, so the test sees what was painted rather than a fresh render.
        const QImage image = window->screen()->grabWindow(window->winId()).toImage();
        return image.convertToFormat(QImage::Format_RGB32).copy(reels->geometry());
    };
    const QImage before = shown();
    // What the reel windows show; between them the window beneath shows.
    const auto sameWindows = [&](const QImage& a, const QImage& b, std::initializer_list<int> which) {
        return std::all_of(which.begin(), which.end(), [&](int reel) {
            const QRect window = reels->reelWindow(reel);
            return a.copy(window) == b.copy(window);
        });
    };
    QPixmap marked(125, 125);
    // A plain 125-pixel square, the size of a cell.
    marked.fill(Qt::magenta);
    // The middle row of reel 3.
    const int cell = cellOf(3, Row::middle);
    CellPicture* box = rig.ui().flasher[cell];
    box->setPicture(marked);
    box->show();

    const QRect place = box->place();
    // First with the strip still, then moved up 40 pixels under the box.
    for (int moved : {0, 40}) {
        reels->setTop(3, reels->top(3) - moved);
        reels->repaintMoved();
        const QImage image = shown();
        QVERIFY2(image.copy(place) == marked.toImage().convertToFormat(QImage::Format_RGB32),
                 qPrintable(QStringLiteral("strip moved by %1").arg(moved)));
        // The other reels' windows are unchanged.
        QVERIFY(sameWindows(image, before, {1, 2, 4, 5}));
    }
    box->hide();
    // Moves reel 3 back by the 40 pixels, so once the box is gone all five windows must match the
    // first picture.
    reels->setTop(3, reels->top(3) + 40);
    QVERIFY(sameWindows(shown(), before, {1, 2, 3, 4, 5}));
}

void TestMainWindow::startUpReadsSlotOne_data()
{
    QTest::addColumn<QStringList>("stored"); // key=value pairs of section player1
    QTest::addColumn<QString>("coins");
    QTest::addColumn<QString>("dollars");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("greetings"); // plays of the start-up sound
    QTest::addColumn<int>("machinepay");
    QTest::addColumn<int>("reelspeed");

    // An empty store reads as no credit, no name, no greeting, machinepay 4 and speed 1.
    QTest::newRow("empty store") << QStringList{} << "0"
                                 << "$ 0" << QString() << 0 << 4 << 1;
    // machinepay 0 and reelspeed 0 read as 4 and 1. A bank of 350 shows as "$ 3.5", a hundred
    // coins to the dollar.
    QTest::newRow("stored record") << QStringList{"bank=350", "currentplayer=Ann", "soundonoff=-1",
                                                  "machinepay=0", "reelspeed=0"}
                                   << "350"
                                   << "$ 3.5"
                                   << "Ann" << 1 << 4 << 1;
    // The stored 3 and 8 are kept, and soundonoff 0 silences the greeting.
    QTest::newRow("options kept, sound off")
        << QStringList{"bank=5", "currentplayer=mIxEd cAse", "soundonoff=0", "machinepay=3", "reelspeed=8"}
        << "5"
        << "$ 0.05"
        << "mIxEd cAse" << 0 << 3 << 8;
    // A negative speed reads as 1.
    QTest::newRow("negative speed") << QStringList{"reelspeed=-2", "soundonoff=-1"} << "0"
                                    << "$ 0" << QString() << 1 << 4 << 1;
}

void TestMainWindow::startUpReadsSlotOne()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, coins);
    QFETCH(QString, dollars);
    QFETCH(QString, name);
    QFETCH(int, greetings);
    QFETCH(int, machinepay);
    QFETCH(int, reelspeed);
    Rig rig;
    for (const QString& pair : stored)
        rig.storeRecord(pair.section('=', 0, 0), pair.section('=', 1));
    // Another slot's record is never what start-up reads.
    rig.storeRecord(QStringLiteral("bank"), QStringLiteral("999"), QStringLiteral("2"));
    Vexo& vexo = rig.start();

    QCOMPARE(rig.ui().PANELBANK->text(), coins);
    QCOMPARE(rig.ui().Lblcredit->text(), dollars);
    QCOMPARE(vexo.windowTitle(), QStringLiteral("Current Player       ") + name);
    QCOMPARE(rig.sound.count(Sound::startUp), greetings);
    // The greeting is the only sound played.
    QCOMPARE(int(rig.sound.played.size()), greetings);
    QCOMPARE(int(rig.machine().record().machinepay), machinepay);
    QCOMPARE(int(rig.machine().record().reelspeed), reelspeed);
    // Start-up reads the store and writes nothing.
    QVERIFY(rig.store.writes.empty());
}

void TestMainWindow::startUpAsksFor800x600_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("changed");
    // Any size other than 800 x 600, larger or smaller in either dimension, leads to one change to
    // 800 x 600; nothing is restored at start.
    QTest::newRow("800 x 600") << QSize(800, 600) << false;
    QTest::newRow("1024 x 768") << QSize(1024, 768) << true;
    QTest::newRow("1024 x 600") << QSize(1024, 600) << true;
    QTest::newRow("800 x 480") << QSize(800, 480) << true;
}

void TestMainWindow::startUpAsksFor800x600()
{
    QFETCH(QSize, screen);
    QFETCH(bool, changed);
    Rig rig;
    rig.display.size = screen;
    Vexo& vexo = rig.start();
    QCOMPARE(rig.display.changes, changed ? std::vector<QSize>{QSize(800, 600)} : std::vector<QSize>{});
    QCOMPARE(rig.display.restores, 0);
    QCOMPARE(vexo.pos(), QPoint(0, 0));
    QVERIFY(vexo.isVisible());
}

void TestMainWindow::lineButtonsLightTheirMarkers_data()
{
    QTest::addColumn<int>("from"); // line button pressed before
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("lines");
    // Buttons 1 to 5 set 1, 5, 10, 15 and 25 lines.
    QTest::newRow("25 to 1") << 5 << 1 << 1;
    QTest::newRow("1 to 5") << 1 << 2 << 5;
    QTest::newRow("1 to 10") << 1 << 3 << 10;
    QTest::newRow("25 to 15") << 5 << 4 << 15;
    QTest::newRow("1 to 25") << 1 << 5 << 25;
    QTest::newRow("1 again") << 1 << 1 << 1;
}

void TestMainWindow::lineButtonsLightTheirMarkers()
{
    QFETCH(int, from);
    QFETCH(int, button);
    QFETCH(int, lines);
    Rig rig;
    rig.start();
    VexoControls& ui = rig.ui();
    // Sets the line count the row starts from.
    click(ui.payline[from]);
    // The highlights are shown and the line flash is running, so the press's effect on them can be
    // seen.
    for (int k = 1; k <= 15; ++k)
        ui.flasher[k]->show();
    rig.timers().tmrlineflash->on();

    player::press(ui.payline[button], Qt::LeftButton);
    // The face is hidden while it is held.
    QVERIFY(!ui.payline[button]->isShown());
    player::release(ui.payline[button], Qt::LeftButton);
    QVERIFY(ui.payline[button]->isShown());

    QCOMPARE(int(rig.machine().howmanylines()), lines);
    for (int k = 1; k <= 15; ++k)
        QVERIFY(ui.flasher[k]->isHidden());
    // The line flash keeps running after the press.
    QVERIFY(rig.timers().tmrlineflash->isOn());
    for (int k = 1; k <= 26; ++k)
        QVERIFY(!ui.lin[k]->isEnabled());

    const ImageList& pics = rig.pictures().linepics;
    QVERIFY2(!pics.picture(1).isNull(), "the line-number pictures are not built in");
    QVERIFY(shows(ui.lin[26], pics.picture(1)));
    // Lines in play show picture k, their number; lines out of play show picture k + 25.
    for (int k = 1; k <= 25; ++k)
        QVERIFY2(shows(ui.lin[k], pics.picture(k <= lines ? k : k + 25)),
                 qPrintable(QStringLiteral("lin(%1)").arg(k)));
}

void TestMainWindow::betFacePressesItsHiddenButton_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("bet");
    QTest::addColumn<Qt::MouseButton>("button");
    // Faces 1 to 6 stand for bets of 1, 2, 3, 5, 10 and 20, and each takes any mouse button.
    QTest::newRow("1 coin, left button") << 1 << 1 << Qt::LeftButton;
    QTest::newRow("2 coins, right button") << 2 << 2 << Qt::RightButton;
    QTest::newRow("3 coins, middle button") << 3 << 3 << Qt::MiddleButton;
    QTest::newRow("5 coins") << 4 << 5 << Qt::LeftButton;
    QTest::newRow("10 coins") << 5 << 10 << Qt::RightButton;
    QTest::newRow("20 coins") << 6 << 20 << Qt::MiddleButton;
}

void TestMainWindow::betFacePressesItsHiddenButton()
{
    QFETCH(int, face);
    QFETCH(int, bet);
    QFETCH(Qt::MouseButton, button);
    Rig rig;
    rig.storeRecord(QStringLiteral("bank"), QStringLiteral("500"));
    rig.storeRecord(QStringLiteral("soundonoff"), QStringLiteral("-1"));
    rig.start();
    pushSpin(rig, kQuietStops);

    // The press alone starts a spin: one bet sound, one game, and 25 lines times the bet out of
    // 500. At 20 coins that is the whole 500.
    player::press(rig.ui().pplay[face], button);
    QCOMPARE(rig.sound.count(Sound::bet), 1);
    QCOMPARE(int(rig.machine().betperline()), bet);
    QCOMPARE(rig.machine().record().games, 1);
    QCOMPARE(rig.machine().record().bank, 500 - 25 * bet);
    QVERIFY(!rig.ui().pplay[face]->isShown());
    player::release(rig.ui().pplay[face], button);
}

void TestMainWindow::coinsInsert350InFourteenSteps_data()
{
    QTest::addColumn<QString>("soundonoff");
    QTest::addColumn<int>("clinks");
    // With sound on, one clink is played per credited coin.
    QTest::newRow("sound on") << "-1" << 14;
    QTest::newRow("sound off") << "0" << 0;
}

void TestMainWindow::coinsInsert350InFourteenSteps()
{
    QFETCH(QString, soundonoff);
    QFETCH(int, clinks);
    Rig rig;
    rig.storeRecord(QStringLiteral("soundonoff"), soundonoff);
    rig.start();
    VexoControls& ui = rig.ui();
    GameTimer* tmrcoins = rig.timers().tmrcoins;
    // Start-up sounds are dropped, so only the insertion's are counted.
    rig.sound.played.clear();
    // The no-money panel is shown and the line flash is running, to see the insertion hide and
    // stop them.
    ui.pannomoney->show();
    rig.timers().tmrlineflash->on();

    player::press(ui.coinsin, Qt::LeftButton);
    QVERIFY(!ui.coinsin->isShown());
    QVERIFY(tmrcoins->isOn());
    player::release(ui.coinsin, Qt::LeftButton);
    QVERIFY(ui.coinsin->isShown());

    for (int t = 1; t <= 30; ++t) {
        if (t == 11)
            click(ui.coinsin); // one second in: the running insertion goes on alone
        rig.tick(tmrcoins);
        // Every second tick credits 25, up to 14 credits: tick 28 reaches 350, ticks 29 and 30 add
        // nothing, and the timer stops after the 30th.
        QCOMPARE(rig.machine().record().bank, 25 * qMin(t / 2, 14));
        QCOMPARE(tmrcoins->isOn(), t < 30);
        if (t == 1)
            QVERIFY(!rig.timers().tmrlineflash->isOn());
        if (t == 2)
            QVERIFY(ui.pannomoney->isHidden());
    }
    QCOMPARE(rig.machine().record().amountinvested, 350);
    QCOMPARE(rig.sound.count(Sound::coinDropped), clinks);
    QCOMPARE(int(rig.sound.played.size()), clinks);
    QCOMPARE(ui.PANELBANK->text(), QStringLiteral("350"));
    QCOMPARE(ui.Lblcredit->text(), QStringLiteral("$ 3.5"));
    QVERIFY(ui.dollar1->isHidden());
    QVERIFY(ui.halfcoin1->isHidden());

    click(ui.coinsin);
    // A second press runs another 350 in; 40 ticks are more than it needs.
    rig.tick(tmrcoins, 40);
    QCOMPARE(rig.machine().record().bank, 700);
    QCOMPARE(rig.machine().record().amountinvested, 700);
}

void TestMainWindow::notes_data()
{
    QTest::addColumn<int>("freeSpins"); // -1: no series
    QTest::addColumn<int>("credited");
    QTest::addColumn<QList<Sound>>("sounds"); // Sound::none is a stop
    // At rest, the note credits 5000 with a click and a stop. During a running series it is
    // refused without a sound. While the series awaits its collect, it clicks but credits nothing.
    QTest::newRow("at rest") << -1 << 5000 << QList<Sound>{Sound::click, Sound::none};
    QTest::newRow("in a free-spin series") << 2 << 0 << QList<Sound>{};
    QTest::newRow("series awaiting its collect") << 10 << 0 << QList<Sound>{Sound::click};
}

void TestMainWindow::notes()
{
    QFETCH(int, freeSpins);
    QFETCH(int, credited);
    QFETCH(QList<Sound>, sounds);
    Rig rig;
    rig.storeRecord(QStringLiteral("soundonoff"), QStringLiteral("-1"));
    // A series is awarded by a paid spin that takes the whole credit.
    if (freeSpins >= 0)
        rig.storeRecord(QStringLiteral("bank"), QStringLiteral("25"));
    rig.start();
    VexoControls& ui = rig.ui();
    if (freeSpins >= 0)
        stageSeries(rig.machine(), rig.rng, 0, freeSpins);
    // The labels show the record's credit before the press.
    rig.ui().showCredit(rig.machine().record().bank);
    rig.keyboard().showPaused(SpinWatcher::Pause::gamble); // keys off, as the gamble leaves them
    ui.pannomoney->show();
    rig.sound.played.clear();

    player::press(ui.notes, Qt::LeftButton);
    QVERIFY(!ui.notes->isShown());
    player::release(ui.notes, Qt::LeftButton);
    QVERIFY(ui.notes->isShown());

    QCOMPARE(rig.machine().record().bank, credited);
    QCOMPARE(rig.machine().record().amountinvested, credited);
    QCOMPARE(rig.sound.played, QList<Played>(sounds.cbegin(), sounds.cend()));
    // The keys come back only with a credit.
    QCOMPARE(rig.keyboard().keypreview(), credited > 0);
    QCOMPARE(ui.pannomoney->isHidden(), credited > 0);
    QCOMPARE(ui.PANELBANK->text(), QString::number(credited));
    // 5000 coins show as "$ 50".
    QCOMPARE(ui.Lblcredit->text(), credited ? QStringLiteral("$ 50") : QStringLiteral("$ 0"));
}

enum class Held { notes, coinsin, payline, autoplayoff };
Q_DECLARE_METATYPE(Held)

void TestMainWindow::buttonHeldThroughASpinStillWorks_data()
{
    QTest::addColumn<Held>("held");
    QTest::addColumn<int>("index");      // of the line button
    QTest::addColumn<bool>("inTheSpin"); // released while the spin's lock is on, else after the spin
    QTest::newRow("notes, released in the spin") << Held::notes << 0 << true;
    QTest::newRow("notes, released after") << Held::notes << 0 << false;
    QTest::newRow("coins, released in the spin") << Held::coinsin << 0 << true;
    QTest::newRow("coins, released after") << Held::coinsin << 0 << false;
    for (int k = 1; k <= 5; ++k)
        QTest::addRow("payline(%d), released in the spin", k) << Held::payline << k << true;
    QTest::newRow("payline(3), released after") << Held::payline << 3 << false;
    QTest::newRow("autoplay off, released in the spin") << Held::autoplayoff << 0 << true;
    QTest::newRow("autoplay off, released after") << Held::autoplayoff << 0 << false;
}

// The spin's lock disables the held button; its release must still end the press, or the button stays
// in its pressed look and takes no press for the rest of the session.
void TestMainWindow::buttonHeldThroughASpinStillWorks()
{
    QFETCH(Held, held);
    QFETCH(int, index);
    QFETCH(bool, inTheSpin);
    Rig rig;
    rig.storeRecord(QStringLiteral("bank"), QStringLiteral("1000"));
    rig.storeRecord(QStringLiteral("soundonoff"), QStringLiteral("-1"));
    Vexo& vexo = rig.start();
    VexoControls& ui = rig.ui();
    // The payline row uses index to pick its button; the others ignore it.
    PictureButton* button = held == Held::notes     ? ui.notes
                            : held == Held::coinsin ? ui.coinsin
                            : held == Held::payline ? ui.payline[index]
                                                    : ui.autoplayoff;
    const auto credit = [&] { return ui.PANELBANK->text().toInt(); };
    const auto space = [&] {
        pushSpin(rig, kQuietStops);
        player::type(&vexo, Qt::Key_Space);
    };

    player::press(button, Qt::LeftButton);
    QVERIFY(!button->isShown());
    bool releasedInTheSpin = false;
    if (inTheSpin)
        rig.yielder.everyYield = [&] {
            if (!releasedInTheSpin && !ui.notes->isEnabled()) {
                releasedInTheSpin = true;
                player::release(button, Qt::LeftButton);
                QVERIFY(button->isShown());
            }
        };
    // Spins are counted by their bet sounds.
    const int spins = rig.sound.count(Sound::bet);
    space();
    QCOMPARE(rig.sound.count(Sound::bet), spins + 1);
    QCOMPARE(releasedInTheSpin, inTheSpin);
    // The hook is cleared before the checks below start spins of their own.
    rig.yielder.everyYield = nullptr;
    if (!inTheSpin) {
        // Released after the spin, the face stays hidden until the release.
        QVERIFY(!button->isShown());
        player::release(button, Qt::LeftButton);
    }
    QVERIFY(button->isShown());

    switch (held) {
    case Held::notes:
        // The notes still credit 5000 a press, twice over.
        for (int n = 1; n <= 2; ++n) {
            const int before = credit();
            click(ui.notes);
            QCOMPARE(credit(), before + 5000);
        }
        break;
    case Held::coinsin: {
        // Runs out the held press's insertion first, so the new click's own first credit can be
        // told apart: 25 after two ticks.
        rig.tick(rig.timers().tmrcoins, 30); // the held press's coins, to their end
        const int before = credit();
        click(ui.coinsin);
        rig.tick(rig.timers().tmrcoins, 2);
        QCOMPARE(credit(), before + 25);
        break;
    }
    case Held::payline: {
        // Another line count first, then the held button, so its press changes something. The
        // spin's lbllast then shows kLineLadder[index].
        click(ui.payline[index == 1 ? 2 : 1]);
        click(ui.payline[index]);
        space();
        QCOMPARE(ui.lbllast->text(), QString::number(kLineLadder[index]));
        break;
    }
    case Held::autoplayoff: {
        pushSpin(rig, kQuietStops);
        const int before = rig.sound.count(Sound::bet);
        // autoplay on starts one spin.
        click(ui.autoplayon);
        QCOMPARE(rig.sound.count(Sound::bet), before + 1);
        click(ui.autoplayoff);
        // After autoplay off, 40 ticks of tmrtick and one of tmrautospin start no further spin.
        rig.tick(rig.timers().tmrtick, 40);
        rig.tick(rig.timers().tmrautospin);
        QCOMPARE(rig.sound.count(Sound::bet), before + 1);
        break;
    }
    }
    QVERIFY(button->isShown());
}

// The autoplay notice is a message box: the release of the press that opened it goes to the box.
void TestMainWindow::pressWhoseReleaseWentToAMessageBox()
{
    Rig rig;
    rig.storeRecord(QStringLiteral("bank"), QStringLiteral("1000"));
    rig.storeRecord(QStringLiteral("soundonoff"), QStringLiteral("-1"));
    rig.start();
    VexoControls& ui = rig.ui();

    pushSpin(rig, kQuietStops);
    // The press opens the notice (one box shown) and starts a spin; its release never reaches
    // autoplayon.
    player::press(ui.autoplayon, Qt::LeftButton);
    QCOMPARE(rig.messages.shown.size(), size_t(1));
    QCOMPARE(rig.sound.count(Sound::bet), 1);
    click(ui.autoplayoff);
    // Lets the button reveal run before the next press.
    rig.tick(rig.timers().tmrshowbuttons);

    pushSpin(rig, kQuietStops);
    // A fresh press still starts a second spin, and the face is shown again.
    click(ui.autoplayon);
    QCOMPARE(rig.sound.count(Sound::bet), 2);
    QVERIFY(ui.autoplayon->isShown());
}

void TestMainWindow::insertionThatWouldOverflowIsRefused_data()
{
    QTest::addColumn<bool>("note");
    QTest::addColumn<qint32>("bank");
    QTest::addColumn<qint32>("invested");
    QTest::addColumn<bool>("accepted");
    // kMax - 25 plus 25 is exactly kMax and is taken; kMax - 24 would pass it.
    QTest::newRow("coins up to the top") << false << kMax - 25 << 0 << true;
    QTest::newRow("coins past the top") << false << kMax - 24 << 0 << false;
    // The amount inserted has its own top: kMax - 24 plus 25 is refused even though the credit is
    // 0.
    QTest::newRow("coins, inserted total past the top") << false << 0 << kMax - 24 << false;
    QTest::newRow("note up to the top") << true << kMax - 5000 << 0 << true;
    QTest::newRow("note past the top") << true << kMax - 4999 << 0 << false;
    // 100 + 5000 fits the credit, but kMax - 4999 + 5000 does not fit the amount inserted.
    QTest::newRow("note, inserted total past the top") << true << 100 << kMax - 4999 << false;
}

void TestMainWindow::insertionThatWouldOverflowIsRefused()
{
    QFETCH(bool, note);
    QFETCH(qint32, bank);
    QFETCH(qint32, invested);
    QFETCH(bool, accepted);
    Rig rig;
    rig.storeRecord(QStringLiteral("bank"), QString::number(bank));
    rig.storeRecord(QStringLiteral("amountinvested"), QString::number(invested));
    rig.start();

    const int amount = note ? 5000 : 25;
    if (note) {
        click(rig.ui().notes);
    } else {
        click(rig.ui().coinsin);
        rig.tick(rig.timers().tmrcoins, 2); // the first credit tick
    }
    const qint32 added = accepted ? amount : 0;
    QCOMPARE(rig.machine().record().bank, bank + added);
    QCOMPARE(rig.machine().record().amountinvested, invested + added);
    QCOMPARE(rig.ui().PANELBANK->text(), QString::number(rig.machine().record().bank));
}

enum class ExitEntry { closeBox, badge, menu };
Q_DECLARE_METATYPE(ExitEntry)

static void askForExit(Rig& rig, ExitEntry entry)
{
    switch (entry) {
    case ExitEntry::closeBox: rig.window().close(); break;
    case ExitEntry::badge: click(rig.ui().Image2); break;
    case ExitEntry::menu:
        // The menu panel is shown before its exit is clicked, as opening the menu would.
        rig.ui().menupic->show();
        click(rig.ui().xit);
        break;
    }
}

void TestMainWindow::exitFromEachEntry_data()
{
    QTest::addColumn<ExitEntry>("entry");
    QTest::newRow("close box") << ExitEntry::closeBox;
    QTest::newRow("EXIT badge") << ExitEntry::badge;
    QTest::newRow("menu exit") << ExitEntry::menu;
}

void TestMainWindow::exitFromEachEntry()
{
    QFETCH(ExitEntry, entry);
    Rig rig;
    rig.storeRecord(QStringLiteral("bank"), QStringLiteral("77"));
    rig.storeRecord(QStringLiteral("soundonoff"), QStringLiteral("0"));
    // Slot 4 has its own credit and name, while slot 1 keeps 77.
    rig.storeRecord(QStringLiteral("bank"), QStringLiteral("1200"), QStringLiteral("4"));
    rig.storeRecord(QStringLiteral("currentplayer"), QStringLiteral("Bo"), QStringLiteral("4"));
    Vexo& vexo = rig.start();
    // The options window made slot 4 current, and coins went in since.
    QVERIFY(rig.machine().switchSlot(QStringLiteral("4")));
    // Every timer is on, so the exit must stop them all.
    rig.timers().forEach([](GameTimer* t) { t->on(); });
    // 1200 + 34 = 1234 must reach slot 4.
    QVERIFY(rig.machine().insert(34));
    // The counters are cleared, so only the exit's writes and syncs count.
    rig.store.writes.clear();
    rig.store.syncs = 0;

    askForExit(rig, entry);

    QVERIFY(rig.exitDone());
    QVERIFY(!vexo.isVisible());
    QCOMPARE(runningTimers(rig), QStringList{});
    QCOMPARE(rig.sound.played, QList<Played>{Sound::click});
    QCOMPARE(rig.display.restores, 1);
    QCOMPARE(rig.store.syncs, 1);
    // Eleven keys are written, all in slot 4's section, in one sync.
    QCOMPARE(rig.store.writes.size(), size_t(11));
    for (const QString& key : rig.store.writes)
        QVERIFY2(key.startsWith(QStringLiteral("player4/")), qPrintable(key));
    QCOMPARE(rig.store.values.value(QStringLiteral("player4/bank")), QStringLiteral("1234"));
    QCOMPARE(rig.store.values.value(QStringLiteral("player4/currentplayer")), QStringLiteral("Bo"));
    QCOMPARE(rig.store.values.value(QStringLiteral("player1/bank")), QStringLiteral("77"));

    // Whatever asks again, the exit has run.
    vexo.close();
    rig.handle([&] { vexo.requestExit(); });
    vexo.requestExit();
    // Still one sync, one click and one restore.
    QCOMPARE(rig.store.syncs, 1);
    QCOMPARE(rig.sound.count(Sound::click), 1);
    QCOMPARE(rig.display.restores, 1);
}

enum class Outstanding { nothing, seriesRunning, seriesToCollect, gambleOpen, gambleDoubled };
Q_DECLARE_METATYPE(Outstanding)

void TestMainWindow::exitCreditsCoinsNotYetInTheCredit_data()
{
    QTest::addColumn<Outstanding>("outstanding");
    QTest::addColumn<qint32>("bank");
    QTest::addColumn<qint32>("total");
    // Each case starts from a credit of 1000 and 300 coins won.
    QTest::newRow("nothing outstanding") << Outstanding::nothing << 1000 << 300;
    // Awarded with a win of 120, three free spins of 20 played.
    QTest::newRow("series running") << Outstanding::seriesRunning << 1155 << 480;
    // Awarded with a win of 125, ten free spins of 20 played.
    QTest::newRow("series awaiting its collect") << Outstanding::seriesToCollect << 1300 << 625;
    // A spin won 200, gambled.
    QTest::newRow("gamble open") << Outstanding::gambleOpen << 1175 << 500;
    // Doubled to 400: 1175 - 200 + 400 = 1375, and a total of 700.
    QTest::newRow("gamble doubled") << Outstanding::gambleDoubled << 1375 << 700;
}

void TestMainWindow::exitCreditsCoinsNotYetInTheCredit()
{
    QFETCH(Outstanding, outstanding);
    QFETCH(qint32, bank);
    QFETCH(qint32, total);
    Rig rig;
    rig.storeRecord(QStringLiteral("bank"), QStringLiteral("1000"));
    rig.storeRecord(QStringLiteral("total"), QStringLiteral("300"));
    Vexo& vexo = rig.start();
    Machine& m = rig.machine();
    switch (outstanding) {
    case Outstanding::nothing: break;
    case Outstanding::seriesRunning: stageSeries(m, rig.rng, 120, 3, 20); break;
    case Outstanding::seriesToCollect: stageSeries(m, rig.rng, 125, 10, 20); break;
    case Outstanding::gambleOpen:
    case Outstanding::gambleDoubled:
        stagePaidSpin(m, rig.rng, 200);
        QVERIFY(m.enterGamble());
        if (outstanding == Outstanding::gambleDoubled) {
            QVERIFY(m.beginBet(2));
            m.bookBet(true);
            m.endBet();
        }
        break;
    }
    // Syncs are reset, so only the close's are counted.
    rig.store.syncs = 0;

    // Closing the window runs the exit.
    vexo.close();

    QCOMPARE(rig.store.syncs, 1);
    QCOMPARE(rig.store.values.value(QStringLiteral("player1/bank")), QString::number(bank));
    QCOMPARE(rig.store.values.value(QStringLiteral("player1/total")), QString::number(total));
}

void TestMainWindow::exitInsideASpinWaitsForItsEnd_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("exit asked for") << false;
    QTest::newRow("close box") << true;
}

void TestMainWindow::exitInsideASpinWaitsForItsEnd()
{
    QFETCH(bool, closeBox);
    const auto prepared = [](Rig& rig) -> Vexo& {
        // A credit of 25 is exactly one stake at 25 lines and a bet of 1. kSmallWinStops win 6, so
        // 6 is left.
        rig.storeRecord(QStringLiteral("bank"), QStringLiteral("25"));
        Vexo& vexo = rig.start();
        pushSpin(rig, kSmallWinStops);
        return vexo;
    };
    // The first bet face's press handler, run through rig.handle.
    const auto spin = [](Rig& rig) { rig.handle([&] { rig.linesAndBets().pplay_MouseDown(1); }); };

    int yields = 0;
    {
        Rig rig;
        prepared(rig);
        spin(rig);
        // The yields of an undisturbed spin: the places at which an exit request can arrive.
        yields = rig.yielder.count;
        QCOMPARE(rig.machine().record().bank, 6);
    }
    QVERIFY(yields > 0);

    // The request arrives in each yield of the spin in turn.
    for (int n = 1; n <= yields; ++n) {
        Rig rig;
        Vexo& vexo = prepared(rig);
        bool exitUnderTheSpin = false;
        // At yield n the exit is asked, either by the close box or by requestExit.
        rig.yielder.at(n, [&] {
            if (closeBox)
                vexo.close();
            else
                rig.handle([&] { vexo.requestExit(); });
        });
        // Records whether the exit ran at any yield; it must wait for the spin to end.
        rig.yielder.everyYield = [&] { exitUnderTheSpin |= rig.exitDone(); };

        spin(rig);

        QVERIFY2(!exitUnderTheSpin, qPrintable(QStringLiteral("yield %1").arg(n)));
        QVERIFY(rig.exitDone());
        QVERIFY(!rig.machine().spinRunning());
        QVERIFY(!vexo.isVisible());
        // The stored record holds the spin's result: bank 6, one game, total 6.
        QCOMPARE(rig.store.values.value(QStringLiteral("player1/bank")), QStringLiteral("6"));
        QCOMPARE(rig.store.values.value(QStringLiteral("player1/games")), QStringLiteral("1"));
        QCOMPARE(rig.store.values.value(QStringLiteral("player1/total")), QStringLiteral("6"));
        QCOMPARE(runningTimers(rig), QStringList{});
        QCOMPARE(rig.display.restores, 1);
    }
}

enum class OpenBox { autoplayNotice, deleteQuestion, linkError, cannotSave };
Q_DECLARE_METATYPE(OpenBox)

void TestMainWindow::terminationClosesAnOpenMessageBox_data()
{
    QTest::addColumn<OpenBox>("box");
    QTest::newRow("autoplay notice") << OpenBox::autoplayNotice;
    QTest::newRow("delete question") << OpenBox::deleteQuestion;
    QTest::newRow("link error") << OpenBox::linkError;
    QTest::newRow("settings that cannot be saved") << OpenBox::cannotSave;
}

// A request to end from the system or the session, while the player has a message box open: the box
// closes with the answer that changes nothing, and the game ends with its record saved.
void TestMainWindow::terminationClosesAnOpenMessageBox()
{
    QFETCH(OpenBox, box);
    Rig rig;
    rig.storeRecord(QStringLiteral("bank"), QStringLiteral("1000"));
    Vexo& vexo = rig.start();
    rig.messages.answer = Answer::yes; // what the player would have answered
    bool asked = false;
    // While the box is open, the session asks to end; the exit must not run inside the box.
    rig.messages.whileShown = [&] {
        asked = true;
        rig.app->terminate();
        QVERIFY(!rig.exitDone());
    };
    // A spin is scripted, so a spin started on the way out would draw from it.
    pushSpin(rig, kQuietStops);

    switch (box) {
    case OpenBox::autoplayNotice: click(rig.ui().autoplayon); break;
    case OpenBox::deleteQuestion:
        // Opens the options window and presses its delete button, which asks first.
        rig.handle([&] { rig.app->windowOpeners().btnoptions_MouseDown(); });
        rig.app->windowOpeners().options()->Btndeletedetails->click();
        break;
    case OpenBox::linkError:
        // The link fails, so the about window's link button reports an error.
        rig.link.succeeds = false;
        rig.handle([&] { rig.app->windowOpeners().about_Click(); });
        rig.app->windowOpeners().aboutWindow()->cmdtarvik->click();
        break;
    case OpenBox::cannotSave:
        // Saves fail, so the note's credit brings up the cannot-save box.
        rig.store.syncSucceeds = false;
        click(rig.ui().notes);
        break;
    }

    QVERIFY(asked);
    // The box was closed once, by dismissal.
    QCOMPARE(rig.messages.dismissals, 1);
    QVERIFY(rig.exitDone());
    QVERIFY(!vexo.isVisible());
    // No spin started on the way out, and the player was not deleted.
    QVERIFY(rig.rng.draws.empty());
    // With the note's 5000, the record holds 6000; the other boxes leave 1000.
    const qint32 bank = box == OpenBox::cannotSave ? 6000 : 1000;
    QCOMPARE(rig.store.values.value(QStringLiteral("player1/bank")), QString::number(bank));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
