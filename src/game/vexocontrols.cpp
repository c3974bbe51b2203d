/*
 * Builds every control of the main window at fixed places given in twips and stores each in its
 * VexoControls group, with the caption and meter helpers that later code calls. The helpers in the
 * unnamed namespace turn a Place into a rectangle, make labels, picture boxes and buttons, and
 * hold the tables of reel, marker and face places. buildVexoControls starts decoding the symbol
 * pictures on worker threads before it builds anything. It then creates the reels, markers,
 * meters, button bar, banners, gamble panel, credit panel and menu in that order. Last, it starts
 * decoding the pictures of the controls still visible. firstFrameControlPictures lists, from the
 * same tables, the picture files the first frame shows.
 */
#include "vexocontrols.h"

#include "common/money.h"
#include "common/reelmodel.h"
#include "widgets/caption.h"
#include "widgets/picturefile.h"

#include <QFont>

namespace vexo {
namespace {

struct Place {
    // All four pass through look::place in rectOf, so they are never used as pixels directly.
    int left, top, width, height; // twips in the container
};

QRect rectOf(const Place& p)
{
    return look::place(p.left, p.top, p.width, p.height);
}

using look::kComic;
using look::kSans;
using look::kSerif;

// Bold is the default, and no call in this file passes false, so every game font here is bold.
QFont gameFont(const char* family, double points, bool bold = true)
{
    return look::font(family, points, bold);
}

// The place sets only the starting geometry: an auto-size label is resized to its text by each
// setCaption.
QLabel* label(QWidget* parent, const Place& place, const QFont& font, QColor colour, Qt::Alignment align,
              bool autoSize)
{
    auto* l = new Caption(parent);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, colour);
    l->setPalette(palette);
    // Vertical centring is always added to the caller's alignment; lblsuit and lblblackred replace
    // it with AlignTop after they are built.
    l->setAlignment(align | Qt::AlignVCenter);
    // Mouse presses on a caption stop here instead of reaching the parent control or the window.
    l->setAttribute(Qt::WA_NoMousePropagation);
    // The label paints no background, so the picture under it shows through.
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setGeometry(rectOf(place));
    // setCaption reads this dynamic property to decide whether to call adjustSize.
    l->setProperty("autoSize", autoSize);
    return l;
}

// Controls take their pictures by file: each is decoded when it is first drawn, and the pictures of the
// controls the first frame hides are not decoded at start-up.
QString pictureFile(const char* name)
{
    // For example "payline1" becomes ":/pictures/payline1.png".
    return QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name));
}

QSize pictureSize(const char* name)
{
    // The QString argument selects the file-path overload of vexo::pictureSize, not this one.
    return vexo::pictureSize(pictureFile(name));
}

// With no picture the box has no file, as with menupic, which is given only a ground colour.
PictureBox* box(QWidget* parent, const Place& place, const char* picture = nullptr)
{
    auto* b = new PictureBox(parent);
    b->setGeometry(rectOf(place));
    if (picture)
        b->setPictureFile(pictureFile(picture));
    return b;
}

// A banner shows its whole picture, even where its place on the window is smaller than the picture.
PictureBox* banner(QWidget* parent, const Place& place, const char* picture)
{
    PictureBox* b = box(parent, place, picture);
    // expandedTo keeps the larger value in each dimension, so a picture wider or taller than its
    // place enlarges the box to the right and downward, while a smaller picture keeps the place's
    // size; the top-left stays where the place puts it.
    b->resize(b->size().expandedTo(pictureSize(picture)));
    return b;
}

PictureBox* sizedToPicture(QWidget* parent, int left, int top, const char* picture)
{
    auto* b = new PictureBox(parent);
    // Only the top-left comes from twips; the size is the picture file's own, so the box matches
    // the picture exactly.
    b->setGeometry(QRect(QPoint(twips(left), twips(top)), pictureSize(picture)));
    b->setPictureFile(pictureFile(picture));
    return b;
}

// The symbols' pictures are taken by symbol id, 1 to the scatter's.
constexpr int kLastSymbol = static_cast<int>(Symbol::dancers);

