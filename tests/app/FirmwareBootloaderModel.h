#pragma once

// A joint module's bootloader at the level of the download's command records: it checks each
// block the way the module does (frame count, XOR, byte count), rebuilds the image by block
// number, compares MD5 and size at the end and answers through queued calls, as replies reach
// the GUI thread in the running system. Scriptable faults: refusals, silence, duplicates.

#include "FileDownloadFrames.h"
#include "JointFileDownload.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTimer>

class FirmwareBootloaderModel : public QObject
{
public:
    struct Frame {
        FileDownloadFrames::Command cmd;
        qint64 atNs;  // since the model was made
        qint64 ticks; // value of *tickCounter when the frame came (0 without one)
    };

    // Script
    bool answerPrepare = true;
    bool answerHandshake = true;
    int handshakeResult = 1;
    bool sendMd5Request = true;
    bool answerFinish = true;
    int ackResult = FileDownloadFrames::kBlockAccepted;
    QMap<int, int> refuseBlock;      // block number -> refusals still to give
    QMap<int, int> silentOnBlock;    // block number -> commits still to leave unanswered
    QMap<int, int> duplicateAckOf;   // block number -> extra copies of its acknowledgement
    int extraMd5Requests = 0;       // repeated after extraMd5DelayMs each
    int extraMd5DelayMs = 0;
    int replyDelayMs = 0;
    const qint64 *tickCounter = nullptr; // optional event-loop pass counter to stamp frames with

    // Record
    QList<Frame> frames;
    QMap<int, QByteArray> blocks;
    QList<int> refusedForCheck; // blocks refused because their checks did not match
    int unreadable = 0;         // command records the module could not read
    QByteArray receivedMd5;
    quint32 receivedSize = 0;
    int finishResult = -1;
    int totalBlocks = 0;

    explicit FirmwareBootloaderModel(JointFileDownload &download, QObject *parent = nullptr)
        : QObject(parent), m_download(download)
    {
        m_clock.start();
        download.setCommandSink([this](int ctrlId, const MotorCtrlCmd &cmd) {
            receive(ctrlId, cmd);
            return 0;
        });
    }

    QByteArray image() const
    {
        QByteArray all;
        for (int b = 1; b <= totalBlocks; ++b)
            all += blocks.value(b);
        return all;
    }

    int count(int sub) const
    {
        int n = 0;
        for (const auto &f : frames)
            n += f.cmd.sub == sub ? 1 : 0;
        return n;
    }

    // Sends a reply as the module would, queued.
    void reply(int step, int result)
    {
        const MotorQueryResult r = FileDownloadFrames::reply(m_ctrlId, step, result);
        QTimer::singleShot(replyDelayMs, this, [this, r] { m_download.onDownloadRsp(r); });
    }

private:
    void receive(int ctrlId, const MotorCtrlCmd &raw)
    {
        using namespace FileDownloadFrames;
        m_ctrlId = ctrlId;
        Command cmd;
        if (!parseCommand(raw, cmd)) {
            ++unreadable;
            return;
        }
        frames.append({cmd, m_clock.nsecsElapsed(), tickCounter ? *tickCounter : 0});
        switch (cmd.sub) {
        case SubPrepare:
            if (answerPrepare)
                reply(StepPrepareAck, 1);
            break;
        case SubHandshake:
            m_md5Phase = false;
            m_tail.clear();
            if (answerHandshake)
                reply(StepHandshakeAck, handshakeResult);
            break;
        case SubBlockHeader:
            totalBlocks = cmd.first;
            m_block = cmd.second;
            m_data.clear();
            m_dataFrames = 0;
            break;
        case SubBlockCheck:
            m_expectFrames = cmd.first;
            m_expectXor = cmd.second;
            break;
        case SubData:
            if (m_md5Phase) {
                m_tail += cmd.payload;
                if (m_tail.size() >= 20)
                    finish();
            } else {
                m_data += cmd.payload;
                ++m_dataFrames;
            }
            break;
        case SubBlockEnd:
            m_expectBytes = cmd.first;
            break;
        case SubBlockCommit:
            commit();
            break;
        default:
            break;
        }
    }

    void commit()
    {
        using namespace FileDownloadFrames;
        const bool checksOut = m_dataFrames == m_expectFrames && m_data.size() == m_expectBytes
                               && xorChecksum(m_data) == m_expectXor;
        if (!checksOut) {
            refusedForCheck << m_block;
            reply(StepBlockAck, 0);
            return;
        }
        if (refuseBlock.value(m_block) > 0) {
            --refuseBlock[m_block];
            reply(StepBlockAck, 0);
            return;
        }
        blocks[m_block] = m_data;
        if (silentOnBlock.value(m_block) > 0) {
            --silentOnBlock[m_block];
            return;
        }
        reply(StepBlockAck, ackResult);
        for (int i = 0; i < duplicateAckOf.value(m_block); ++i)
            reply(StepBlockAck, ackResult);
        if (m_block == totalBlocks && sendMd5Request) {
            m_md5Phase = true;
            m_tail.clear();
            reply(StepMd5Request, 0);
            for (int i = 1; i <= extraMd5Requests; ++i) {
                QTimer::singleShot(i * extraMd5DelayMs, this, [this] {
                    m_download.onDownloadRsp(FileDownloadFrames::reply(
                        m_ctrlId, FileDownloadFrames::StepMd5Request, 0));
                });
            }
        }
    }

    void finish()
    {
        receivedMd5 = m_tail.left(16);
        const QByteArray size = m_tail.mid(16, 4);
        receivedSize = static_cast<quint8>(size[0]) | static_cast<quint8>(size[1]) << 8
                       | static_cast<quint8>(size[2]) << 16
                       | static_cast<quint32>(static_cast<quint8>(size[3])) << 24;
        const QByteArray rebuilt = image();
        const bool ok = receivedMd5 == QCryptographicHash::hash(rebuilt, QCryptographicHash::Md5)
                        && receivedSize == static_cast<quint32>(rebuilt.size());
        finishResult = ok ? 1 : 0;
        m_md5Phase = false;
        if (answerFinish)
            reply(FileDownloadFrames::StepFinished, finishResult);
    }

    JointFileDownload &m_download;
    QElapsedTimer m_clock;
    int m_ctrlId = -1;
    int m_block = 0;
    QByteArray m_data;
    int m_dataFrames = 0;
    int m_expectFrames = 0;
    int m_expectXor = 0;
    int m_expectBytes = 0;
    bool m_md5Phase = false;
    QByteArray m_tail;
};
