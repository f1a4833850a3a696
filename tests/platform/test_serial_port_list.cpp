/*
 * Exercises the list of serial ports together with the links that are published in a bench
 * directory. A real pseudo-terminal is published, listed and withdrawn again, and names that would
 * lead out of the directory are refused. Each test works in its own temporary directory.
 */
#include "platform/SerialPortList.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

namespace {

TEST(SerialPortList, ListsPublishedPseudoTerminalsAfterSystemPorts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString benchDir = dir.filePath(QStringLiteral("ports"));
    int master = -1, slave = -1;
    char name[128] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);

    // The host's own ports differ from machine to machine, so later lists are compared with this
    // one and not with fixed names.
    const QStringList before = availableSerialPortNames(benchDir);
    const QString link = publishBenchSerialPort(QStringLiteral("hand0"), QString::fromLocal8Bit(name), benchDir);
    ASSERT_FALSE(link.isEmpty());
    EXPECT_EQ(availableSerialPortNames(benchDir), before + QStringList{link});

    // A stale link (its pseudo-terminal gone) is not offered.
    const QString stale = publishBenchSerialPort(QStringLiteral("gone"), dir.filePath(QStringLiteral("nothing")), benchDir);
    ASSERT_FALSE(stale.isEmpty());
    EXPECT_FALSE(availableSerialPortNames(benchDir).contains(stale));

    withdrawBenchSerialPort(QStringLiteral("hand0"), benchDir);
    EXPECT_EQ(availableSerialPortNames(benchDir), before);
    ::close(master);
    ::close(slave);
}

TEST(SerialPortList, RefusesNamesThatLeaveTheDirectory)
{
    QTemporaryDir dir;
    // The target /dev/null exists, so an empty result comes from the name alone.
    for (const char *bad : {"", "../x", "a/b", ".hidden"})
        EXPECT_TRUE(publishBenchSerialPort(QString::fromLatin1(bad), QStringLiteral("/dev/null"), dir.path()).isEmpty()) << bad;
    withdrawBenchSerialPort(QStringLiteral("../x"), dir.path()); // no effect outside
}

} // namespace
