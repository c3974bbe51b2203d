#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace vexo {

// Runs a call once a window has been painted whole for the first time: its children paint within the
// same pass as the window, and the call waits until the pass has ended.
class FirstPaint : public QObject {
    Q_OBJECT
public:
    static void then(QWidget* window, std::function<void()> done);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstPaint(QWidget* window, std::function<void()> done);

    std::function<void()> m_done;
};

} // namespace vexo