// The id is cast to Symbol and named by symbolName, under the symbols folder.
QString symbolFile(int id)
{
    return QStringLiteral(":/pictures/symbols/%1.png")
        .arg(QLatin1String(symbolName(static_cast<Symbol>(id))));
}

PictureButton* faceButton(QWidget* parent, const Place& place, const char* picture, const char* tip)
{
    auto* b = new PictureButton(parent);
    b->setGeometry(rectOf(place));
    b->setPictureFile(pictureFile(picture));
    if (tip)
        b->setToolTip(QLatin1String(tip));
    return b;
}

// Picture and tip are both optional: the suit bets and the history boxes are built with no
// picture.
CommandButton* command(QWidget* parent, const Place& place, const char* picture, const char* tip = nullptr)
{
    auto* b = new CommandButton(parent);
    b->setGeometry(rectOf(place));
    if (picture)
        b->setPictureFile(pictureFile(picture));
    if (tip)
        b->setToolTip(QLatin1String(tip));
    return b;
}

// A button drawn whole by its picture, with the window showing around it.
CommandButton* pictureCommand(QWidget* parent, const Place& place, const char* picture)
{
    CommandButton* b = command(parent, place, picture);
    b->setPictureIsFace(true);
    return b;
}

// Reel k's window starts at kReelLefts[k - 1]; the steps between them are 2010, 2010, 2030 and
// 2030 twips.
constexpr int kReelLefts[kReels] = {990, 3000, 5010, 7040, 9070};
constexpr int kReelTop = 1025;
constexpr int kReelWidth = 1875;
constexpr int kReelHeight = 5625;

// Marker tops by line: the left column holds 1 to 13, the right column 14 to 26.
struct MarkerPlace {
    // line is the payline number and the index into ui.lin; the table lists markers top to bottom,
    // not by line.
    int line, left, top;
};
// Each column's tops are mostly 440 twips apart, from 980 down to 6260, with the left column at
// 130 twips and the right at 11150.
constexpr MarkerPlace kMarkerPlaces[kMarkers] = {
    {4, 130, 980},     {6, 130, 1420},    {2, 130, 1860},    {12, 130, 2300},   {8, 130, 2740},
    {10, 130, 3120},   {1, 130, 3620},    {11, 130, 4060},   {9, 130, 4500},    {13, 130, 4940},
    {3, 130, 5380},    {7, 130, 5820},    {5, 130, 6260},    {25, 11150, 980},  {14, 11150, 1420},
    {18, 11150, 1860}, {15, 11150, 2300}, {22, 11150, 2740}, {21, 11150, 3180}, {26, 11150, 3620},
    {20, 11150, 4060}, {23, 11150, 4500}, {17, 11150, 4940}, {16, 11150, 5380}, {19, 11150, 5820},
    {24, 11150, 6260},
};

struct FaceEntry {
    Place place;
    const char* picture;
    const char* tip;
};

// kLineFaces[k - 1] becomes payline[k], and kBetFaces[k - 1] becomes pplay[k].
constexpr FaceEntry kLineFaces[kLineButtons] = {
    {{620, 180, 915, 615}, "payline1", "Play 1 line"},
    {{1575, 180, 900, 630}, "payline2", "play 5 lines"},
    {{2520, 180, 885, 615}, "payline3", "play 10 lines"},
    {{3490, 180, 840, 630}, "payline4", "play 15 lines"},
    {{4455, 180, 840, 630}, "payline5", "play ALL lines"},
};

// The other buttons of the bar the first frame shows, and the exit.
constexpr FaceEntry kAutoplayOnFace{{5380, 180, 840, 630}, "autoplayon", "Turn autoplay ON"};
constexpr FaceEntry kAutoplayOffFace{{6345, 180, 855, 615}, "autoplayoff", "Turn autoplay OFF"};
constexpr FaceEntry kOptionsFace{{7320, 180, 1140, 615}, "btnoptions", "Access game OPTIONS"};
constexpr FaceEntry kDoubleFace{{8640, 180, 1590, 1455}, "doublebutton", "Gamble your win"};
constexpr FaceEntry kCoinsFace{{6360, 810, 960, 690}, "coinsin", "Insert COINS"};
constexpr FaceEntry kNotesFace{{7380, 810, 1155, 660}, "notes", "Insert NOTES"};
// The exit face sits in the window's top-left corner, outside the button bar.
constexpr FaceEntry kExitFace{{0, 0, 900, 945}, "image2", "EXIT GAME"};
// The other pictures the first frame shows.
constexpr const char* kLastBetPicture = "lablastbet";
constexpr const char* kButtonBarPicture = "buttonbar";
constexpr const char* kMenuBadgePicture = "btnopenmenu";

