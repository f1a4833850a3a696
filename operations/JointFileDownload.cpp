/*
 * Sends a firmware image to a joint module block by block and encrypts or decrypts the image
 * files. startDownload() decrypts the file and sends a handshake; its acknowledgement starts the
 * first block, each accepted block starts the next, and after the last one the module asks for the
 * MD5, gets it with the size, and reports the finish. Replies enter through onDownloadRsp(), and a
 * state timer watches each awaited reply. Frames leave through one paced queue, whose completion
 * step arms the wait for the answer. Progress and results go out as events.
 */
#include "JointFileDownload.h"
#include "AtomicFile.h"
#include "OperationsLog.h"

#include "FileDownloadFrames.h"
#include "FileTool.h"
#include "QAESEncryption.h"
#include "transport/ErrCode.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <utility>

namespace Frames = FileDownloadFrames;

JointFileDownload::JointFileDownload(QObject *parent, int stateTimeoutMs, int nackBackoffStepMs)
    : QObject(parent),
      m_stateMachine(stateTimeoutMs, kStateTimeoutLimit),
      m_nackBackoffStepMs(nackBackoffStepMs)
{
    connect(&m_stateMachine, &FsmState::sigStateTimeOut, this, &JointFileDownload::onStateTimeOut);
    connect(&m_stateMachine, &FsmState::sigStateTimeOutReachMax, this,
            &JointFileDownload::onStateTimeOutReachMax);

    m_paceTimer.setSingleShot(true);
    m_paceTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_paceTimer, &QTimer::timeout, this, &JointFileDownload::flushFrames);

    m_backoffTimer.setSingleShot(true);
    m_backoffTimer.setTimerType(Qt::PreciseTimer);
    // m_sendOffset has not moved since the refusal, so this sends the same block again, with a
    // fresh count of time-outs.
    connect(&m_backoffTimer, &QTimer::timeout, this, [this] { sendBlock(true); });
}

// An attempt in progress ends without an event.
JointFileDownload::~JointFileDownload() = default;

int JointFileDownload::send(const MotorCtrlCmd &cmd)
{
    // Most callers ignore the result: a frame that was not sent shows up as a missing reply and is
    // handled by the state time-outs.
    return m_sink ? m_sink(m_ctrlId, cmd) : ERR_NO_CONTROLLER;
}

void JointFileDownload::emitEvent(int event, int para1, int para2)
{
    emit sigFileDlEvent(m_ctrlId, event, para1, para2);
}

int JointFileDownload::totalBlocks() const
{
    // Rounds up: 2500 bytes in blocks of 1024 give (2500 + 1023) / 1024 = 3. Without an image the
    // block size is 0 and so is the count.
    return m_blockSize > 0 ? (fileSize() + m_blockSize - 1) / m_blockSize : 0;
}

int JointFileDownload::blockNumber() const
{
    // Counts from 1: with blocks of 1024, offset 2048 is block 3.
    return m_blockSize > 0 ? m_sendOffset / m_blockSize + 1 : 0;
}

// --- state supervision ---------------------------------------------------------------------

void JointFileDownload::enterState(int state)
{
    m_stateMachine.enterState(state);
}

void JointFileDownload::stopStateTimer()
{
    m_stateMachine.stop();
    // The count goes as well, so time-outs spent on one reply are not charged to the next.
    m_stateMachine.clearTimeoutCount();
}

void JointFileDownload::onStateTimeOut(int state)
{
    // The states name the awaited reply: 1 prepare, 2 handshake, 3 block acknowledgement, 4 MD5
    // request, 5 finish. The first three send again on each time-out until the limit; 4 and 5 have
    // nothing to repeat and end the attempt at once.
    switch (state) {
    case 1:
        send(Frames::prepare());
        break;
    case 2:
        send(Frames::handshake());
        break;
    case 3:
        emitEvent(EVENT_WAIT_BLOCK_ACK_TIMEOUT, totalBlocks(), blockNumber());
        // The resend keeps counting toward this state's limit.
        sendBlock(false);
        break;
    case 4:
        emitEvent(EVENT_WAIT_MD5_REQ_TIMEOUT);
        endAttempt(0);
        break;
    case 5:
        emitEvent(EVENT_WAIT_FINISH_TIMEOUT);
        endAttempt(0);
        break;
    default:
        break;
    }
}

