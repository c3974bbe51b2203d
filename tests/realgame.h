#pragma once

// The game itself, started as a player starts it, on a settings folder of the test's: headless, silent,
// and watched from outside, through what it prints, the files it leaves and the locks the system lists.

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vexo::test {

// The process that holds a lock on the file, as the system lists it; 0 for none. Looking takes no lock,
// which a game starting just then would take for another game's.
inline qint64 holderOf(const QString& lockFile)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(lockFile).constData(), &st) != 0)
        return 0;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    // "1: FLOCK  ADVISORY  WRITE 4242 08:01:123456 0 EOF": the holder's id, then the file's device and node.
    const QByteArray file = QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(quint64(st.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5] == file)
            return fields[4].toLongLong();
    }
    return 0;
}

class RealGame {
public:
    // A game on the records of configFolder/zivirudu/zivirudu.ini.
    explicit RealGame(const QString& configFolder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        // The moments of its start, which it marks when asked.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vavur_vexo.start.debug=true"));
        m_process.setProcessEnvironment(env);
        m_process.setProgram(QStringLiteral(VEXO_GAME));
    }
    ~RealGame()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(-1);
        }
    }

    // As started where there is no display to show it on.
    void withoutADisplay()
    {
        QProcessEnvironment env = m_process.processEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        m_process.setProcessEnvironment(env);
    }

    bool start()
    {
        m_process.start();
        return m_process.waitForStarted(-1);
    }
    qint64 id() const { return m_process.processId(); }

    // Waits, for as long as a loaded machine may need, until the game prints a line with the text;
    // false when it ends first.
    bool waitForLine(const QByteArray& text)
    {
        const QDeadlineTimer deadline(60000);
        while (!m_printed.contains(text)) {
            if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
                return false;
            m_process.waitForReadyRead(100);
            m_printed += m_process.readAllStandardError() + m_process.readAllStandardOutput();
        }
        return true;
    }
    // Waits until the system lists the game as the holder of the lock.
    bool waitUntilItHolds(const QString& lockFile)
    {
        const QDeadlineTimer deadline(60000);
        while (holderOf(lockFile) != id()) {
            if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
                return false;
            QTest::qWait(20);
        }
        return true;
    }
    const QByteArray& printed()
    {
        m_printed += m_process.readAllStandardError() + m_process.readAllStandardOutput();
        return m_printed;
    }

    // How the game ended, once it has ended, for as long as a loaded machine may need: "status n", or
    // "signal n" where a signal ended it; "running" where it did not end.
    QString waitForTheEnd()
    {
        if (!m_process.waitForFinished(60000) && m_process.state() != QProcess::NotRunning)
            return QStringLiteral("running");
        return (m_process.exitStatus() == QProcess::NormalExit ? QStringLiteral("status %1")
                                                               : QStringLiteral("signal %1"))
            .arg(m_process.exitCode());
    }
    // A request to end, as the system or the session sends one, and how the game ended then.
    QString endWhenAsked()
    {
        ::kill(static_cast<pid_t>(id()), SIGTERM);
        return waitForTheEnd();
    }
    // The game ends itself, in good order, when asked.
    bool endsWhenAsked() { return endWhenAsked() == QLatin1String("status 0"); }
    void kill()
    {
        ::kill(static_cast<pid_t>(id()), SIGKILL);
        m_process.waitForFinished(-1);
    }

private:
    QProcess m_process;
    QByteArray m_printed;
};

} // namespace vexo::test
