#pragma once

#include <QWidget>

namespace vexo {

class CommandButton;
class EventEntry;
class WindowHost;

// The pay-table window: one picture of the pay table and a CLOSE button. Closing it, by either way,
// gives the main window back.
class VexoPays : public QWidget {
    Q_OBJECT
public:
    VexoPays(WindowHost& host, EventEntry& entry);

    void btnunloadpays_Click();
    // Places frm at the top left of the screen, where the main window stands, while frm is in its
    // normal state.
    void CenterForm(QWidget& frm);

    CommandButton* btnunloadpays = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_QueryUnload();

    WindowHost& m_host;
    EventEntry& m_entry;
    QPixmap m_picture;
};

} // namespace vexo
