#pragma once

#include "LocalStreamClient.h"
#include "NextwUsbLib.h"
#include "SimEcmUsbWire.h"

#include <mutex>
#include <string>

// The USB master box library's way to the simulated box of the device bench: every library call
// goes over a local stream socket as one request. An open connects (and says hello) when there is
// no connection yet; a close releases the box and drops the connection. Once the connection breaks
// (bench gone), every transfer fails until the next open finds the bench again, as with a box pulled
// from the PC. This is the library's box unless a test attaches another with setNextwUsbBackend.
class SimEcmUsbLink : public NextwUsbBackend
{
public:
    SimEcmUsbLink();
    ~SimEcmUsbLink() override;
    SimEcmUsbLink(const SimEcmUsbLink &) = delete;
    SimEcmUsbLink &operator=(const SimEcmUsbLink &) = delete;

    // Endpoint used from the next open on (tests point it at a box of their own).
    static void setEndpoint(const std::string &path);
    static std::string endpoint();
    // The link the library uses when no other box is attached (lives as long as the process).
    static SimEcmUsbLink &processLink();

    bool connected() const;

    bool open() override;
    void close() override;
    bool write(const uint8_t *frame) override;
    bool read(uint8_t *frame) override;

private:
    bool connectLocked();
    // One request and its response; a failed exchange drops the connection (response: not ok).
    simecmusb::Response call(const simecmusb::Request &request);

    mutable std::mutex m_mutex; // one request at a time on the socket
    localstream::Client m_client;
};
