#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vexo {

class CommandButton;
class EventEntry;
class LinkOpener;
class MessageBox;
class PictureBox;
class WindowHost;

// The About window: the program's icon and title, OK, and a button to the maker's web site.
// Closing it, by any way, gives the main window back.
class AboutVexo : public QWidget {
    Q_OBJECT
public:
    AboutVexo(WindowHost& host, EventEntry& entry, LinkOpener& link, MessageBox& messages);

    void Form_Load();
    void cmdok_Click();
    void cmdtarvik_Click();
    // Places frm at the top left of the screen, where the main window stands, while the main window
    // is in its normal state.
    void centreform(QWidget& frm);
    // The window's height with its frame, as the opener gives it.
    void setOuterHeight(int pixels);

    PictureBox* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QPushButton* cmdok = nullptr;
    QLabel* Label2 = nullptr;
    CommandButton* cmdtarvik = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_QueryUnload();

    WindowHost& m_host;
    EventEntry& m_entry;
    LinkOpener& m_link;
    MessageBox& m_messages;
};

} // namespace vexo
