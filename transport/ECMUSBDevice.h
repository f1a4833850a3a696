#pragma once

#include "ECMUSBDataStruct.h"
#include "ECMUSBInterface.h"
#include "EcatPositionRamp.h"
#include "EcmUsbSdoReceiver.h"
#include "OwnerThreadDelete.h"
#include "SeqTaskList.h"
#include "TimerThread.h"
#include "UsbTransData.h"

#include <QObject>
#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

struct UsbConnInfo {
    int32_t slvId = 0;
    EcmUsbSdoReceiver *conn = nullptr; // not owned
};

// One USB EtherCAT master box while a slave connection uses it. An exchange thread writes a request
// frame per pass (reading the response every second pass) and advances the queued tasks; a
// watchdog thread notices stalls and a failing link and queues the recovery.
// Threads: owner (GUI) thread for open, registration, readers, slots and destruction; the task
// builders from any thread; per-slave tables and frames only on the exchange thread.
class ECMUSBDevice : public QObject
{
    Q_OBJECT
public:
    struct Timing {
        int passPauseMs = 1;         // pause after every pass: the box cycles at 1 ms, no core spins
        int fifoPauseMs = 10;        // after a read with fewer than 80 free FIFO slots
        int sdoSpacingMs = 11;       // between two SDO task steps
        int watchdogPeriodMs = 100;
        int blockLimitMs = 1000;
        int failLimit = 100;         // consecutive failed passes before the link is reopened
        int reconnectLimitMs = 5000; // a reopen not back in OP by then is tried again
        int closeDisableMs = 500;
        int closeInitMs = 100;
        int passLogEvery = 1000;     // the pass line is logged once per this many passes
        int verifyRetries = 1000;
    };

    // The owner's handle. The threads share the device while they run, so one that overruns its
    // stop limit keeps it alive; the last to let go deletes it on the owner's thread.
    using Handle = std::unique_ptr<ECMUSBDevice, StopAndRelease<ECMUSBDevice>>;
    static Handle create();
    static Handle create(Timing timing);

    int openDevice(int cycleTime);
    int registConnInfo(const UsbConnInfo &info);
    void dergistConnInfo(int slvId);
    int getConnCount() const { return int(m_connList.size()); }
    void pushPDORecvHandler(std::function<void(std::vector<ECMUSBDataStruct>)> handler);
    // A response tap sees, on the exchange thread after each response read, the slaves' process
    // values (null outside OP) and the SDO reply when a new one came (null otherwise, its slave
    // by logical id), before they go on to the owner's thread: for work that must not wait for
    // that thread. Any thread; removeResponseTap returns once the tap runs no more. A tap must be
    // quick and must not call back into the device.
    using ResponseTap = std::function<void(const std::vector<ECMUSBDataStruct> *values, const UsbTransData *sdoReply,
                                           int sdoLogId)>;
    int addResponseTap(ResponseTap tap);
    void removeResponseTap(int key);

    static int getDataAcuPos(int index, const std::vector<ECMUSBDataStruct> &data);
    static int getDataAcuTor(int index, const std::vector<ECMUSBDataStruct> &data);
    static int getDataAcuCurr(int index, const std::vector<ECMUSBDataStruct> &data);
    static int toCia402State(int statusword);
    static QString statusName(int code);

    // Exchange thread.
    void slvSetRunTarVal(int slvId, int driveFlag, int tarVal);
    void stopDrive(int slvId);
    void setRunMode(int slvId, int mode);
    void trySetAllRunMode();

    // Task builders (any thread).
    void addMasterSetStateTask(int state, std::function<void()> onSuccess = {});
    void addMasterSetAxisTask();
    void addMasterSetDCTask(int cycleTime);
    void addSlvSetStateTask(int slvId, int state);
    void addSetDeviceStateTask(int state, std::function<void()> onSuccess = {});
    void addNoBlockWaitTask(int ms);
    void addSlvALMCLRTask(int slvId, int index, int subIdx, int16_t value);
    void clearSlvAlarm(int slvId);
    // `started` runs on the exchange thread when the read's turn has come (sent or not).
    void addSDORecvTask(int slvId, int index, int subIdx, std::function<void()> started = {});
    void addSDOSendTask(int slvId, int index, int subIdx, int32_t value, int size);
    void slvSetRunTarValInQue(int slvId, int driveFlag, int tarVal);
    void checkPowerAndSetRunModeInQue(int slvId, int mode);
    void slvSetRunModeInQue(int slvId, int mode);
    void slvStopDriveInQue(int slvId);
    void addUSBReconnTask();
    void addAfterBlockTask();
    void addStepTask(std::function<void()> step);
    void addInitTask();
    void startGoHome(int slvId);
    void startGoHomeAll();

