/*
 * Checks that signals emitted by the objects inside CompositeSys come out of CompositeSys itself,
 * which pages use as a single facade. The first test walks a table of relays: it finds each signal
 * on the member and on the facade by signature text, emits it with sample values through the
 * meta-object and compares what a spy on the facade received. The second pins the order of relay
 * and cache, and the conversion of raw bytes to a list. The third feeds raw frames in and checks
 * which decoded signal each one gives. All of it runs synchronously, without an event loop.
 */
#include "CompositeSys.h"

#include <QJsonObject>
#include <QMetaMethod>
#include <QSignalSpy>
#include <cstring>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace {

// A value per parameter position, so a relay that swaps or drops an argument is seen.
QVariant sampleFor(int typeId, int position)
{
    // The number samples depend on the position: an int is 7 at position 0 and 27 at position 2,
    // so two ints of one signal differ and a swap shows.
    if (typeId == QMetaType::Int)
        return QVariant(position * 10 + 7);
    if (typeId == QMetaType::UInt)
        return QVariant(uint(position * 10 + 1000));
    // fromValue keeps the type ushort. The plain QVariant constructor would promote it to int, and
    // the type name handed to invoke would no longer fit the parameter.
    if (typeId == QMetaType::UShort)
        return QVariant::fromValue(ushort(position * 10 + 900));
    if (typeId == QMetaType::Double)
        return QVariant(position + 0.25);
    // True rather than false, so that a relay passing on a default-constructed bool is noticed.
    if (typeId == QMetaType::Bool)
        return QVariant(true);
    if (typeId == QMetaType::QString)
        return QVariant(QStringLiteral("text %1").arg(position));
    if (typeId == QMetaType::QJsonObject)
        return QVariant(QJsonObject{{"REDUCE_RATIO", position + 50}});
    if (typeId == QMetaType::QVariantList)
        return QVariant(QVariantList{position, QStringLiteral("kind")});
    // The id of a custom type is given at run time, so it is asked for with qMetaTypeId. At
    // position 1 the sample has id 41.
    if (typeId == qMetaTypeId<MotorData>()) {
        MotorData d;
        d.id = position + 40;
        d.position = 1234.5;
        return QVariant::fromValue(d);
    }
    // Two elements with different ids, so that sameValue can see a lost element or a changed
    // order.
    if (typeId == qMetaTypeId<QList<MotorData>>()) {
        MotorData a, b;
        a.id = 41;
        b.id = 42;
        return QVariant::fromValue(QList<MotorData>{a, b});
    }
    // An invalid QVariant means there is no sample for this type; the caller asserts on it, so a
    // table row with a new type needs a branch here first.
    return {};
}

// Types are compared first because QVariant's own comparison converts between number types, and 7
// as int would equal 7.0 as double. MotorData is compared by the two fields that sampleFor fills,
// so a field added there belongs here too.
bool sameValue(const QVariant &sent, const QVariant &got)
{
    if (sent.metaType() != got.metaType())
        return false;
    if (sent.metaType() == QMetaType::fromType<MotorData>())
        return sent.value<MotorData>().id == got.value<MotorData>().id
               && sent.value<MotorData>().position == got.value<MotorData>().position;
    // The size must be 2 as in the sample: two empty lists do not count as equal, and the indexing
    // that follows stays in range.
    if (sent.metaType() == QMetaType::fromType<QList<MotorData>>()) {
        const auto a = sent.value<QList<MotorData>>(), b = got.value<QList<MotorData>>();
        return a.size() == b.size() && a.size() == 2 && a[0].id == b[0].id && a[1].id == b[1].id;
    }
    return sent == got;
}

// One table row. A single signature serves for the lookup on both objects, so a relay that renames
// its signal or changes the arguments does not fit in this table.
struct Relay
{
    const char *source; // which member emits
    const char *signature;
};

