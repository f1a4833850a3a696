#pragma once

#include "ECMPCIEInterface.h"
#include "EcatPositionRamp.h"
#include "OwnerThreadDelete.h"
#include "SeqTaskList.h"
#include "TimerThread.h"

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

// A reply on its way from the exchange thread to the GUI thread.
using SharedPtrCallbackFunc = std::shared_ptr<std::function<void()>>;
Q_DECLARE_METATYPE(SharedPtrCallbackFunc)

// Cyclic parameters of one drive, turned into RxPDO values before every exchange in OP.
struct RunParam {
    bool runFlag = false;
    bool erase = false;
    int runMode = -1; // 0 stop, 1 PP, 6 homing, 8 CSP, 9 CSV, 10 CST
    int value = -1;
};

// What the card connection registers per joint.
struct SlaveConnInfo {
    int slvId = -1;
    void *conn = nullptr; // the card connection; only counted here
    int devIndex = -1;
};

// One EtherCAT master on one PCIe card (or the card library's USB variant): owns the card
// interface, runs the exchange thread that brings the bus up and exchanges process data, and
// turns the connections' requests into tasks on its three lists, all worked by that thread.
// Every library call is made on the exchange thread once it runs. Lives on the GUI thread; the
// builders may be called from any thread (the lists lock themselves).
class ECMPCIEDevice : public QObject
{
    Q_OBJECT

public:
    struct Timing {
        int fifoDepth = 8;        // frames kept queued in the card (latency of a new target)
        int fifoWaitMs = 1;       // pause when the FIFO holds fifoDepth frames
        int idlePassMs = 1;       // pause of a pass outside OP
        int nonRealtimeGapMs = 100; // at most one non-realtime task per gap outside PRE_OP
        int bringUpTimeoutMs = 5000;
        int stopDrainMs = 300;    // how long a stop waits for queued stops to reach the drives
    };

    // The owner's handle. The exchange thread shares the device while it runs, so a thread that
    // overruns its stop limit keeps it alive; the last to let go deletes it on the owner's thread.
    using Handle = std::unique_ptr<ECMPCIEDevice, StopAndRelease<ECMPCIEDevice>>;
    static Handle create();
    static Handle create(const Timing &timing);

    int connectEcatSlave(int devType, uint16_t devIndex, int slvId, int cycleTime);
    int openEcat(int devType, uint16_t devIndex, int slvId, int cycleTime, int dcActCode);
    int checkDeviceState() const { return state == 1 ? 0 : 1288; }
    void stopExchange();

    bool registConnInfo(const SlaveConnInfo &info);
    int deregistConnInfo(int slvId);
    int connectionCount() const;
    int resetConnections();

    void addPreExchangeTask(std::function<void()> f);
    void addNonRealtimeTask(std::function<void()> f);
    void addNonRealtimeTaskFront(std::function<void()> f);
    void addPostExchangeTask(std::function<void()> f);
    void pushNonRealtime(SeqTaskPtr task) { nonRealtimeList.push(std::move(task)); }
    void addCtrlModeSetTask(int id, int8_t mode);
    void addTarPosSetTask(int id, int pos);
    void addTarSpdSetTask(int id, int spd);
    void addTarTorSetTask(int id, int16_t tor);
    void addCtrlWordSetTask(int id, int word);
    void addDisableSlvTask(int id);
    void addResetFault(int id);
    void addSaveTask(int id);
    void addSaveTaskInSDO(int id);
    void addCloseTask();
    void addNoBlockWaitTask(int ms);
    void addHomingTask(int id);
    void goHoming(int id);

    // An exchange tap runs on the exchange thread after every exchange of process data, ahead of
    // the post-exchange tasks (which run one a pass): for reads that must not wait behind them (a
    // live query). Any thread; removeExchangeTap returns once the tap runs no more. A tap must be
    // quick and must not call back into the device's tap functions.
    using ExchangeTap = std::function<void(ECMPCIEDevice &device)>;
    int addExchangeTap(ExchangeTap tap);
    void removeExchangeTap(int key);

    // Exchange thread only (tasks and handlers' task bodies).
    ECMPCIEInterface &card() { return *ecm; }
    EcatPositionRamp &ramp() { return m_ramp; }
    bool writeSDO(int id, uint16_t index, uint8_t sub, const void *value, int size, int timeout);

    bool isIdle() const { return idle.load(); }
    bool isFaulted() const { return faulted.load(); }
    bool busInOp() const { return ecm->isOpState(); }
    bool busInPreOp() const { return ecm->isPreOpState(); }
    int deviceState() const { return state.load(); }
    int slaveCount() const { return m_slaveCount.load(); }
    int devType() const { return m_devType; }
    uint64_t passCount() const { return m_passes.load(std::memory_order_relaxed); }

    int deviceIndex = -1;

signals:
    void signalRcvSDOData(SharedPtrCallbackFunc f);
    void signalRcvPDODataEx(SharedPtrCallbackFunc f);

public slots:
    void onSignalRcvSDOData(SharedPtrCallbackFunc f);
    void onSignalRcvPDODataEx(SharedPtrCallbackFunc f);

private:
    friend struct OwnerThreadDelete<ECMPCIEDevice>;
    friend struct StopAndRelease<ECMPCIEDevice>;
    explicit ECMPCIEDevice(const Timing &timing);
    ~ECMPCIEDevice() override;
    std::shared_ptr<ECMPCIEDevice> releaseSelf() { return std::move(m_self); }
    void stopThreads() { stopExchange(); }
    static bool validId(int id);
    bool openDevice();
    void runExchangeData();
    void runExchangeDataTask();
    void setCtrlMode(int id, int8_t mode);
    void updateRunFlag(int id, int value);
    void setupRunningParams();
    bool isHomingOver(int id);
    void addTask(SeqTaskList &list, std::function<void()> f, bool front = false);

    Timing m_timing;
    std::unordered_map<int, RunParam> runParams; // exchange thread only
    std::atomic<bool> exchangeRunning{false};
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> faulted{false};
    std::unique_ptr<ECMPCIEInterface> ecm;
    std::unordered_map<int, SlaveConnInfo> connInfos; // GUI thread only
    std::atomic<bool> idle{true};
    int m_devType = 0;
    uint16_t m_devIndex = 0;
    int m_cycleTime = 0;
    int m_dcActCode = 0x0300;
    std::atomic<int> state{2}; // 2 closed, 0 opening, 1 running
    std::atomic<int> m_slaveCount{0};
    std::atomic<uint64_t> m_passes{0};
    std::mutex m_tapMutex; // guards m_exchangeTaps; held while they run
    std::vector<std::pair<int, ExchangeTap>> m_exchangeTaps;
    int m_nextTapKey = 1;
    std::atomic<bool> m_hasTaps{false};
    SeqTaskList preList;
    SeqTaskList nonRealtimeList;
    SeqTaskList postList;
    int64_t waitStart = 0;
    int64_t lastNonRealtimePass = 0;
    EcatPositionRamp m_ramp;
    std::mutex m_bringUpMutex;
    std::condition_variable m_bringUpDone;
    TimerThread exchangeThread{2000};
    std::shared_ptr<ECMPCIEDevice> m_self; // the owner's share, until its handle lets go
};
