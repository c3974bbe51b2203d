#pragma once

// Permissions stop no write of root's. Running as root, a row whose outcome rests on them runs again in a
// child of the test program that has become the user nobody, and the child's outcome is the row's.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace vexo::test {

inline void runRowAsNobody()
{
    const char* const child = "VEXO_TEST_AS_NOBODY";
    QVERIFY2(!qEnvironmentVariableIsSet(child), "the child is root still");
    const passwd* nobody = ::getpwnam("nobody");
    QVERIFY2(nobody, "running as root, and there is no user nobody to run this row as");
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;

    // The child's home and temporary folder, and the runtime folder Qt wants to be its alone.
    QTemporaryDir home;
    QVERIFY(home.isValid() && QDir(home.path()).mkdir(QStringLiteral("runtime")));
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    for (const QString& folder : {home.path(), runtime})
        QVERIFY(::chown(QFile::encodeName(folder).constData(), uid, gid) == 0);
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("TMPDIR"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QLatin1String(child), QStringLiteral("1"));
    // The sanitizers' suppressions may lie where nobody may not go: the child reads copies.
    for (const QString name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (!env.contains(name))
            continue;
        QStringList options = env.value(name).split(':');
        for (QString& option : options) {
            const QString key = QStringLiteral("suppressions=");
            if (!option.startsWith(key))
                continue;
            const QString copy = home.filePath(name + QStringLiteral(".supp"));
            QVERIFY2(QFile::copy(option.mid(key.size()), copy), qPrintable(option));
            QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            option = key + copy;
        }
        env.insert(name, options.join(':'));
    }

    QProcess row;
    row.setProcessEnvironment(env);
    row.setWorkingDirectory(home.path());
    row.setProcessChannelMode(QProcess::MergedChannels);
    row.setChildProcessModifier([uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
            static const char message[] = "could not become the user nobody\n";
            [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
            ::_exit(125);
        }
    });
    const QByteArray function = QTest::currentTestFunction();
    const QByteArray tag = QTest::currentDataTag();
    // The program itself, which nobody can start even where it cannot reach the folder it lies in.
    row.start(QStringLiteral("/proc/self/exe"), {QString::fromLatin1(function + ':' + tag)});
    QVERIFY2(row.waitForFinished(-1), qPrintable(row.errorString()));
    const QByteArray output = row.readAll();
    bool passed = false;
    for (const QByteArray& line : output.split('\n'))
        passed |= line.startsWith("PASS   : ") && line.endsWith("::" + function + '(' + tag + ')');
    QVERIFY2(row.exitStatus() == QProcess::NormalExit && row.exitCode() == 0 && passed,
             qPrintable(QStringLiteral("the row as the user nobody:\n") + QString::fromLocal8Bit(output)));
}

} // namespace vexo::test
