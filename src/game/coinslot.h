#pragma once

namespace vexo {

class Vexo;

// The coins button (350 coins in a three-second animation) and the notes button (5000 at once).
class CoinSlot {
public:
    explicit CoinSlot(Vexo& vexo);

    void coinsin_MouseDown();
    void coinsin_MouseUp();
    void notes_MouseDown();
    void notes_MouseUp();
    void tmrcoins_Timer();

private:
    // Credits coins inserted; refused whole when the credit or the inserted total would overflow.
    bool insert(int coins);

    Vexo& m_v;
    short m_coinframe = 0;
    short m_cointicks = 0;
};

} // namespace vexo
