/*
 * Gathers hand results in one list shared by all controllers, builds zeroed command records and
 * waits for particular results. followPositions joins the two, sending a query and then taking its
 * answer from the list. Nothing locks the list, so collect and the waits have to run on the same
 * thread.
 */
#pragma once

#include "HandApi.h"
#include "TestWait.h"
#include "coders/WireMsgTable.h"

#include <cstring>
#include <initializer_list>
#include <mutex>
#include <vector>

// Collects the hand results of every controller and builds hand command records.
namespace handtest {

inline std::vector<RobotHandQueryResult> &results()
{
    // A static inside an inline function is one object for the whole program, so every source file
    // that includes this header sees the same list.
    static std::vector<RobotHandQueryResult> r;
    return r;
}

inline int collect(RobotHandQueryResult *r)
{
    results().push_back(*r);
    return 0;
}

// Waits for a result of (type, sub) from ctrlId that `accept` takes, and removes what it saw.
template<typename Accept>
bool waitResult(int ctrlId, uint8_t type, uint8_t sub, RobotHandQueryResult &out, Accept accept, int timeoutMs = 2000)
{
    return zem::test::waitUntil(
        [&] {
            auto &all = results();
            for (size_t i = 0; i < all.size(); ++i) {
                if (all[i].ctrlId == ctrlId && all[i].type == type && all[i].sub == sub && accept(all[i])) {
                    out = all[i];
                    // Everything before the match goes too, other controllers' results included: a
                    // match at index 2 removes entries 0, 1 and 2. Wait for results in the order
                    // they arrive. On a timeout nothing is removed.
                    all.erase(all.begin(), all.begin() + long(i) + 1);
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
}

inline bool waitResult(int ctrlId, uint8_t type, uint8_t sub, RobotHandQueryResult &out, int timeoutMs = 2000)
{
    return waitResult(ctrlId, type, sub, out, [](const RobotHandQueryResult &) { return true; }, timeoutMs);
}

inline int16_t position(const RobotHandQueryResult &r, int finger)
{
    // Fingers count from 1 and follow two leading bytes: finger 1 is at offset 2, finger 6 at 12.
    return wiretable::readI16(r.payload + 2 + 2 * (finger - 1));
}

inline RobotHandCtrlCmd command(uint8_t type, uint8_t sub, std::initializer_list<uint8_t> payload = {})
{
    RobotHandCtrlCmd c;
    std::memset(&c, 0, sizeof c);
    c.type = type;
    c.sub = sub;
    std::copy(payload.begin(), payload.end(), c.payload);
    return c;
}

inline RobotHandCtrlCmd values16(uint8_t type, uint8_t sub, std::initializer_list<int16_t> values, int offset = 0)
{
    RobotHandCtrlCmd c = command(type, sub);
    int at = offset;
    for (int16_t v : values) {
        // The cast keeps the bits of a negative value, so -1 is written as 0xFFFF.
        wiretable::writeU16(c.payload + at, uint16_t(v));
        at += 2;
    }
    return c;
}

inline RobotHandCtrlCmd fingerMove(int finger, int16_t acc, int16_t pos, int16_t time, int16_t speed, int16_t torque)
{
    return values16(2, uint8_t(finger), {acc, pos, time, speed, torque});
}

// Six values for all fingers (type 3): two bytes 0, then fingers 1..6.
inline RobotHandCtrlCmd allFingers(uint8_t quantity, std::initializer_list<int16_t> values)
{
    return values16(3, quantity, values, 2);
}

// Polls the positions until `done` holds for a report; the reports seen.
template<typename Done>
std::vector<RobotHandQueryResult> followPositions(int ctrlId, Done done, int timeoutMs = 3000)
{
    std::vector<RobotHandQueryResult> seen;
    zem::test::waitUntil(
        [&] {
            const RobotHandCtrlCmd q = command(102, 0);
            Hand_ExecuteCmd(ctrlId, &q);
            RobotHandQueryResult r;
            // No answer within 300 ms is not a failure; the next poll sends the query again.
            if (!waitResult(ctrlId, 102, 0, r, 300))
                return false;
            seen.push_back(r);
            return done(r);
        },
        timeoutMs);
    // Returned after a timeout as well, so the caller must check the last report; the list is
    // empty if none came.
    return seen;
}

} // namespace handtest
