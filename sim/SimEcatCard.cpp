/*
 * Plays an EtherCAT master whose cycle thread hands each slave its slice of the current output
 * frame, steps the slaves and gathers their inputs into one image. The host queues output frames
 * and fetches that image through exchange. Outputs flow only in state 8, inputs from state 4 up. A
 * state machine per slave may replace the controlword at the head of a slice. m_slaves and
 * m_machines share their indexes and must change together under the mutex; cycleLocked,
 * machineWord, collectInputs and pdoBytes expect it held.
 */
#include "SimEcatCard.h"

#include "SimEcatDrive.h"
#include "SimEcatSlave.h"

#include <algorithm>
#include <chrono>
#include <cstring>

SimEcatCard::SimEcatCard() = default;

SimEcatCard::~SimEcatCard()
{
    stop();
}

void SimEcatCard::addSlave(std::shared_ptr<SimEcatSlave> slave)
{
    std::lock_guard lock(m_mutex);
    m_slaves.push_back(std::move(slave));
    m_machines.resize(m_slaves.size());
}

void SimEcatCard::unplugLastSlave()
{
    std::lock_guard lock(m_mutex);
    if (m_slaves.empty())
        return;
    m_slaves.pop_back();
    m_machines.resize(m_slaves.size());
}

// Null means either an index outside the line or a slave that is not a SimEcatDrive.
std::shared_ptr<SimEcatDrive> SimEcatCard::drive(int physical) const
{
    std::lock_guard lock(m_mutex);
    if (physical < 0 || physical >= int(m_slaves.size()))
        return nullptr;
    return std::dynamic_pointer_cast<SimEcatDrive>(m_slaves[size_t(physical)]);
}

int SimEcatCard::fifoLevel() const
{
    std::lock_guard lock(m_mutex);
    return int(m_fifo.size());
}

int SimEcatCard::alState() const
{
    std::lock_guard lock(m_mutex);
    return m_al;
}

bool SimEcatCard::acceptsDevType(int devType)
{
    return std::find(m_devTypes.begin(), m_devTypes.end(), devType) != m_devTypes.end();
}

bool SimEcatCard::start(int cycleTimeNs)
{
    // Joins any earlier cycle thread: runCycles reads m_cycleNs outside the lock, and assigning to
    // a joinable std::thread would end the program.
    stop();
    {
        std::lock_guard lock(m_mutex);
        // No cycle is shorter than 100 microseconds: a request for 0 or 50000 ns becomes 100000,
        // so the loop cannot spin without sleeping.
        m_cycleNs = std::max(cycleTimeNs, 100000);
        m_al = 1;
        m_fifo.clear();
        m_lastFrame = Frame{};
        m_machines.assign(m_slaves.size(), StateMachine{});
    }
    ++m_opens;
    m_running = true;
    m_thread = std::thread([this] { runCycles(); });
    return true;
}

void SimEcatCard::stop()
{
    // The join comes before the lock, since a cycle needs the mutex to finish; waiting for it with
    // the mutex held would deadlock.
    m_running = false;
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard lock(m_mutex);
    m_al = 1;
    m_fifo.clear();
}

void SimEcatCard::runCycles()
{
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    while (m_running) {
        // Counted from the planned time and not from the wake-up, so small delays do not add up.
        next += std::chrono::nanoseconds(m_cycleNs);
        {
            std::lock_guard lock(m_mutex);
            cycleLocked(m_cycleNs / 1e9);
        }
        std::this_thread::sleep_until(next);
        if (clock::now() - next > std::chrono::milliseconds(50))
            next = clock::now(); // the machine was stalled: do not catch up in a burst
    }
}

void SimEcatCard::cycleLocked(double seconds)
{
    const bool op = m_al == 8;
    if (op) {
        if (!m_fifo.empty()) {
            m_lastFrame = std::move(m_fifo.front());
            m_fifo.pop_front();
            ++m_framesApplied;
        }
        // Slices lie in bus order: after a slave of 12 bytes the next one starts at offset 12. A
        // slice the frame does not fully cover goes out as zeros, as before the first frame
        // arrives.
        size_t offset = 0;
        for (size_t i = 0; i < m_slaves.size(); ++i) {
            const int n = m_slaves[i]->rxPdoBytes();
            if (n <= 0)
                continue;
            std::vector<uint8_t> out(size_t(n), 0);
            if (offset + size_t(n) <= m_lastFrame.bytes.size())
                std::memcpy(out.data(), m_lastFrame.bytes.data() + offset, size_t(n));
            offset += size_t(n);
            // A slave with outputs must map its controlword first, as these two bytes are taken
            // for it whatever the mapping.
            uint16_t host = 0;
            std::memcpy(&host, out.data(), 2);
            const uint16_t word = machineWord(i, host, m_lastFrame.seq);
            std::memcpy(out.data(), &word, 2);
            m_slaves[i]->applyOutputs(out.data(), n);
        }
    }
    // Slaves are stepped in every state, after the outputs, so the inputs collected below already
    // reflect this cycle.
    for (auto &s : m_slaves)
        s->cycle(seconds, op);
    if (m_al >= 4)
        collectInputs();
}

