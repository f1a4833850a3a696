#include "HandCommuSettings.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QVariantList remoteOf(const HandCommuSettings &s)
{
    return {s.udpMode(), s.remoteTarget(), s.remoteTargetIp(), s.remoteLocalIp(), s.remoteTargetPort(),
            s.remoteLocalPort()};
}

const QVariantMap kFarRow{{"key", "far"}, {"value", "far"}, {"ip", "127.0.0.5"}, {"localip", "127.0.0.1"},
                          {"targetPort", 7001}, {"localPort", 7002}};
const QVariantList kFarRemote{true, "far", "127.0.0.5", "127.0.0.1", 7001, 7002};
const QVariantList kLocal{false, "", "", "", 0, 0};

} // namespace

// A row of the remote-target list, however QML hands it over, chooses the agent; no row or the
// empty first row clears every remote field, so nothing stale reaches a later connect.
TEST(HandCommuSettings, RemoteRowChoosesOrClearsTheTarget)
{
    QObject listRow;
    for (auto it = kFarRow.cbegin(); it != kFarRow.cend(); ++it)
        listRow.setProperty(it.key().toLatin1(), it.value());
    QJSEngine engine;
    QJSValue jsRow = engine.toScriptValue(kFarRow);

    struct Case {
        const char *name;
        QVariant row;
        QVariantList remote;
    } cases[] = {
        {"map", kFarRow, kFarRemote},
        {"list row object", QVariant::fromValue(&listRow), kFarRemote},
        {"script object", QVariant::fromValue(jsRow), kFarRemote},
        {"none", QVariant(), kLocal},
        {"null", QVariant::fromValue(nullptr), kLocal},
        {"empty first row", QVariantMap{{"value", ""}, {"ip", "127.0.0.9"}, {"targetPort", 5}}, kLocal},
    };
    for (const Case &c : cases) {
        HandCommuSettings s;
        s.setRemoteRow(kFarRow);
        s.setRemoteRow(c.row);
        EXPECT_EQ(remoteOf(s), c.remote) << c.name;
    }
}

// A record from a file may lack remote fields or hold them as text; the hand reads them as the
// record means them and its remote mode follows the target's name.
TEST(HandCommuSettings, RecordRemoteFieldsAreRead)
{
    HandCommuSettings s;
    s.readRemoteFields(QVariantMap{{"remote_target", "far"}, {"remote_target_ip", "127.0.0.5"},
                                   {"remote_local_ip", "127.0.0.1"}, {"remote_target_port", "7001"},
                                   {"remote_local_port", 7002}});
    EXPECT_EQ(remoteOf(s), kFarRemote);

    QObject sparse; // a record of an older file: no remote fields at all
    sparse.setProperty("remote_target_port", QVariant::fromValue(nullptr));
    s.readRemoteFields(QVariant::fromValue(&sparse));
    EXPECT_EQ(remoteOf(s), kLocal);
}

// What the menu writes back into the record is what it connects with, field by field, and a copy
// (menu into dialog, dialog into menu) carries all of it.
TEST(HandCommuSettings, RecordFieldsAndCopiesCarryEverySetting)
{
    HandCommuSettings dialogChoice;
    dialogChoice.setCommuPara("/dev/ttyUSB3", "57600", 7, 2, true);
    dialogChoice.setRemoteRow(kFarRow);

    HandCommuSettings menu;
    QSignalSpy changed(&menu, &HandCommuSettings::changed);
    menu.assign(&dialogChoice);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(menu.getCommuPara(), (QVariantList{"/dev/ttyUSB3", 57600, 7, 2, true}));
    EXPECT_EQ(remoteOf(menu), kFarRemote);

    const QVariantMap record = menu.recordFields();
    EXPECT_EQ(record, (QVariantMap{{"rs485PortName", "/dev/ttyUSB3"}, {"rs485BaudRate", 57600},
                                   {"rs485DataBit", 7}, {"rs485StopBit", 2}, {"rs485CheckBit", true},
                                   {"remote_target", "far"}, {"remote_target_ip", "127.0.0.5"},
                                   {"remote_local_ip", "127.0.0.1"}, {"remote_target_port", 7001},
                                   {"remote_local_port", 7002}}));

    HandCommuSettings reread;
    reread.readRemoteFields(record);
    EXPECT_EQ(remoteOf(reread), kFarRemote);

    menu.assign(nullptr);
    menu.assign(&menu);
    EXPECT_EQ(menu.recordFields(), record);
}
