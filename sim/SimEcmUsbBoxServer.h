#pragma once

#include "LocalStreamServer.h"

class NextwUsbBackend;

// Serves a simulated USB master box on a local stream socket, so that the box library stand-in of
// another process (or of the same one, in tests) reaches it as it would reach the box on its USB
// port. The client whose open succeeded owns the box until it closes it or goes away (the box is
// then closed, as when the program holding the USB device ends); meanwhile every other client's
// open and transfers are refused.
class SimEcmUsbBoxServer : public LocalStreamServer
{
public:
    explicit SimEcmUsbBoxServer(NextwUsbBackend &box); // the box outlives the server
    ~SimEcmUsbBoxServer() override;

protected:
    bool handle(int client, const uint8_t *body, size_t size, std::vector<uint8_t> &reply) override;
    void clientGone(int client) override;

private:
    NextwUsbBackend &m_box;
    int m_owner = -1; // the client that opened the box
};
