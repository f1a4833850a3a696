#include "JointAutoSearch.h"

#include "MotorApi.h"
#include "ThreadHandover.h"

#include <QMetaObject>
#include <QVariantMap>

JointAutoSearch::Backend JointAutoSearch::deviceBackend()
{
    return {&Motor_GetEcmUsbSlvNum, &Motor_GetEcmXfuPcieSlvNum, &Motor_GetEcmXfuUsbSlvNum, &Motor_CanGetNodeInfo};
}

JointAutoSearch::JointAutoSearch(QObject *parent, Backend backend)
    : QObject(parent)
    , m_backend(std::move(backend))
{
}

JointAutoSearch::~JointAutoSearch()
{
    ++m_generation;
    if (m_worker.joinable())
        m_worker.join();
}

bool JointAutoSearch::start(int maxCanId)
{
    if (m_busy)
        return false;
    if (m_worker.joinable())
        m_worker.join(); // finished already: it cleared the busy flag as its last delivery
    const unsigned generation = ++m_generation;
    setBusy(true);
    m_worker = std::thread([this, maxCanId, generation] { run(maxCanId, generation); });
    return true;
}

void JointAutoSearch::cancel()
{
    ++m_generation;
}

void JointAutoSearch::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

void JointAutoSearch::post(unsigned generation, std::function<void()> deliver)
{
    // The worker's results reach the GUI thread through Qt's event queue; the hand-over is named
    // so that ThreadSanitizer sees the order Qt's own lock gives it.
    zem::postHandedOver(this, [this, generation, deliver = std::move(deliver)] {
        if (generation == m_generation)
            deliver();
    });
}

void JointAutoSearch::run(int maxCanId, unsigned generation)
{
    // Worker thread: only the backend and post() from here.
    const auto live = [&] { return generation == m_generation; };
    if (live()) {
        const int usb = m_backend.usbSlaves ? m_backend.usbSlaves() : 0;
        const int pcie = m_backend.pcieSlaves ? m_backend.pcieSlaves() : 0;
        const int xfuUsb = m_backend.xfuUsbSlaves ? m_backend.xfuUsbSlaves() : 0;
        post(generation, [this, usb, pcie, xfuUsb] { emit ecatCounted(usb, pcie, xfuUsb); });
    }
    for (const auto &[type, channels] : {std::pair{4, kControlCanChannels}, std::pair{5, kPcanChannels}}) {
        if (!live() || !m_backend.canNodes)
            break;
        QVariantList joints;
        for (const CanNodeInfo &node : m_backend.canNodes(channels, maxCanId, kBitrate, kTimeoutUnits, type)) {
            joints << QVariantMap{{"canId", node.canId}, {"channel", node.channel}, {"modelId", node.motorId},
                                  {"deviceIdx", node.deviceIdx}};
        }
        post(generation, [this, type = type, joints] { emit canListed(type, joints); });
    }
    // Always delivered, also for a cancelled run: the busy flag must come down.
    zem::postHandedOver(this, [this, generation] {
        setBusy(false);
        emit finished(generation != m_generation);
    });
}
