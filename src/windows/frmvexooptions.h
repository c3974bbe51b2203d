#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace vexo {

class CommandButton;
class DisplayMode;
class EventEntry;
class Machine;
class SettingsStore;
class WindowHost;
enum class StatsColumn;

// The options window: the six player slots with the current player's name and statistics, the
// clearing of a player, and the payout, reel speed, sound, count-up and screen-size options. It keeps
// nothing of its own: it works on the player record that the main window plays with, and every way of
// closing it saves that record and gives the main window back.
class FrmVexoOptions : public QWidget {
    Q_OBJECT
public:
    FrmVexoOptions(WindowHost& host, EventEntry& entry, Machine& machine, SettingsStore& store,
                   DisplayMode& display);

    // The opening: shows the window, saves the record, lists the slots and shows the current one.
    void Form_Load();

    // Player slots.
    // Makes slot Index the current player's; false when the slot cannot change now.
    bool machine_Click(int Index);
    void player1_KeyPress(int& KeyAscii);
    void Btndeletedetails_Click();

    void btnokplayer_Click();

    // Option settings.
    void Amtpayout_Click(int Index);
    void setspeed_Click(int Index);
    void sounds_Click(int Index);
    void wincounter_Click(int Index);
    void cmdlargescreen_Click();
    void cmdorigonal_Click();

    // Closed by any way; the close procedure has run.
    bool closed() const { return m_closed; }
    // One of its handlers is on the stack (a slot switch waits in its yield, say): it must not be
    // destroyed yet.
    bool busy() const { return m_busy > 0; }

    QGroupBox* Framemain = nullptr;
    QLabel* lblplayername = nullptr;
    QLineEdit* player1 = nullptr;
    QLabel* lblcurrentplayer = nullptr;
    std::array<QRadioButton*, 7> machine{}; // 1..6
    QLabel* lblgames = nullptr;
    QLabel* lblwager = nullptr;
    QLabel* lbltotalwon = nullptr;
    QLabel* lblwinlose = nullptr;
    QLabel* lblreturned = nullptr;
    QLabel* lblinvested = nullptr;
    QLabel* lblfreespins = nullptr;
    CommandButton* Btndeletedetails = nullptr;
    CommandButton* btnokplayer = nullptr;

    QGroupBox* Framecounter = nullptr;
    std::array<QRadioButton*, 3> wincounter{}; // 1..2
    QGroupBox* soundonof = nullptr;
    std::array<QRadioButton*, 3> sounds{}; // 1..2
    QGroupBox* Framespeed = nullptr;
    std::array<QRadioButton*, 5> setspeed{}; // 0..4
    QLabel* fastslow = nullptr;
    QLabel* speedlab = nullptr;
    QGroupBox* payout = nullptr;
    std::array<QRadioButton*, 3> Amtpayout{}; // 0..2
    QGroupBox* Frame1 = nullptr;
    CommandButton* cmdorigonal = nullptr;
    CommandButton* cmdlargescreen = nullptr;
    QPlainTextEdit* Text1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class BusyScope;

    void buildControls();
    void connectControls();
    void Form_QueryUnload();
    void slotClicked(int Index);
    int slotNumber() const;
    void recordSave();
    void showStatistics(StatsColumn column);
    void showWinCounter();
    void showPayout();
    void showSpeed();
    void showSound();
    void refuseName(const QString& message);

    WindowHost& m_host;
    EventEntry& m_entry;
    Machine& m_machine;
    SettingsStore& m_store;
    DisplayMode& m_display;
    QButtonGroup* m_machineGroup = nullptr;
    QButtonGroup* m_counterGroup = nullptr;
    QButtonGroup* m_soundGroup = nullptr;
    QButtonGroup* m_speedGroup = nullptr;
    QButtonGroup* m_payoutGroup = nullptr;
    bool m_closed = false;
    int m_busy = 0;
};

} // namespace vexo