void JointFileDownload::onStateTimeOutReachMax(int state)
{
    switch (state) {
    case 1:
        // Only the time-out is reported here: sendDownloadPrepare() starts no transfer, so there
        // is no attempt to complete.
        emitEvent(EVENT_WAIT_PREPARE_ACK_TIMEOUT);
        break;
    case 2:
        emitEvent(EVENT_WAIT_SHAKE_HAND_ACK_TIMEOUT);
        endAttempt(0);
        break;
    case 3:
        qCWarning(lcOperations) << "JointFileDownload: no acknowledgement for block" << blockNumber() << "of"
                   << totalBlocks() << "after" << kStateTimeoutLimit << "resends";
        endAttempt(0);
        break;
    default:
        break;
    }
}

// --- pacing ----------------------------------------------------------------------------------

// Frames go out from the event loop, so replies queued before them are seen first (a stale
// acknowledgement cannot be taken for the block that follows it).
void JointFileDownload::queueFrames(std::deque<PacedFrame> frames, std::function<void()> done)
{
    // Replaces what was still queued together with its completion step; there is one queue, and
    // two sequences never mix in it.
    m_pending = std::move(frames);
    m_pendingDone = std::move(done);
    m_paceTimer.start(0);
}

void JointFileDownload::flushFrames()
{
    // Sends until a frame asks for a pause, then returns and lets the timer call again; with an
    // interval of 0 all the frames go in one pass. The completion step runs only after the last
    // frame was sent.
    while (!m_pending.empty()) {
        const PacedFrame frame = m_pending.front();
        m_pending.pop_front();
        send(frame.cmd);
        if (frame.pauseAfter && m_frameIntervalMs > 0) {
            m_paceTimer.start(m_frameIntervalMs);
            return;
        }
    }
    // Moved out of the member before the call, since the step emits events: a listener that starts
    // or cancels a download resets m_pendingDone, which would destroy the function while it runs.
    if (auto done = std::exchange(m_pendingDone, nullptr))
        done();
}

void JointFileDownload::cancelTransfer()
{
    // Each timer, the queue and the flags are reset together; one left over could send a frame or
    // accept a reply of the old attempt during the next one. The image and offset stay, and no
    // event goes out.
    stopStateTimer();
    m_paceTimer.stop();
    m_backoffTimer.stop();
    m_pending.clear();
    m_pendingDone = nullptr;
    m_waitingHandshake = false;
    m_awaitingBlockAck = false;
    m_fileCheckSent = false;
    m_transferActive = false;
}

void JointFileDownload::endAttempt(int completeResult)
{
    // Cancelled before the event, so a listener that starts a new download from it does not have
    // that one cancelled on return.
    cancelTransfer();
    emitEvent(EVENT_DL_MISSION_COMPLETE, completeResult);
}

// --- protocol --------------------------------------------------------------------------------

int JointFileDownload::sendDownloadPrepare()
{
    const int result = send(Frames::prepare());
    // Entered even when the send failed, so the time-outs of state 1 try again. The caller gets
    // the result of the first send only.
    enterState(1);
    return result;
}

void JointFileDownload::loadImage(const QByteArray &image)
{
    m_fileData = image;
    m_sendOffset = 0;
    m_blockSize = Frames::kBlockSize;
    // Taken over the decrypted bytes, which are what the module receives.
    m_fileMd5 = QCryptographicHash::hash(m_fileData, QCryptographicHash::Md5);
}

int JointFileDownload::startDownload(const QString &fileName, const QString &password)
{
    // A running attempt is dropped without an event, even if the new file is then refused.
    cancelTransfer();
    QByteArray image;
    const int decrypted = decryptFile(fileName, password, image);
    if (decrypted != DECRYPT_OK) {
        // A garbled image would pass the module's MD5 check, since the MD5 is computed over the
        // same bytes; so nothing is sent at all.
        qCWarning(lcOperations) << "JointFileDownload: firmware image refused, nothing sent; reason"
                   << decrypted << "file" << fileName;
        m_fileData.clear();
        m_fileMd5.clear();
        m_sendOffset = 0;
        m_blockSize = 0;
        emitEvent(EVENT_IMAGE_REJECTED, decrypted);
        emitEvent(EVENT_DL_MISSION_COMPLETE, 0);
        return decrypted;
    }
    loadImage(image);
    m_nackCount = 0;
    m_transferActive = true;
    m_waitingHandshake = true;
    // The result is not returned: 0 means that the image was accepted and the attempt began, and a
    // lost handshake is repeated by state 2.
    send(Frames::handshake());
    enterState(2);
    return 0;
}