// Every relay of the facade, with the argument lists the pages rely on.
const Relay kRelays[] = {
    {"joints", "sigGetParameterRsp(int,QJsonObject)"},
    {"joints", "sigPtiDataChg(int,QJsonObject)"},
    {"joints", "sigGetParameterRspToDialog(int,QJsonObject)"},
    {"joints", "sigParameterRspToRequester(int,QString,QJsonObject)"},
    {"joints", "sigGetVersionToDialog(int,QJsonObject)"},
    {"joints", "sigMotorDataRspToDialog(int,MotorData)"},
    {"joints", "sigMotorDataRspToDialogMul(int,QList<MotorData>)"},
    {"joints", "sigRecordingError(int,QString)"},
    {"joints", "sigGetPiecewisePIDRspToDialog(int,QJsonObject)"},
    {"joints", "sigAngleChg(int,double,double)"},
    {"joints", "sigConnectStateChg(int,bool)"},
    {"joints", "sigMotionParaChg(int,QJsonObject)"},
    {"joints", "sigReduRatioChg(int,QJsonObject)"},
    {"joints", "sigPTModeChg(int,QJsonObject)"},
    {"joints", "sigSetParaAuditRslt(int,uint16_t,int,int)"},
    {"joints", "sigErrorInfos(int,QString,QString,QVariantList)"},
    {"joints", "sigFileDlEvent(int,int,int,int)"},
    {"joints", "sigCanCommuParaChg(int,int,int)"},
    {"joints", "needUserAction(QString)"},
    {"joints", "sigUdpState(int,bool)"},
    {"joints", "sigTime(QString)"},
    {"joints", "sigRawCanCaptureFinished(int)"},
    {"hands", "sigHandAngleChg(int,int,double,double)"},
    {"hands", "sigConnectStateChg(int,bool)"},
    {"stlink", "sigBurnProcessMsg(QString)"},
    {"stlink", "sigBurnStatus(int)"},
    {"encrypt", "sigFileEncryptEvent(int)"},
    {"search", "sigSearchFinished()"},
    {"search", "sigAddDevice(QJsonObject)"},
};

// Takes a QByteArray so that == compares the text and not the pointers. Whatever is not matched
// falls through to jointSearch, which is how "search" gets there; a misspelt name would land there
// as well and normally stop at the sourceIndex check.
QObject *sourceOf(CompositeSys &sys, const QByteArray &name)
{
    if (name == "joints")
        return &sys.motorManager();
    if (name == "hands")
        return &sys.handManager();
    if (name == "stlink")
        return &sys.stLinkProgrammer();
    if (name == "encrypt")
        return &sys.fileEncrypter();
    return &sys.jointSearch();
}

// One CompositeSys serves all rows, and an ASSERT ends the whole test at the first bad row;
// SCOPED_TRACE names that row in the message.
TEST(CompositeSysRelays, EverySourceSignalReachesTheFacadeOnceWithItsArguments)
{
    CompositeSys sys;
    for (const Relay &relay : kRelays) {
        SCOPED_TRACE(std::string(relay.source) + " " + relay.signature);
        // indexOfSignal expects the normalized form, without spaces and const references.
        const QByteArray signature = QMetaObject::normalizedSignature(relay.signature);
        QObject *source = sourceOf(sys, relay.source);
        const int sourceIndex = source->metaObject()->indexOfSignal(signature);
        const int facadeIndex = sys.metaObject()->indexOfSignal(signature);
        ASSERT_GE(sourceIndex, 0) << "the member has no such signal";
        ASSERT_GE(facadeIndex, 0) << "the facade has no such signal";
        const QMetaMethod emitter = source->metaObject()->method(sourceIndex);

        QList<QVariant> args;
        QList<QGenericArgument> generic;
        for (int i = 0; i < emitter.parameterCount(); ++i) {
            args << sampleFor(emitter.parameterType(i), i);
            ASSERT_TRUE(args.last().isValid()) << "no sample for parameter " << i;
        }
        // QGenericArgument holds bare pointers into the variants. The list args must therefore be
        // complete before this loop, since a later append could move its elements, and it must
        // outlive the invoke.
        for (const QVariant &a : args)
            generic << QGenericArgument(a.typeName(), a.constData());
        // invoke is given ten argument slots, so the list is filled up with empty ones and
        // generic[0] to generic[9] exist for a signal with no parameters too.
        while (generic.size() < 10)
            generic << QGenericArgument();

        // A new spy for each row starts from zero. This matters for sigConnectStateChg, which
        // joints and hands both feed into the same facade signal.
        QSignalSpy spy(&sys, sys.metaObject()->method(facadeIndex));
        // The direct call returns after the signal and its directly connected relays have run, so
        // the spy can be read at once. A count of 2 would mean a relay connected twice, 0 one that
        // is missing or queued.
        ASSERT_TRUE(emitter.invoke(source, Qt::DirectConnection, generic[0], generic[1], generic[2], generic[3],
                                   generic[4], generic[5], generic[6], generic[7], generic[8], generic[9]));
        ASSERT_EQ(spy.count(), 1);
        ASSERT_EQ(spy.first().size(), args.size());
        for (int i = 0; i < args.size(); ++i)
            EXPECT_TRUE(sameValue(args[i], spy.first()[i])) << "argument " << i;
    }
}

