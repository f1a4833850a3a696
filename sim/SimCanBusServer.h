#pragma once

#include <atomic>
#include <string>
#include <thread>

class SimCanBus;

// Serves a SimCanBus on a local stream socket, so that the adapter stand-ins of another process
// (or of the same one, in tests) reach it as they would reach hardware. One thread handles
// every client in turn; requests are short and never wait.
class SimCanBusServer
{
public:
    explicit SimCanBusServer(SimCanBus &bus); // the bus outlives the server
    ~SimCanBusServer();

    // Listens on `endpoint`; false when it cannot (for example another bench serves it already).
    bool start(const std::string &endpoint);
    void stop();
    const std::string &endpoint() const { return m_endpoint; }

private:
    void run();

    SimCanBus &m_bus;
    std::string m_endpoint;
    int m_listenFd = -1;
    int m_wakePipe[2] = {-1, -1};
    std::thread m_thread;
};