void JointFileDownload::sendBlock(bool reenterState)
{
    // Until the last frame of this sending is out, an acknowledgement can only belong to an
    // earlier one and is ignored as stale.
    m_awaitingBlockAck = false;
    if (fileSize() <= m_sendOffset)
        return;
    // The last block may be short: with 2500 bytes and blocks of 1024, offset 2048 leaves 452. In
    // data frames of 8 bytes that makes 56 full ones and one of 4.
    const int n = std::min(m_blockSize, fileSize() - m_sendOffset);
    const QByteArray block = m_fileData.mid(m_sendOffset, n);
    const int total = totalBlocks();
    const int number = blockNumber();

    std::deque<PacedFrame> frames;
    frames.push_back({Frames::blockHeader(total, number), true});
    frames.push_back({Frames::blockCheck(Frames::dataFrameCount(n), Frames::xorChecksum(block)),
                      true});
    for (int off = 0; off < n; off += Frames::kDataFrameBytes) {
        const int k = std::min(Frames::kDataFrameBytes, n - off);
        frames.push_back({Frames::data(block.constData() + off, k), true});
    }
    frames.push_back({Frames::blockEnd(n), true});
    frames.push_back({Frames::blockCommit(), false});

    // The wait begins only now, so the paced sending does not use up the acknowledgement time. A
    // first sending or one after a refusal enters state 3 anew; a resend after a time-out stays in
    // it, which keeps its count.
    queueFrames(std::move(frames), [this, total, number, reenterState] {
        emitEvent(EVENT_SEND_BLOCK, total, number);
        m_awaitingBlockAck = true;
        if (reenterState)
            enterState(3);
    });
}

void JointFileDownload::onBlockAck(int result)
{
    if (result == Frames::kBlockAccepted || result == Frames::kBlockAcceptedBigPack) {
        // The limit is on refusals in a row, so an accepted block clears the count.
        m_nackCount = 0;
        emitEvent(result == Frames::kBlockAccepted ? EVENT_RCV_BLOCK_ACK
                                                   : EVENT_RCV_BLOCK_BIG_PACK_ACK,
                  totalBlocks(), blockNumber());
        // Moved after the event, so that blockNumber() there still names the accepted block. The
        // full block size is added even for a short last block: 2048 + 1024 = 3072 is past 2500,
        // which ends the blocks and starts the wait for the MD5 request.
        m_sendOffset += m_blockSize;
        if (m_sendOffset < fileSize())
            sendBlock(true);
        else
            enterState(4);
        return;
    }
    ++m_nackCount;
    emitEvent(EVENT_RCV_BLOCK_NACK, totalBlocks(), blockNumber());
    if (m_nackCount >= m_maxNackCount) {
        emitEvent(EVENT_RCV_BLOCK_NACK_REACH_MAX, totalBlocks(), blockNumber());
        endAttempt(0);
        return;
    }
    // The pause grows with each refusal in a row: with a step of 100 ms it is 100, 200, then 300
    // ms. The state timer was stopped when the reply came in, so no time-out can resend the block
    // during the pause.
    m_backoffTimer.start(m_nackCount * m_nackBackoffStepMs);
}

void JointFileDownload::sendFileCheck()
{
    // Set when the frames are queued, not when they are sent, so a repeated request that arrives
    // between them is already ignored.
    m_fileCheckSent = true;
    // The size frame is paced like the others: it is shorter than the MD5 frames, so the queued
    // CAN device may route it to another send queue, and without the pause it can overtake.
    std::deque<PacedFrame> frames;
    frames.push_back({Frames::data(m_fileMd5.constData(), 8), true});
    frames.push_back({Frames::data(m_fileMd5.constData() + 8, 8), true});
    const uint32_t size = static_cast<uint32_t>(fileSize());
    // The size goes out lowest byte first: 2500 is 0x09C4 and becomes C4 09 00 00.
    const char sizeBytes[4] = {static_cast<char>(size), static_cast<char>(size >> 8),
                               static_cast<char>(size >> 16), static_cast<char>(size >> 24)};
    frames.push_back({Frames::data(sizeBytes, 4), false});
    queueFrames(std::move(frames), [this] {
        enterState(5);
        emitEvent(EVENT_SEND_MD5);
    });
}