TEST(CompositeSysRelays, ParameterRepliesReachQmlBeforeTheCacheAndRawFramesArriveAsByteLists)
{
    CompositeSys sys;
    QStringList seenAtRelay;
    // Runs in the middle of each emit and asks for the joint's type at that moment, which records
    // whether the reply was already stored when the relay passed it on.
    QObject::connect(&sys, &CompositeSys::sigGetParameterRspToDialog, &sys,
                     [&](int ctrlId, QJsonObject) { seenAtRelay << sys.getMotorActuatorTypeDescription(ctrlId); });
    const QJsonObject reply{{"MOTOR_ACTUATOR_TYPE", "13"}};
    emit sys.motorManager().sigGetParameterRspToDialog(3, reply);
    emit sys.motorManager().sigGetParameterRspToDialog(3, reply);
    ASSERT_EQ(seenAtRelay.size(), 2);
    // During the first emit the text is that of the code 99999; the second emit finds what the
    // first reply left in the cache, type 13.
    EXPECT_EQ(seenAtRelay[0], sys.getMotorModelDescription("99999")); // not cached yet
    EXPECT_EQ(seenAtRelay[1], QStringLiteral("KPL-WJ30-40"));

    QSignalSpy frames(&sys, &CompositeSys::sigRawCanFrameForUI);
    // The byte 0xF0 has to arrive as 240. Where char is signed, a conversion without a cast to
    // unsigned would give -16.
    emit sys.motorManager().sigRawCanFrame(2, 0x123, 2, QByteArray("\x01\xF0", 2));
    ASSERT_EQ(frames.count(), 1);
    EXPECT_EQ(frames.first()[0].toInt(), 2);
    EXPECT_EQ(frames.first()[1].toUInt(), 0x123u);
    EXPECT_EQ(frames.first()[3].toList(), (QVariantList{1, 0xF0}));
}

