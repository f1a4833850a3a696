/*
 * Bridges a pseudo-terminal to the hand model. The notifier calls onReadable(), which drains the
 * master side into the scanner, takes out complete frames, decodes them and writes framed replies
 * back. An incomplete frame stays in the scanner until more bytes arrive.
 */
#include "SimHandSerial.h"
#include "SimLog.h"

#include <QDebug>
#include <QSocketNotifier>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

SimHandSerial::SimHandSerial(std::shared_ptr<SimHand> hand, QObject *parent)
    : QObject(parent), m_hand(hand ? std::move(hand) : std::make_shared<SimHand>())
{
    char name[128] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        qCWarning(lcSim) << "SimHandSerial: no pseudo-terminal";
        // The hand still exists in this state; isOpen() is false and writeRaw() does nothing.
        m_master = m_slave = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    // Raw mode stops the terminal from echoing, translating or acting on bytes of the binary
    // protocol. The master is non-blocking so that the read loop ends when no data is left.
    termios t{};
    ::tcgetattr(m_slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(m_slave, TCSANOW, &t);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimHandSerial::onReadable);
}

SimHandSerial::~SimHandSerial()
{
    // The notifier must go before the descriptor it watches is closed.
    delete m_notifier;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

void SimHandSerial::writeRaw(const QByteArray &bytes)
{
    if (m_master < 0)
        return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        // An error or a full buffer ends the write and drops the remaining bytes, so the event
        // loop is never held up.
        if (n <= 0)
            return;
        done += n;
    }
}

void SimHandSerial::onReadable()
{
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        m_scanner.append(QByteArray(buf, n));
    }
    QByteArray frame;
    while (m_scanner.next(frame)) {
        const QByteArray body = m_scanner.bodyOf(frame);
        uint8_t fields[32];
        int len = 0;
        const WireMsgDef *def = wiretable::decodeBody(handwire::definitions(), WireDir::ToDevice, handwire::kRs485,
                                                      body, true, fields, sizeof fields, &len);
        if (!def)
            continue;
        for (const SimHand::Reply &r :
             m_hand->handle(static_cast<HandMsg>(def->msg), fields, len, handwire::kRs485)) {
            QByteArray out = handwire::frameRs485(wiretable::encodeBody(
                handwire::definitions(), uint32_t(r.msg), handwire::kRs485,
                reinterpret_cast<const uint8_t *>(r.fields.constData()), int(r.fields.size())));
            // XOR with a non-zero value is sure to change the byte: 0x10 becomes 0x4A. The request
            // stays pending until there is a reply to spoil.
            if (m_corruptNext && !out.isEmpty()) {
                out[out.size() - 1] = char(out.at(out.size() - 1) ^ 0x5A);
                m_corruptNext = false;
            }
            writeRaw(out);
        }
    }
}
