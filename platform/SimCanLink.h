#pragma once

#include "SimCanWire.h"

#include <string>

// Client side of the simulated CAN bus: carries the adapter stand-ins' calls to the device bench.
// Each calling thread keeps its own socket, so channel workers never wait for one another; a
// broken socket is reopened once per call. With no bench the call fails at once.
namespace SimCanLink {

// Endpoint used from now on by every thread (tests point it at a bus of their own).
void setEndpoint(const std::string &path);
std::string endpoint();

// Sends one request and waits for its response (at most the reply time-out). False when no
// bench answered; the response then holds Status::NoBench.
bool call(const simcan::Request &request, simcan::Response &response);

} // namespace SimCanLink