PictureButton* faceButton(QWidget* parent, const FaceEntry& face)
{
    return faceButton(parent, face.place, face.picture, face.tip);
}

constexpr FaceEntry kBetFaces[kBetButtons] = {
    {{465, 810, 945, 660}, "pplay1", "Bet 1 coin per line"},
    {{1460, 810, 930, 660}, "pplay2", "Bet 2 coins per line"},
    {{2440, 810, 900, 660}, "pplay3", "Bet 3 coins per line"},
    {{3430, 810, 870, 660}, "pplay4", "Bet 5 coins per line"},
    {{4440, 810, 840, 660}, "pplay5", "Bet 10 coins per line"},
    {{5400, 810, 855, 660}, "pplay6", "Bet 20 coins per line"},
};

const QString kNoMoney =
    QStringLiteral("Not enough credit for this bet !, reduce your bet or click the \"Coins  or "
                   "Notes Button \" for more credit.");

} // namespace

// A label built without the autoSize property, such as pannomoney, reads it as false and keeps its
// size.
void setCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    if (label->property("autoSize").toBool())
        label->adjustSize();
}

// The same bank is shown twice: in coins on PANELBANK and in dollars on Lblcredit.
void TopDisplay::showCredit(qint32 bank)
{
    setCaption(PANELBANK, coinText(bank));
    setCaption(Lblcredit, dollartext(bank));
}

void TopDisplay::showWin(qint32 amount)
{
    setCaption(LABWIN, coinText(amount));
    setCaption(lblwin, dollartext(amount));
}

void Banners::showSpinsLeft(int left)
{
    setCaption(spinsleft, QString::number(left));
}

// Order: symbols 1 to kLastSymbol, the last-bet and bar pictures, the line and bet faces, the
// other faces, then the menu badge. Pictures of controls built hidden, like labthiswin or
// halfcoin, are not listed.
QStringList firstFrameControlPictures()
{
    QStringList files;
    for (int id = 1; id <= kLastSymbol; ++id)
        files.append(symbolFile(id));
    for (const char* picture : {kLastBetPicture, kButtonBarPicture})
        files.append(pictureFile(picture));
    for (const FaceEntry& face : kLineFaces)
        files.append(pictureFile(face.picture));
    for (const FaceEntry& face : kBetFaces)
        files.append(pictureFile(face.picture));
    for (const FaceEntry& face :
         {kAutoplayOnFace, kAutoplayOffFace, kOptionsFace, kDoubleFace, kCoinsFace, kNotesFace, kExitFace})
        files.append(pictureFile(face.picture));
    files.append(pictureFile(kMenuBadgePicture));
    return files;
}

