#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>

class EcmCardBackend;

// Serves a simulated card on a local stream socket, so that the card library stand-in of another
// process (or of the same one, in tests) reaches it as it would reach the card in its PC. One
// thread per client; card calls are serialised as the library serialises them. The client that
// starts EtherCAT owns the card until it stops it or goes away (the card then stops, as when the
// master process ends); meanwhile every other client is refused.
class SimEcatCardServer
{
public:
    explicit SimEcatCardServer(EcmCardBackend &card); // the card outlives the server
    ~SimEcatCardServer();
    SimEcatCardServer(const SimEcatCardServer &) = delete;
    SimEcatCardServer &operator=(const SimEcatCardServer &) = delete;

    // Listens on `endpoint`; false when it cannot (for example another bench serves it already).
    bool start(const std::string &endpoint);
    void stop();
    const std::string &endpoint() const { return m_endpoint; }
    int clientCount() const;

private:
    void acceptLoop();
    void serve(int fd);
    void dropClient(int fd);

    EcmCardBackend &m_card;
    std::string m_endpoint;
    int m_listenFd = -1;
    int m_wakePipe[2] = {-1, -1};
    std::thread m_acceptThread;
    mutable std::mutex m_mutex; // card calls, owner and the client table
    int m_owner = -1;           // fd of the client that runs the card
    std::map<int, std::thread> m_clients;
};