    // State for the connection and tests.
    int masterState() const { return m_masterState; }
    int runModeProc() const { return m_runModeProc; }
    bool initDone() const { return m_initDone; }
    bool usbFailed() const { return m_usbFailed; }
    bool usbReconnecting() const { return m_usbReconnecting; }
    int usbFailCount() const { return m_usbFailCount; }
    int slaveCount() const { return m_slaveCount; } // last accepted set-axis answer; -1 before
    size_t taskCount() const { return m_taskList.size(); }
    bool threadsStarted() const { return m_watchdogThread.isStarted() || m_exchangeThread.isStarted(); }
    const ECMUSBInterface &usbInterface() const { return *m_usb; }
    EcatPositionRamp &ramp() { return m_ramp; }

signals:
    void signalRcvPDOData(std::vector<ECMUSBDataStruct> data);
    void signalRcvSDOData(UsbTransData sdoData);

public slots:
    void onSignalRcvPDOData(std::vector<ECMUSBDataStruct> data);
    void onSignalRcvSDOData(UsbTransData sdoData);

private:
    friend struct OwnerThreadDelete<ECMUSBDevice>;
    friend struct StopAndRelease<ECMUSBDevice>;
    explicit ECMUSBDevice(Timing timing);
    ~ECMUSBDevice() override;
    std::shared_ptr<ECMUSBDevice> releaseSelf() { return std::move(m_self); }
    // Bounded stop of both threads; an exchange thread past its limit finds its task lists empty
    // so that it ends as soon as its call returns.
    void stopThreads();
    void exchangeLoop();
    void watchdogLoop();
    void exchangeCycle();
    void writeRunTargets();
    void processSdoTask();
    bool exchangeFrames();
    bool readResponse();
    void processDeviceData();
    void handleUsbFailure();
    void resetRunState();
    void closeMaster();
    void writeSdo(int slvId, int index, int subIdx, int32_t value, int size);
    SeqTaskPtr newTask(int timeoutMs = 1000);
    int fifoFree() const;

    Timing m_timing;
    std::unique_ptr<ECMUSBInterface> m_usb;
    int32_t m_cycleTime = 1000;
    int32_t m_cycleCount = 0;
    std::deque<std::function<void(std::vector<ECMUSBDataStruct>)>> m_pdoRecvHandlers;
    std::mutex m_tapMutex; // guards m_responseTaps; held while a tap runs
    std::vector<std::pair<int, ResponseTap>> m_responseTaps;
    int m_nextTapKey = 1;
    std::atomic<bool> m_hasTaps{false};
    SeqTaskList m_taskList;
    SeqTaskList m_sdoTaskList;
    std::map<int32_t, UsbConnInfo> m_connList;
    std::unordered_map<int32_t, int16_t> m_slvStates;
    std::atomic<int32_t> m_masterState{-1};
    std::atomic<int32_t> m_runModeProc{-1};
    struct RunTarget {
        int32_t driveFlag = 0;
        int32_t tarVal = 0;
    };
    std::map<int32_t, RunTarget> m_slvRunTargets;
    std::map<int32_t, int32_t> m_slvRunModes;
    TimerThread m_watchdogThread{1000};
    TimerThread m_exchangeThread{2000};
    std::atomic<bool> m_watchdogRunning{false};
    std::atomic<bool> m_exchangeRunning{false};
    std::atomic<bool> m_blockRestartPending{false};
    std::atomic<int64_t> m_heartbeat{0};
    std::atomic<int32_t> m_usbFailCount{0};
    std::atomic<bool> m_usbFailed{false};
    std::atomic<bool> m_usbReconnecting{false};
    std::atomic<int64_t> m_reconnectStart{0};
    std::atomic<bool> m_initDone{false};
    std::atomic<int32_t> m_slaveCount{-1};
    int64_t m_waitStart = 0;
    std::vector<int32_t> m_stateSlvIds;
    // Per device (two boxes never share the SDO pacing).
    int64_t m_lastSdoStep = -1;
    UsbTransData m_lastSdoReply{};
    EcatPositionRamp m_ramp;
    std::shared_ptr<ECMUSBDevice> m_self; // the owner's share, until its handle lets go
};

Q_DECLARE_METATYPE(UsbTransData)
Q_DECLARE_METATYPE(std::vector<ECMUSBDataStruct>)