void JointFileDownload::onDownloadRsp(const MotorQueryResult &rsp)
{
    Frames::Reply reply;
    if (!Frames::parseReply(rsp, reply))
        return;
    if (reply.step == Frames::StepBlockAck && !m_awaitingBlockAck) {
        qCDebug(lcOperations) << "JointFileDownload: stale block acknowledgement ignored";
        return;
    }
    if (reply.step == Frames::StepMd5Request && (!m_transferActive || m_fileCheckSent)) {
        // Outside a transfer there is nothing to check; a repeated request would interleave a
        // second MD5 with the first one the module is reading.
        qCDebug(lcOperations) << "JointFileDownload: MD5 request ignored (no transfer, or MD5 already sent)";
        return;
    }
    // A prepare or handshake acknowledgement that nothing waits for is reported but leaves the
    // supervision of the state that is awaited running.
    const bool stray = (reply.step == Frames::StepPrepareAck && state() != 1)
                       || (reply.step == Frames::StepHandshakeAck && !m_waitingHandshake);
    if (!stray)
        stopStateTimer();
    switch (reply.step) {
    case Frames::StepPrepareAck:
        emitEvent(EVENT_RCV_PREPARE_ACK);
        break;
    case Frames::StepHandshakeAck:
        emitEvent(EVENT_RCV_SHAKE_HAND_ACK, reply.result);
        // Acting on a repeated acknowledgement would start the current block again in the middle
        // of its own sending.
        if (stray)
            break;
        m_waitingHandshake = false;
        if (reply.result == 1)
            sendBlock(true);
        else
            endAttempt(0);
        break;
    case Frames::StepBlockAck:
        m_awaitingBlockAck = false;
        onBlockAck(reply.result);
        break;
    case Frames::StepMd5Request:
        // The request can come while a resend of the last block is still queued or waiting out its
        // pause; dropping it keeps block frames from mixing with the MD5.
        m_pending.clear();
        m_pendingDone = nullptr;
        m_paceTimer.stop();
        m_backoffTimer.stop();
        m_awaitingBlockAck = false;
        emitEvent(EVENT_RCV_MD5_REQ);
        sendFileCheck();
        break;
    case Frames::StepFinished:
        emitEvent(EVENT_DL_FINISHED, reply.result);
        endAttempt(reply.result == 1 ? 1 : 0);
        break;
    default:
        break;
    }
}

// --- firmware file encryption ----------------------------------------------------------------

QString JointFileDownload::makeKey(const QString &password)
{
    // Cuts or fills the password to 16 characters: "abc" becomes abc and thirteen '0' characters,
    // and anything after the 16th character has no effect.
    QString key(16, QLatin1Char('0'));
    const qsizetype m = std::min<qsizetype>(16, password.size());
    key.replace(0, m, password.left(m));
    return key;
}

bool JointFileDownload::isUsablePassword(const QString &password)
{
    // AES-128 takes exactly 16 key bytes. A non-ASCII character needs more than one byte in UTF-8,
    // so 15 ASCII characters and one é give 17 and are refused.
    return makeKey(password).toUtf8().size() == 16;
}

// The result is true on failure and false when the file was written, which is how
// encryptDirFiles() reads it.
bool JointFileDownload::encryptFile(const QString &srcFile, const QString &password,
                                    const QString &destFile)
{
    if (!isUsablePassword(password)) {
        qCWarning(lcOperations) << "encryptFile: the first 16 characters of the password must be ASCII;"
                   << destFile << "not written";
        return true;
    }
    const QByteArray plain = FileTool::readFile(srcFile);
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7);
    const QByteArray cipher = aes.encrypt(plain, makeKey(password).toUtf8());
    QString error;
    if (!writeFileAtomically(destFile, cipher.toBase64(), &error)) {
        qCWarning(lcOperations).noquote() << "encryptFile: cannot write" << destFile << ":" << error;
        return true;
    }
    return false;
}

int JointFileDownload::decryptFile(const QString &srcFile, const QString &password,
                                   QByteArray &out)
{
    // Cleared first, so after any result but DECRYPT_OK the caller holds no bytes.
    out.clear();
    if (!isUsablePassword(password))
        return DECRYPT_BAD_PASSWORD;
    const QByteArray text = FileTool::readFile(srcFile);
    if (text.isEmpty())
        return DECRYPT_UNREADABLE;
    return decryptImage(text, password, out);
}

