#pragma once

// The small real backends of the ports: link, pause, yield and message boxes.

#include "common/ports.h"

#include <vector>

class QMessageBox;

namespace vexo {

class DesktopLinkOpener final : public LinkOpener {
public:
    bool open(const QString& link, int* lastError) override;
};

class ThreadSleeper final : public Sleeper {
public:
    void sleep(int ms) override;
    qint64 nowNs() override;
    void sleepUntilNs(qint64 deadline) override;
};

class EventYielder final : public Yielder {
public:
    void yield() override;
};

class QtMessageBox final : public MessageBox {
public:
    Answer show(const QString& text, MessageStyle messageStyle, const QString& title) override;
    void dismiss() override;

private:
    // The boxes open now, innermost last: a box's handler can open another.
    std::vector<QMessageBox*> m_open;
};

} // namespace vexo