// The library's drive state machine writes the controlword of a drive it is moving to a state;
// once there it keeps its word until the host writes a new controlword.
uint16_t SimEcatCard::machineWord(size_t i, uint16_t hostWord, uint64_t frameSeq)
{
    StateMachine &m = m_machines[i];
    const int st = m_slaves[i]->drive402State();
    // A CiA 402 fault reset acts on a rising bit 7, so the word alternates between 0x0080 and
    // 0x0000 while the fault lasts. Each call flips the phase, so call this once per slave and
    // cycle.
    if (m.autoReset && st == SimEcatDrive::Fault) {
        m.resetPhase = !m.resetPhase;
        return m.resetPhase ? 0x0080 : 0x0000;
    }
    if (!m.active)
        return hostWord;
    // The host takes over once the drive is there and the host has written a new word since.
    const int reached = m.target == 0x40 ? SimEcatDrive::SwitchOnDisabled
                        : m.target == 0x21 ? SimEcatDrive::ReadyToSwitchOn
                        : m.target == 0x23 ? SimEcatDrive::SwitchedOn
                                           : SimEcatDrive::OperationEnabled;
    // If the request came at frame 40 with host word 0x0006, frame 41 repeating 0x0006 leaves the
    // machine in charge, and frame 42 with 0x000F ends it, provided the drive has arrived. The
    // sequence test keeps frames queued before the request from ending it.
    if (st == reached && frameSeq > m.seq && hostWord != m.hostWord) {
        m.active = false;
        return hostWord;
    }
    switch (m.target) {
    case 0x40:
        return 0x0000;
    case 0x21:
        return 0x0006;
    case 0x23:
        return st == SimEcatDrive::SwitchOnDisabled ? 0x0006 : 0x0007;
    // Climbs by the state the drive shows now: 0x0080 out of a fault, then 0x0006, 0x0007 and
    // 0x000F, which is also the word that holds it enabled.
    case 0x27:
        if (st == SimEcatDrive::Fault)
            return 0x0080;
        if (st == SimEcatDrive::SwitchOnDisabled)
            return 0x0006;
        if (st == SimEcatDrive::ReadyToSwitchOn)
            return 0x0007;
        return 0x000F;
    default:
        return hostWord;
    }
}

void SimEcatCard::collectInputs()
{
    // Starts from zeros and packs the slaves in bus order; one without inputs takes no room.
    m_inputs.assign(size_t(pdoBytes()), 0);
    size_t offset = 0;
    for (auto &s : m_slaves) {
        const int n = s->txPdoBytes();
        if (n <= 0)
            continue;
        s->readInputs(m_inputs.data() + offset, n);
        offset += size_t(n);
    }
}

int SimEcatCard::pdoBytes() const
{
    int n = 0;
    for (const auto &s : m_slaves)
        n += s->txPdoBytes();
    return n;
}

int SimEcatCard::slaveCount()
{
    std::lock_guard lock(m_mutex);
    return int(m_slaves.size());
}

bool SimEcatCard::vendorId(int slave, uint32_t &vendor)
{
    std::lock_guard lock(m_mutex);
    if (slave < 0 || slave >= int(m_slaves.size()))
        return false;
    vendor = m_slaves[size_t(slave)]->vendorId();
    return true;
}

bool SimEcatCard::alStatusCode(int slave, uint16_t &code)
{
    std::lock_guard lock(m_mutex);
    if (slave < 0 || slave >= int(m_slaves.size()))
        return false;
    code = m_slaves[size_t(slave)]->alStatusCode();
    return true;
}

int SimEcatCard::reconfigure()
{
    std::lock_guard lock(m_mutex);
    // Slaves of other types are passed over, and the result is 0 whatever the mappings hold.
    for (auto &s : m_slaves) {
        if (auto d = std::dynamic_pointer_cast<SimEcatDrive>(s))
            d->takeMapping(); // a drive with a broken mapping carries no process data
    }
    return 0;
}

