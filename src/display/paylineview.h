#pragma once

namespace vexo {

class Vexo;

// The payline view: the reels and the button bar are put away, and the pointer over a line marker
// draws that payline across the empty reel area until another marker is hovered or the view is left.
class PaylineView {
public:
    explicit PaylineView(Vexo& vexo);

    // The pointer over an enabled marker; markers are enabled only while the view is open.
    void lin_MouseMove(int Index);
    void viewpaylines_Click();
    void Btnreturn2game_Click();

private:
    bool seriesUnderWay() const;

    Vexo& m_v;
};

} // namespace vexo