// A joint's raw answers as the encoder calibration window reads them: which signal each frame
// gives, with its values; queries, unknown codes and frames too short for their value give none.
TEST(CompositeSysRelays, RawAnswersBecomeTheirCalibrationSignalsAndShortFramesNone)
{
    // One raw frame and the single decoded signal it should give.
    struct Case {
        const char *what;
        QByteArray frame;
        const char *signal; // nullptr: no signal
        QVariantList args;  // after the ctrlId
    };
    // Takes ints, so values above 127 need no cast in the table, and the length comes from the
    // list, so zero bytes are kept.
    const auto bytes = [](std::initializer_list<int> b) {
        QByteArray a;
        for (int v : b)
            a.append(char(v));
        return a;
    };
    // Two-byte values come low byte first: 0xFC 0x03 is 0x03FC, which is 1020, and 0x00 0x09 is
    // 2304. In the 0x51 frames the third byte selects the signal. The short rows stop one byte
    // before the value is complete.
    const Case cases[] = {
        {"FOC answer", bytes({0x50, 0x60, 0x03}), "sigDev3FocMode", {3}},
        {"FOC set echo", bytes({0x50, 0x40, 0x07}), "sigDev3FocMode", {7}},
        {"FOC of two bytes", bytes({0x50, 0x60}), nullptr, {}},
        {"2550 gain", bytes({0x51, 0x60, 0x82, 0x02, 0xFC, 0x03}), "sigDev3Ips2550Gain", {2, 1020}},
        {"2550 gain without its high byte", bytes({0x51, 0x60, 0x82, 0x02, 0xFC}), nullptr, {}},
        {"2550 state", bytes({0x51, 0x60, 0x83, 0x00, 0x01}), "sigDev3Ips2550Status", {1}},
        {"2550 state without it", bytes({0x51, 0x60, 0x83, 0x00}), nullptr, {}},
        {"C0 running", bytes({0x51, 0x60, 0xC0, 0x00, 0x02}), "sigDev3EncCalibRunning", {2}},
        {"C2 result", bytes({0x51, 0x60, 0xC2, 0x00, 0x01}), "sigDev3EncCalibResult", {1}},
        {"C3 value", bytes({0x51, 0x60, 0xC3, 0x10, 0x00, 0x09}), "sigDev3C3Value", {16, 2304}},
        {"C4 value", bytes({0x51, 0x60, 0xC4, 0x00, 0x00, 0x00}), "sigDev3C4Value", {0, 0}},
        {"C4 without its value", bytes({0x51, 0x60, 0xC4, 0x00, 0x00}), nullptr, {}},
        {"a query on the bus", bytes({0x51, 0x40, 0xC3, 0x10, 0x00, 0x09}), nullptr, {}},
        {"unknown code", bytes({0x51, 0x60, 0x99, 0x00, 0x01, 0x02}), nullptr, {}},
        {"serial-number slot", bytes({0xB2, 0x60, 0x05, 0x00, 0x41, 0x42}), "sigMotorModuleSnSlot", {5, 0x4241}},
    };
    // The signals watched for every frame. A name used in a case must be listed here as well,
    // otherwise no spy would look for it and the case would pass unnoticed.
    const char *names[] = {"sigDev3FocMode",         "sigDev3Ips2550Status",  "sigDev3Ips2550Gain",
                             "sigDev3EncCalibRunning", "sigDev3EncCalibResult", "sigDev3C3Value",
                             "sigDev3C4Value",         "sigMotorModuleSnSlot"};
    CompositeSys sys;
    // Searches by name alone, from methodOffset on, so signals inherited from base classes are not
    // found. An unknown name gives an invalid QMetaMethod, which the caller asserts on.
    const auto signalNamed = [&sys](const char *name) {
        const QMetaObject *mo = sys.metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            if (mo->method(i).methodType() == QMetaMethod::Signal && mo->method(i).name() == name)
                return mo->method(i);
        return QMetaMethod();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Spies are made anew for each frame so that the counts start at zero. They sit behind
        // unique_ptr because a QObject can be neither copied nor moved into a vector.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const char *name : names) {
            const QMetaMethod signal = signalNamed(name);
            ASSERT_TRUE(signal.isValid()) << name;
            spies.push_back(std::make_unique<QSignalSpy>(&sys, signal));
        }
        QSignalSpy frames(&sys, &CompositeSys::sigRawCanFrameForUI);
        emit sys.motorManager().sigRawCanFrame(4, 0x104, int(c.frame.size()), c.frame);
        EXPECT_EQ(frames.count(), 1) << "every frame reaches the window's log";
        // Every spy is checked, not just the wanted one, so a frame that also sets off a second
        // signal fails. The null test comes before strcmp, which must not be given nullptr.
        for (size_t i = 0; i < spies.size(); ++i) {
            const bool wanted = c.signal && std::strcmp(c.signal, names[i]) == 0;
            ASSERT_EQ(spies[i]->count(), wanted ? 1 : 0) << names[i];
            if (wanted) {
                // The ctrlId 4 from the emit goes in front: the 2550 gain frame has to give {4, 2,
                // 1020}.
                EXPECT_EQ(spies[i]->first(), QVariantList{4} + c.args);
            }
        }
    }
}

} // namespace