void buildVexoControls(QWidget* window, VexoControls& ui)
{
    // By symbol id; decoded on worker threads while the rest of the window is built.
    auto symbols = std::make_shared<std::vector<LazyPicture>>(kLastSymbol + 1);
    // Index 0 stays empty so that symbol ids index the vector directly; the shared pointer lets
    // ReelWindows keep the pictures after this function returns.
    for (int id = 1; id <= kLastSymbol; ++id)
        (*symbols)[id].decodeInBackground(symbolFile(id));
    const QColor yellow(255, 255, 0);

    // Reel windows with their strips and highlight boxes. Each cell shows the symbol the reel model puts
    // there: the reels never show anything but what is paid.
    std::vector<ReelWindows::Reel> reels;
    // Each reel's strip is read cell by cell from the reel model and turned into symbol ids for
    // ReelWindows.
    for (int reel = 1; reel <= kReels; ++reel) {
        QVector<int> cells;
        for (int cell = 1; cell <= kPictureStripCells; ++cell)
            cells.append(symbolId(pictureStripCell(reel, cell)));
        reels.push_back({rectOf({kReelLefts[reel - 1], kReelTop, kReelWidth, kReelHeight}), cells,
                         reel == 2 ? twips(-60) : 0});
    }
    // Cell size is converted from twips once here; the reel rectangles were already converted by
    // rectOf.
    ui.reels = new ReelWindows(window, symbols, twips(kCellTwips), reels);
    for (int reel = 1; reel <= kReels; ++reel)
        for (int r = 1; r <= kRows; ++r) {
            // cellOf maps a reel and a row to the flasher index that the highlight box is stored
            // under.
            const int cell = cellOf(reel, static_cast<Row>(r));
            // Row r starts (r - 1) cells down its reel: row 1 at 0 and row 2 one cell lower,
            // always one cell wide and high.
            const QRect place = rectOf({0, (r - 1) * kCellTwips, kCellTwips, kCellTwips});
            // Moving the box by the reel window's top-left gives its place in the frame
            // reelWindow() uses, not relative to its own reel.
            ui.flasher[cell] =
                ui.reels->addCellPicture(place.translated(ui.reels->reelWindow(reel).topLeft()));
        }

    // Every marker is 780 by 405 twips and is stored under its line number, so ui.lin[0] stays
    // null.
    for (const MarkerPlace& m : kMarkerPlaces) {
        auto* marker = new LineMarker(window);
        marker->setGeometry(rectOf({m.left, m.top, 780, 405}));
        ui.lin[m.line] = marker;
    }
    ui.lin[20]->setEnabled(false);

    // Top display.
    ui.Lblcredit =
        label(window, {3000, 150, 1095, 240}, gameFont(kSans, 9.75), Qt::white, Qt::AlignLeft, false);
    // PANELBANK and lbllast are the only top-display labels that resize to their text.
    ui.PANELBANK =
        label(window, {1600, 420, 2400, 420}, gameFont(kComic, 14.25), yellow, Qt::AlignLeft, true);
    ui.lblwin = label(window, {6400, 150, 855, 255}, gameFont(kSans, 9.75), Qt::white, Qt::AlignLeft, false);
    ui.LABWIN =
        label(window, {4950, 420, 3450, 420}, gameFont(kComic, 14.25), yellow, Qt::AlignHCenter, false);
    setCaption(ui.LABWIN, QStringLiteral(" "));
    // LABLASTBET and LABTHISWIN share one place; only the last-bet picture shows at load.
    ui.LABLASTBET = sizedToPicture(window, 8880, 160, kLastBetPicture);
    ui.LABTHISWIN = sizedToPicture(window, 8880, 160, "labthiswin");
    ui.LABTHISWIN->hide();
    ui.lbllast = label(window, {9100, 480, 1500, 360}, gameFont(kSans, 13.5), yellow, Qt::AlignLeft, true);
    // Lblcurrentwin shares the row of lbllast, under the same picture place.
    ui.Lblcurrentwin =
        label(window, {8700, 480, 2100, 360}, gameFont(kSans, 13.5), yellow, Qt::AlignHCenter, false);
    setCaption(ui.Lblcurrentwin, QStringLiteral(" "));

    // Button bar.
    ui.panfreespin = sizedToPicture(window, 0, 6960, kButtonBarPicture);
    ui.panfreespin->setToolTip(QStringLiteral("For ease  use SPACE BAR to spin reels"));
    // The line and bet faces are children of the bar, so their places count from the bar's
    // top-left, not the window's.
    for (int k = 1; k <= kLineButtons; ++k) {
        const FaceEntry& e = kLineFaces[k - 1];
        ui.payline[k] = faceButton(ui.panfreespin, e);
    }
    for (int k = 1; k <= kBetButtons; ++k) {
        const FaceEntry& e = kBetFaces[k - 1];
        ui.pplay[k] = faceButton(ui.panfreespin, e);
        // Every hidden bet button starts enabled, matching the enabled bet faces.
        ui.play[k] = true;
    }
    ui.autoplayon = faceButton(ui.panfreespin, kAutoplayOnFace);
    ui.autoplayoff = faceButton(ui.panfreespin, kAutoplayOffFace);
    ui.btnoptions = faceButton(ui.panfreespin, kOptionsFace);
    ui.doublebutton = faceButton(ui.panfreespin, kDoubleFace);
    // The gamble button exists from the start but stays disabled.
    ui.doublebutton->setEnabled(false);
    ui.coinsin = faceButton(ui.panfreespin, kCoinsFace);
    ui.notes = faceButton(ui.panfreespin, kNotesFace);
    ui.halfcoin1 = box(ui.panfreespin, {10605, 550, 615, 735}, "halfcoin");
    ui.halfcoin1->hide();
    ui.dollar1 = box(ui.panfreespin, {10680, 0, 1095, 735}, "dollar");
    ui.dollar1->hide();

    // takewin is a child of the window rather than the bar, so its place counts from the window.
    ui.takewin = pictureCommand(window, {9942, 7440, 1575, 735}, "takewin");
    ui.takewin->hide();

    // Banners.
    ui.ctlfrees1 = banner(window, {1600, 7400, 7095, 975}, "ctlfrees");
    ui.ctlfrees1->hide();
    ui.ctrlfreesleft1 = banner(window, {360, 7400, 8535, 1200}, "ctrlfreesleft");
    ui.ctrlfreesleft1->hide();
    ui.spinsleft =
        label(window, {9000, 7785, 1500, 600}, gameFont(kSans, 27.75), yellow, Qt::AlignHCenter, false);
    ui.spinsleft->hide();
    ui.spinswell = sizedToPicture(window, 8910, 7590, "spinswell");
    // One digit or two, the number stands in the middle of its well.
    ui.spinsleft->setGeometry(ui.spinswell->geometry());
    // Stacking the well under the number keeps the digits drawn on top of it.
    ui.spinswell->stackUnder(ui.spinsleft);
    ui.spinswell->setAttribute(Qt::WA_TransparentForMouseEvents); // as the background it was part of
    ui.spinswell->showWith(ui.spinsleft);
    ui.freespinscompleted1 = banner(window, {500, 7400, 8655, 1095}, "freespinscompleted");
    ui.freespinscompleted1->hide();
    // Over the banners: a finished series' banner stays up in the payline view.
    ui.Btnreturn2game = pictureCommand(window, {1200, 7250, 9060, 1260}, "btnreturn2game");
    ui.Btnreturn2game->hide();

    // Gamble panel.
    ui.pandouble = sizedToPicture(window, 3840, 1000, "pandouble");
    ui.pandouble->setGround(QColor(0, 0, 192));
    ui.pandouble->hide();
    // Everything below is a child of the gamble panel, placed from its top-left and hidden with
    // it.
    QWidget* panel = ui.pandouble;
    const QColor blue(0, 0, 255);
    ui.risklab = label(panel, {480, 45, 2895, 540}, gameFont(kSerif, 18), blue, Qt::AlignHCenter, false);
    ui.lblsuit = label(panel, {240, 525, 2610, 405}, gameFont(kSerif, 9.75), Qt::black, Qt::AlignLeft, false);
    ui.lblsuit->hide();
    ui.lblblackred =
        label(panel, {240, 750, 2055, 255}, gameFont(kSerif, 9.75), Qt::black, Qt::AlignLeft, false);
    // The two lines stand one under the other; centred in their unequal boxes they would touch.
    ui.lblsuit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.lblblackred->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui.piccardholder = box(panel, {1080, 1080, 1560, 2355}, "piccardholder");
    ui.piccardholder->setStretch(true);
    // The suit buttons flank the card holder, which spans 1080 to 2640 across: the left column
    // covers 240 to 1050 and the right 2680 to 3490, in rows at 1080 and 2640.
    constexpr Place kSuitPlaces[4] = {
        {240, 1080, 810, 810}, {2680, 1080, 810, 810}, {240, 2640, 810, 810}, {2680, 2640, 810, 810}};
    constexpr const char* kSuitTips[4] = {"Bet on Hearts", "Bet on Clubs", "Bet on Diamonds",
                                          "Bet on Spades"};
    // suitbet[1] to [4] are Hearts, Clubs, Diamonds and Spades; they get tips but no picture.
    for (int k = 1; k <= 4; ++k)
        ui.suitbet[k] = command(panel, kSuitPlaces[k - 1], nullptr, kSuitTips[k - 1]);
    ui.betred = command(panel, {60, 3480, 1020, 450}, "betred", "Bet on Red");
    ui.cancelbet = command(panel, {1100, 3480, 1560, 450}, "cancelbet", "Chicken out and take win");
    ui.betblack = command(panel, {2680, 3480, 1020, 450}, "betblack", "Bet on Black");
    for (int k = 1; k <= 5; ++k) {
        // Box k starts at 360 + (k - 1) * 600 twips, so 360, 960 to 2760, each 495 wide with 105
        // between.
        ui.historypic[k] = command(panel, {360 + (k - 1) * 600, 3960, 495, 495}, nullptr);
        ui.historypic[k]->hide();
    }
    ui.Lblpasthistory =
        label(panel, {600, 4440, 2535, 300}, gameFont(kSerif, 15.75), yellow, Qt::AlignHCenter, false);
    setCaption(ui.Lblpasthistory, QStringLiteral("past history"));
    // The win and lose pictures share one row 15 twips apart, and both start hidden.
    ui.gamblewin = box(panel, {705, 5000, 2250, 450}, "gamblewin");
    ui.gamblewin->hide();
    ui.gamblelose = box(panel, {720, 5000, 2250, 450}, "gamblelose");
    ui.gamblelose->hide();

    // The not-enough-credit panel.
    ui.pannomoney = new QLabel(kNoMoney, window);
    // A plain QLabel, not a Caption: it fills its own grey background and has no autoSize
    // property.
    ui.pannomoney->setGeometry(rectOf({1440, 2880, 9405, 2220}));
    ui.pannomoney->setFont(gameFont(kComic, 20.25));
    ui.pannomoney->setWordWrap(true);
    ui.pannomoney->setAlignment(Qt::AlignCenter);
    ui.pannomoney->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ui.pannomoney->setLineWidth(3);
    ui.pannomoney->setAutoFillBackground(true);
    ui.pannomoney->setAttribute(Qt::WA_NoMousePropagation);
    QPalette panelPalette = ui.pannomoney->palette();
    panelPalette.setColor(QPalette::Window, QColor(192, 192, 192));
    panelPalette.setColor(QPalette::WindowText, Qt::black);
    ui.pannomoney->setPalette(panelPalette);
    ui.pannomoney->hide();

    // Menu and exit.
    ui.menupic = box(window, {10080, 960, 1815, 2655});
    ui.menupic->setGround(QColor(64, 64, 64));
    ui.menupic->hide();
    // The four menu items are 600 twips apart inside menupic: tops 120, 720, 1320 and 1920, each
    // 510 high, the last ending at 2430 of the 2655.
    ui.about = pictureCommand(ui.menupic, {120, 120, 1560, 510}, "menu_about");
    ui.mnuviewpaytable = pictureCommand(ui.menupic, {120, 720, 1560, 510}, "menu_paytable");
    ui.viewpaylines = pictureCommand(ui.menupic, {120, 1320, 1560, 510}, "menu_viewpaylines");
    ui.xit = pictureCommand(ui.menupic, {120, 1920, 1560, 510}, "menu_exit");
    // The menu badge is a picture box, not a button; mouse tracking gives it move events even with
    // no button held.
    ui.btnopenmenu = box(window, {11050, 0, 930, 990}, kMenuBadgePicture);
    ui.btnopenmenu->setStretch(true);
    ui.btnopenmenu->setMouseTracking(true);
    ui.Image2 = faceButton(window, kExitFace);

    // The pictures the first frame shows are decoded on workers while the window is set up and shown.
    for (PictureBox* picture : window->findChildren<PictureBox*>())
        if (picture->isVisibleTo(window))
            picture->decodeInBackground();
}

} // namespace vexo
