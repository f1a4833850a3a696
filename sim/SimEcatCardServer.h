#pragma once

#include "LocalStreamServer.h"

class EcmCardBackend;

// Serves a simulated card on a local stream socket, so that the card library stand-in of another
// process (or of the same one, in tests) reaches it as it would reach the card in its PC. One
// thread per client; card calls are serialised as the library serialises them. The client that
// starts EtherCAT owns the card until it stops it or goes away (the card then stops, as when the
// master process ends); meanwhile every other client is refused.
class SimEcatCardServer : public LocalStreamServer
{
public:
    explicit SimEcatCardServer(EcmCardBackend &card); // the card outlives the server
    ~SimEcatCardServer() override;

protected:
    bool handle(int client, const uint8_t *body, size_t size, std::vector<uint8_t> &reply) override;
    void clientGone(int client) override;

private:
    EcmCardBackend &m_card;
    int m_owner = -1; // the client that runs the card
};
