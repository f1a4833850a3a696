#pragma once

#include <cstdint>
#include <vector>

// One simulated EtherCAT slave behind the simulated card. The card calls it on its cycle thread
// and from the library stand-in, always with the card's lock held, so a slave needs no lock.
class SimEcatSlave
{
public:
    virtual ~SimEcatSlave() = default;

    virtual uint32_t vendorId() const = 0;
    // Bytes of process data each way once the mapping is in force; 0 for a slave without PDOs.
    virtual int rxPdoBytes() const { return 0; }
    virtual int txPdoBytes() const { return 0; }
    virtual void applyOutputs(const uint8_t *, int) {}
    virtual void readInputs(uint8_t *, int) const {}
    // One bus cycle; outputsValid is false outside OP (SAFE_OP keeps the drive's outputs safe).
    virtual void cycle(double seconds, bool outputsValid) { (void)seconds; (void)outputsValid; }
    virtual bool sdoWrite(uint16_t, uint8_t, const uint8_t *, int) { return false; }
    virtual bool sdoRead(uint16_t, uint8_t, uint8_t *, int) { return false; }
    // The CiA 402 state as the library's drive state machine sees it; -1 for a slave without one.
    virtual int drive402State() const { return -1; }
    virtual uint16_t statusword() const { return 0; }
    virtual uint16_t alStatusCode() const { return 0; }
};

// A slave of another vendor without process data (a bus coupler).
class SimEcatCoupler : public SimEcatSlave
{
public:
    explicit SimEcatCoupler(uint32_t vendor = 0x00000002) : m_vendor(vendor) {}
    uint32_t vendorId() const override { return m_vendor; }

private:
    uint32_t m_vendor;
};
