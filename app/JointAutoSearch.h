#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

struct CanNodeInfo;

// The one-click search of the workspace off the GUI thread: the EtherCAT slave counts of the
// three master kinds, then the joint modules on the ControlCAN adapters and on the PCAN adapter.
// Each branch result comes back queued to the owner's thread; a cancelled run's results are
// dropped. One run at a time: the adapters are opened by the run itself. Created, used and
// deleted on the GUI thread; the destructor waits for a running search.
class JointAutoSearch : public QObject
{
    Q_OBJECT
public:
    // What a run asks of the device layer; tests hand in their own.
    struct Backend {
        std::function<int()> usbSlaves;     // USB EtherCAT master box
        std::function<int()> pcieSlaves;    // card library, PCIe card
        std::function<int()> xfuUsbSlaves;  // card library, USB variant
        std::function<QList<CanNodeInfo>(int channels, int maxId, int kbps, int timeoutUnits, int type)> canNodes;
    };
    static Backend deviceBackend();

    // Per branch: 2 ControlCAN channels, 12 PCAN channels, 1000 kbit/s, replies gathered for
    // 20 x 25 ms per channel.
    static constexpr int kControlCanChannels = 2;
    static constexpr int kPcanChannels = 12;
    static constexpr int kBitrate = 1000;
    static constexpr int kTimeoutUnits = 20;

    explicit JointAutoSearch(QObject *parent = nullptr, Backend backend = deviceBackend());
    ~JointAutoSearch() override;

    // False while an earlier run (even a cancelled one) is still busy with the adapters.
    bool start(int maxCanId);
    // Drops every result of the present run not yet delivered; the run ends by itself.
    void cancel();
    bool isBusy() const { return m_busy; }

signals:
    void ecatCounted(int usbSlvNum, int xfuPcieSlvNum, int xfuUsbSlvNum);
    // `joints`: {"canId", "channel", "modelId", "deviceIdx"} per module, in the order found.
    void canListed(int canType, QVariantList joints);
    void finished(bool cancelled);
    void busyChanged(bool busy);

private:
    void run(int maxCanId, unsigned generation);
    void post(unsigned generation, std::function<void()> deliver);
    void setBusy(bool busy);

    Backend m_backend;
    std::thread m_worker;
    std::atomic<unsigned> m_generation{0};
    bool m_busy = false;
};
