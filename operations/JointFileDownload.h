#pragma once

#include "controllers/FsmState.h"
#include "controllers/MotorCtrlCmd.h"
#include "controllers/MotorQueryResult.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>

// Sends a firmware image to one joint module over its command channel: 128-byte blocks with an
// XOR check each, per-block acknowledgements, an MD5 and size check at the end, time-outs and
// resends, and a progress event stream for the firmware dialog. Also encrypts and decrypts the
// firmware files.
//
// The frame pacing and the refusal back-off run on timers, not sleeps, so the GUI thread keeps
// serving events during a download. GUI thread only.
class JointFileDownload : public QObject
{
    Q_OBJECT
public:
    enum FileDlEvent {
        EVENT_RCV_PREPARE_ACK = 0,
        EVENT_WAIT_PREPARE_ACK_TIMEOUT = 1,
        EVENT_RCV_SHAKE_HAND_ACK = 2,
        EVENT_WAIT_SHAKE_HAND_ACK_TIMEOUT = 3,
        EVENT_SEND_BLOCK = 4,
        EVENT_RCV_BLOCK_ACK = 5,
        EVENT_RCV_BLOCK_NACK = 6,
        EVENT_RCV_BLOCK_BIG_PACK_ACK = 7,
        EVENT_WAIT_BLOCK_ACK_TIMEOUT = 8,
        EVENT_RCV_MD5_REQ = 9,
        EVENT_WAIT_MD5_REQ_TIMEOUT = 10,
        EVENT_SEND_MD5 = 11,
        EVENT_WAIT_FINISH_TIMEOUT = 12,
        EVENT_DL_FINISHED = 13,
        EVENT_DL_MISSION_COMPLETE = 14,
        EVENT_RCV_BLOCK_NACK_REACH_MAX = 15,
        // The image could not be decrypted (para1: a DecryptResult); nothing was sent.
        EVENT_IMAGE_REJECTED = 16,
    };
    Q_ENUM(FileDlEvent)

    enum DecryptResult {
        DECRYPT_OK = 0,
        DECRYPT_UNREADABLE = 1,     // missing, unreadable or empty file
        DECRYPT_BAD_PASSWORD = 2,   // the password gives no 16-byte key (non-ASCII)
        DECRYPT_NOT_ENCRYPTED = 3,  // not whole cipher blocks after base64 decoding
        DECRYPT_WRONG_PASSWORD = 4, // the padding does not check out
        DECRYPT_EMPTY_IMAGE = 5,    // decrypts to nothing
    };

    enum EncryptDirResult {
        ENCRYPT_DIR_OK = 0,
        ENCRYPT_DIR_SAME_FOLDER = -1,
        ENCRYPT_DIR_BAD_PASSWORD = -2,
        ENCRYPT_DIR_NO_SOURCE = -3,
        ENCRYPT_DIR_WRITE_FAILED = -4, // a file could not be written (a full disk): no success signal
    };

    // Hands one command to the controller of `ctrlId`; gives its ErrCode.
    using CommandSink = std::function<int(int ctrlId, const MotorCtrlCmd &cmd)>;

    explicit JointFileDownload(QObject *parent = nullptr, int stateTimeoutMs = 3000,
                               int nackBackoffStepMs = 50);
    ~JointFileDownload() override;

    void setCommandSink(CommandSink sink) { m_sink = std::move(sink); }
    void setCtrlId(int ctrlId) { m_ctrlId = ctrlId; }
    int ctrlId() const { return m_ctrlId; }

    int sendDownloadPrepare();
    // 0 when the handshake went out; a DecryptResult (and events 16, 14) when the image was
    // refused before anything was sent.
    int startDownload(const QString &fileName, const QString &password);
    void setDownloadInterval(int ms) { m_frameIntervalMs = ms; }
    void onDownloadRsp(const MotorQueryResult &rsp);

    // -1 same folder, -2 unusable password, -3 no source folder (nothing touched); else 0 and
    // sigFileEncryptEvent with the number of files written.
    int encryptDirFiles(const QString &srcPath, const QString &key, const QString &destPath);

    static QString makeKey(const QString &password);
    static bool isUsablePassword(const QString &password);
    // False on success, true when nothing was written (unusable password, destination not
    // writable).
    static bool encryptFile(const QString &srcFile, const QString &password,
                            const QString &destFile);
    static int decryptFile(const QString &srcFile, const QString &password, QByteArray &out);
    // The same over the file's text; a DecryptResult.
    static int decryptImage(const QByteArray &text, const QString &password, QByteArray &out);

    // The supervised state (1 to 5), 0 while nothing is awaited.
    int state() const { return m_stateMachine.isActive() ? m_stateMachine.state() : 0; }
    int fileSize() const { return static_cast<int>(m_fileData.size()); }
    int sendOffset() const { return m_sendOffset; }
    int blockSize() const { return m_blockSize; }
    QByteArray fileMd5() const { return m_fileMd5; }
    int frameInterval() const { return m_frameIntervalMs; }
    // From the handshake until the attempt ends (event 14 follows every such attempt).
    bool isTransferActive() const { return m_transferActive; }

signals:
    void sigFileDlEvent(int ctrlId, int event, int para1, int para2);
    void sigFileEncryptEvent(int encryptFileNum);

private:
    struct PacedFrame {
        MotorCtrlCmd cmd;
        bool pauseAfter;
    };

    int send(const MotorCtrlCmd &cmd);
    void loadImage(const QByteArray &image);
    void sendBlock(bool reenterState);
    void onBlockAck(int result);
    void sendFileCheck();
    void onStateTimeOut(int state);
    void onStateTimeOutReachMax(int state);

    void enterState(int state);
    void stopStateTimer();
    void queueFrames(std::deque<PacedFrame> frames, std::function<void()> done);
    void flushFrames();
    void cancelTransfer();
    void endAttempt(int completeResult);
    void emitEvent(int event, int para1 = 0, int para2 = 0);
    int totalBlocks() const;
    int blockNumber() const;

    CommandSink m_sink;
    int m_ctrlId = -1;
    QByteArray m_fileData;
    QByteArray m_fileMd5;
    int m_sendOffset = 0;
    int m_blockSize = 0;
    int m_frameIntervalMs = 1;
    int m_nackCount = 0;
    int m_maxNackCount = 10;

    static constexpr int kStateTimeoutLimit = 5;
    FsmState m_stateMachine;

    // Transfer pacing.
    const int m_nackBackoffStepMs;
    QTimer m_paceTimer;
    QTimer m_backoffTimer;
    std::deque<PacedFrame> m_pending;
    std::function<void()> m_pendingDone;
    bool m_waitingHandshake = false;
    bool m_awaitingBlockAck = false;
    bool m_fileCheckSent = false;
    bool m_transferActive = false; // from a handshake sent until the attempt ends
};
