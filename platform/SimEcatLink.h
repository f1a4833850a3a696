#pragma once

#include "EcmXfuLib.h"
#include "LocalStreamClient.h"
#include "SimEcatWire.h"

#include <mutex>
#include <string>

// The card library stand-in's way to the simulated card of the device bench: every card call goes
// over a local stream socket as one request. The connection is made when the library selects its
// device type (the first call of every open) and kept; once it breaks (bench gone), every call fails
// until the next open finds the bench again, as with a card pulled from the PC. This is the library's
// card unless a test attaches another with setEcmCardBackend.
class SimEcatLink : public EcmCardBackend
{
public:
    SimEcatLink();
    ~SimEcatLink() override;
    SimEcatLink(const SimEcatLink &) = delete;
    SimEcatLink &operator=(const SimEcatLink &) = delete;

    // Endpoint used from the next open on (tests point it at a card of their own).
    static void setEndpoint(const std::string &path);
    static std::string endpoint();
    // The link the library uses when no other card is attached (lives as long as the process).
    static SimEcatLink &processLink();

    bool connected() const;
    void disconnect();

    bool acceptsDevType(int devType) override;
    bool linkUp() override;
    bool start(int cycleTimeNs) override;
    void stop() override;
    int slaveCount() override;
    bool vendorId(int slave, uint32_t &vendor) override;
    bool alStatusCode(int slave, uint16_t &code) override;
    int reconfigure() override;
    uint16_t rxPdoSize() override;
    uint16_t txPdoSize() override;
    void initFifo(int rxDepth, int txDepth) override;
    void exchange(bool queueRx, const uint8_t *rx, uint16_t rxSize, uint8_t *tx, uint8_t &fifoCount) override;
    void clearFifo() override;
    bool drive402State(int slave, uint8_t state) override;
    void autoFaultReset(int slave, bool on) override;
    void setState(int slave, uint8_t state) override;
    bool state(uint8_t &state) override;
    bool sdoWrite(int slave, uint16_t index, uint8_t sub, const uint8_t *data, int size) override;
    bool sdoRead(int slave, uint16_t index, uint8_t sub, uint8_t *data, int size) override;
    bool reachable() override { return connected(); }

private:
    bool open();
    void closeLocked();
    // One request and its response; a failed exchange closes the connection (response: not ok).
    simecat::Response call(const simecat::Request &request);
    simecat::Response call(simecat::Op op, int32_t a = 0, int32_t b = 0);

    mutable std::mutex m_mutex;
    localstream::Client m_client;
};
