#pragma once

namespace vexo {

class Vexo;

// The win meter counts a paid win up in growing steps; in a series it shows the totals at once and
// hands over to the free-spin run.
class WinCounter {
public:
    explicit WinCounter(Vexo& vexo);

    void Timerwincounter_Timer();

private:
    Vexo& m_v;
};

} // namespace vexo
