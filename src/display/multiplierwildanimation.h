#pragma once

#include "game/evententry.h"
#include "game/spinwatcher.h"

#include <QtGlobal>

namespace vexo {

class GameTimer;
class ImageList;
class Machine;
struct ReelArea;

// After a winning free spin the wilds in view turn with the sign of the multiplier in force over them,
// until the next spin or the exit stops them.
class MultiplierWildAnimation final : public SpinWatcher {
public:
    // The parts of the main window it works on.
    struct Parts {
        const Machine& machine;
        ReelArea& reels;
        const ImageList& wilds;
        const SpinResult& shown;
        GameTimer& timerwild;
        EventEntry& entry;
    };
    explicit MultiplierWildAnimation(const Parts& parts);

    void timerwild_Timer();

    void paidSpinPressed() override;
    void reelsReset() override;
    void resultShown(const SpinResult& result) override;

private:
    void drawBox(int cell);

    Parts m_p;
    EntryConnections m_connections;

    qint16 m_wildbase = 0;    // the last of the four signs of the factor in force
    qint16 m_wildstep = 0;    // the picture of the turning wild beneath the sign
    qint16 m_wildpicture = 0; // the sign
};

} // namespace vexo