uint16_t SimEcatCard::rxPdoSize()
{
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const auto &s : m_slaves)
        n += s->rxPdoBytes();
    return uint16_t(n);
}

uint16_t SimEcatCard::txPdoSize()
{
    std::lock_guard lock(m_mutex);
    return uint16_t(pdoBytes());
}

void SimEcatCard::initFifo(int rxDepth, int)
{
    std::lock_guard lock(m_mutex);
    // A depth below 1 would leave exchange unable to queue anything.
    m_rxDepth = std::max(1, rxDepth);
    m_fifo.clear();
}

void SimEcatCard::exchange(bool queueRx, const uint8_t *rx, uint16_t rxSize, uint8_t *tx, uint8_t &fifoCount)
{
    std::lock_guard lock(m_mutex);
    // A frame that meets a full FIFO is dropped and uses up no sequence number.
    if (queueRx && int(m_fifo.size()) < m_rxDepth)
        m_fifo.push_back({m_nextSeq++, std::vector<uint8_t>(rx, rx + rxSize)});
    if (m_al >= 4)
        collectInputs(); // the newest inputs the slaves hold
    // tx needs room for the whole image, up to 2000 bytes; what lies past the image is left
    // untouched.
    std::memcpy(tx, m_inputs.data(), std::min<size_t>(m_inputs.size(), 2000));
    // The count saturates: 300 queued frames are reported as 255.
    fifoCount = uint8_t(std::min<size_t>(m_fifo.size(), 255));
}

void SimEcatCard::clearFifo()
{
    std::lock_guard lock(m_mutex);
    m_fifo.clear();
}

bool SimEcatCard::drive402State(int slave, uint8_t state)
{
    std::lock_guard lock(m_mutex);
    // A negative drive state marks a slave without a CiA 402 machine, which cannot take the
    // request. True means accepted, not reached: the cycle thread does the moving through
    // machineWord.
    if (slave < 0 || slave >= int(m_slaves.size()) || m_slaves[size_t(slave)]->drive402State() < 0)
        return false;
    StateMachine &m = m_machines[size_t(slave)];
    m.active = true;
    m.target = state;
    // The host's word as the drive will see it next: the newest queued frame, else the last applied.
    const Frame &newest = m_fifo.empty() ? m_lastFrame : m_fifo.back();
    const std::vector<uint8_t> &frame = newest.bytes;
    m.seq = newest.seq;
    size_t offset = 0;
    for (int i = 0; i < slave; ++i)
        offset += size_t(m_slaves[size_t(i)]->rxPdoBytes());
    // Stays 0 when no frame covers this slave, so the first nonzero word from the host counts as
    // new.
    m.hostWord = 0;
    if (offset + 2 <= frame.size())
        std::memcpy(&m.hostWord, frame.data() + offset, 2);
    return true;
}

void SimEcatCard::autoFaultReset(int slave, bool on)
{
    std::lock_guard lock(m_mutex);
    if (slave >= 0 && slave < int(m_machines.size()))
        m_machines[size_t(slave)].autoReset = on;
}

// The slave number is ignored, as the whole line shares one state.
void SimEcatCard::setState(int, uint8_t state)
{
    std::lock_guard lock(m_mutex);
    if (state != 1 && state != 2 && state != 4 && state != 8)
        return;
    // The request is dropped silently, so the host finds out only by reading the old state back.
    if (int(state) == m_stuckState)
        return;
    m_al = state;
    // Queued outputs must not be replayed on a return to state 8. m_lastFrame is kept and applies
    // again until a new frame comes.
    if (state < 8)
        m_fifo.clear();
}

bool SimEcatCard::state(uint8_t &state)
{
    std::lock_guard lock(m_mutex);
    state = uint8_t(m_al);
    return true;
}

bool SimEcatCard::sdoWrite(int slave, uint16_t index, uint8_t sub, const uint8_t *data, int size)
{
    std::lock_guard lock(m_mutex);
    if (slave < 0 || slave >= int(m_slaves.size()))
        return false;
    // Called under the lock, so an SDO access never overlaps a cycle of the same slave.
    return m_slaves[size_t(slave)]->sdoWrite(index, sub, data, size);
}

bool SimEcatCard::sdoRead(int slave, uint16_t index, uint8_t sub, uint8_t *data, int size)
{
    std::lock_guard lock(m_mutex);
    if (slave < 0 || slave >= int(m_slaves.size()))
        return false;
    return m_slaves[size_t(slave)]->sdoRead(index, sub, data, size);
}