int JointFileDownload::decryptImage(const QByteArray &text, const QString &password,
                                    QByteArray &out)
{
    out.clear();
    if (!isUsablePassword(password))
        return DECRYPT_BAD_PASSWORD;
    // Characters outside the base64 alphabet (line breaks, say) are skipped.
    const QByteArray cipher = QByteArray::fromBase64(text);
    // AES works in blocks of 16 bytes, so a length such as 20 cannot be its output.
    if (cipher.isEmpty() || cipher.size() % 16 != 0)
        return DECRYPT_NOT_ENCRYPTED;
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7);
    const QByteArray plain = aes.decrypt(cipher, makeKey(password).toUtf8());
    // PKCS7 ends the data with n bytes of value n, from 1 to 16. A wrong key scrambles that
    // ending, which is how a wrong password is usually noticed.
    if (!QAESEncryption::hasValidPkcs7Padding(plain))
        return DECRYPT_WRONG_PASSWORD;
    out = aes.stripPadding(plain);
    return out.isEmpty() ? DECRYPT_EMPTY_IMAGE : DECRYPT_OK;
}

int JointFileDownload::encryptDirFiles(const QString &srcPath, const QString &key,
                                       const QString &destPath)
{
    const QFileInfo srcInfo(srcPath);
    const QFileInfo destInfo(destPath);
    const QString srcCanonical = srcInfo.canonicalFilePath();
    // canonicalFilePath() resolves links but is empty for a path that does not exist; without the
    // test for empty, two missing folders would count as the same one.
    if (srcPath == destPath
        || (!srcCanonical.isEmpty() && srcCanonical == destInfo.canonicalFilePath())) {
        return ENCRYPT_DIR_SAME_FOLDER;
    }
    if (!isUsablePassword(key)) {
        qCWarning(lcOperations) << "encryptDirFiles: the first 16 characters of the password must be ASCII;"
                   << "nothing encrypted";
        return ENCRYPT_DIR_BAD_PASSWORD;
    }
    if (!srcInfo.isDir()) {
        qCWarning(lcOperations) << "encryptDirFiles: source folder" << srcPath << "does not exist;"
                   << "nothing encrypted";
        return ENCRYPT_DIR_NO_SOURCE;
    }

    // Only files directly in the folder are taken; subfolders and hidden files are left out.
    const QFileInfoList sources =
        QDir(srcPath).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    QSet<QString> sourceFiles;
    QSet<QString> sourceNames;
    for (const QFileInfo &f : sources) {
        sourceFiles.insert(f.canonicalFilePath());
        sourceNames.insert(f.fileName());
    }

    QDir dest(destPath);
    if (dest.exists()) {
        const QFileInfoList old = dest.entryInfoList(
            QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        // A file an encrypted one replaces goes only with the rename that replaces it, so a
        // failed write leaves it as it was.
        for (const QFileInfo &f : old) {
            // Leftovers go, files about to be replaced stay: with a.bin and b.bin in the
            // destination and only a.bin in the source, b.bin is removed here.
            if (!sourceFiles.contains(f.canonicalFilePath()) && !sourceNames.contains(f.fileName()))
                QFile::remove(f.absoluteFilePath());
        }
    }
    QDir().mkpath(destPath);

    int written = 0;
    int failed = 0;
    for (const QFileInfo &f : sources) {
        const QString target = dest.filePath(f.fileName());
        // A destination entry that leads back to a source file is never written through.
        if (sourceFiles.contains(QFileInfo(target).canonicalFilePath())) {
            qCWarning(lcOperations) << "encryptDirFiles:" << target << "is a source file; skipped";
            // A skipped file counts neither as written nor as failed.
            continue;
        }
        if (encryptFile(f.absoluteFilePath(), key, target)) {
            qCWarning(lcOperations) << "encryptDirFiles: could not write" << target;
            ++failed;
        } else {
            ++written;
        }
    }
    // A failed file does not stop the ones after it, but the event with the number written goes
    // out only when none failed. An empty source folder gives 0 and ENCRYPT_DIR_OK.
    if (failed > 0)
        return ENCRYPT_DIR_WRITE_FAILED;
    emit sigFileEncryptEvent(written);
    return ENCRYPT_DIR_OK;
}
