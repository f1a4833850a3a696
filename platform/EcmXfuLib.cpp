/*
 * Forwards the card library's calls to one attached EcmCardBackend and keeps the bring-up state
 * that decides whether a call may reach it. The stages build on each other: XF_SetDevType,
 * UserSys_Init, ECM_InitLibrary and then ECM_EcatInit, which starts the bus; after that the
 * process data, drive and SDO calls pass through. master() and running() are the gates, consulted
 * with libMutex held. Failure values differ from call to call, so a caller must test each by its
 * own convention.
 */
#include "EcmXfuLib.h"

#include "SimEcatLink.h"

#include <cstring>
#include <mutex>

namespace {

// Recursive, so a thread that already holds it may enter another library function without
// deadlocking.
std::recursive_mutex libMutex;
// The bench's card unless a test attaches its own.
EcmCardBackend *backend = &SimEcatLink::processLink();
bool platformUp = false;
bool libraryOpen = false;
bool ecatUp = false;
// Negative until a device type is accepted; UserSys_Init fails before that.
int devTypeSelected = -1;
// The setters only store the depths; they reach the card with the next ECM_InitFIFO.
uint8_t rxDepth = 255;
uint8_t txDepth = 255;

// The card is usable for master calls only after the platform and the library were started.
EcmCardBackend *master()
{
    // A link that is lost makes this null without clearing the stage flags.
    return (backend && platformUp && libraryOpen && backend->reachable()) ? backend : nullptr;
}

// Null covers both a bus that was not started and everything that master() refuses.
EcmCardBackend *running()
{
    return ecatUp ? master() : nullptr;
}

} // namespace

void setEcmCardBackend(EcmCardBackend *b)
{
    std::lock_guard lock(libMutex);
    if (!b)
        b = &SimEcatLink::processLink();
    // The outgoing card is still called here, which is why it must outlive its replacement.
    if (backend && b != backend)
        backend->stop();
    backend = b;
    // The new card has to go through the whole bring-up again, from XF_SetDevType on; the FIFO
    // depths are kept.
    platformUp = libraryOpen = ecatUp = false;
    devTypeSelected = -1;
}

int XF_SetDevType(int devType)
{
    std::lock_guard lock(libMutex);
    if (!backend || !backend->acceptsDevType(devType))
        return 0;
    devTypeSelected = devType;
    return 1;
}

int UserSys_Init(int)
{
    std::lock_guard lock(libMutex);
    if (!backend || devTypeSelected < 0)
        return -1;
    platformUp = true;
    return 0;
}

int UserSys_Close()
{
    std::lock_guard lock(libMutex);
    if (backend && ecatUp)
        backend->stop();
    // The chosen device type stays, so UserSys_Init can follow directly.
    platformUp = libraryOpen = ecatUp = false;
    return 0;
}

uint8_t ECM_InitLibrary(uint16_t *param, int)
{
    std::lock_guard lock(libMutex);
    if (!backend || !platformUp || !param)
        return 0;
    // param only has to be non-null; its contents are not read.
    libraryOpen = true;
    return 0x21;
}

int ECM_CloseLibrary()
{
    std::lock_guard lock(libMutex);
    if (backend && ecatUp)
        backend->stop();
    // platformUp stays set, so ECM_InitLibrary can reopen the library without another
    // UserSys_Init.
    libraryOpen = ecatUp = false;
    return 1;
}

int ECM_GetNetLinkPin(int *linkPin)
{
    std::lock_guard lock(libMutex);
    if (!linkPin)
        return -1;
    // Asks master(), not running(), because the link can be queried before the bus is started. A
    // usable card without a link gives pin 0 and result 1; an unusable card gives pin 0 and -1.
    auto *m = master();
    *linkPin = (m && m->linkUp()) ? 1 : 0;
    return m ? 1 : -1;
}

int ECM_EcatInit(uint16_t, int cycleTimeNs)
{
    std::lock_guard lock(libMutex);
    auto *m = master();
    if (!m || !m->linkUp())
        return -1;
    if (!m->start(cycleTimeNs))
        return -2;
    ecatUp = true;
    return 1;
}

int8_t ECM_EcatSlvCntGet()
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    // 0 stands for an empty bus as well as for one that is not running.
    return m ? int8_t(m->slaveCount()) : 0;
}

int ECM_SlaveInfoGet(uint8_t slave, uint8_t infoType, void *result)
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    if (!m || !result)
        return -1;
    // The two kinds report success differently: the vendor id gives 1, or 0 when it cannot be
    // read, while the AL status code gives 0, or -1 on failure. The caller's buffer needs 4 bytes
    // for the first and 2 for the second.
    if (infoType == 0) {
        uint32_t vendor = 0;
        if (!m->vendorId(slave, vendor))
            return 0;
        std::memcpy(result, &vendor, 4);
        return 1;
    }
    if (infoType == 7) {
        uint16_t code = 0;
        if (!m->alStatusCode(slave, code))
            return -1;
        std::memcpy(result, &code, 2);
        return 0;
    }
    return -1;
}

int ECM_EcatReconfig()
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    return m ? m->reconfigure() : -1;
}

int ECM_SetTxFIFOCnt(uint8_t count)
{
    std::lock_guard lock(libMutex);
    txDepth = count;
    return 1;
}

int ECM_SetRxFIFOCnt(uint8_t count)
{
    std::lock_guard lock(libMutex);
    rxDepth = count;
    return 1;
}

int ECM_InitFIFO()
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    if (!m)
        return -1;
    m->initFifo(rxDepth, txDepth);
    return 1;
}

uint16_t ECM_FifoRxPdoSizeGet()
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    return m ? m->rxPdoSize() : 0;
}

uint16_t ECM_FifoTxPdoSizeGet()
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    return m ? m->txPdoSize() : 0;
}

int ECM_EcatPdoFifoDataExchangeAdv(uint8_t cmd, uint8_t, const uint8_t *rxPdo, uint8_t *txPdo, uint16_t rxSize,
                                   uint8_t *fifoCount, uint8_t *out1, uint8_t *out2, uint8_t *out3)
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    if (!m || !rxPdo || !txPdo || !fifoCount)
        return -1;
    // Only cmd 3 queues the outgoing image; any other value just reads. The backend gets fifoCount
    // by reference and can update it.
    m->exchange(cmd == 3, rxPdo, rxSize, txPdo, *fifoCount);
    for (uint8_t *o : {out1, out2, out3})
        if (o)
            *o = 0;
    return 1;
}

int ECM_ClearFIFO(uint8_t)
{
    std::lock_guard lock(libMutex);
    if (auto *m = running())
        m->clearFifo();
    return 1;
}

int ECM_Drv402SM_StateSet(uint8_t slave, uint8_t state)
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    return (m && m->drive402State(slave, state)) ? 1 : 0;
}

int ECM_Drv402SM_AdvConfig(uint8_t, uint8_t, uint8_t, uint8_t)
{
    std::lock_guard lock(libMutex);
    // No setting is passed to the card; the result only tells whether the bus is running.
    return running() ? 1 : 0;
}

int ECM_Drv402SM_Enable_EX(uint8_t slave, uint8_t, uint8_t)
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    if (!m)
        return 0;
    // Switches the automatic fault reset of the slave and nothing else; drive states are requested
    // through ECM_Drv402SM_StateSet.
    m->autoFaultReset(slave, true);
    return 1;
}

int ECM_Drv402SM_Disable_EX(uint8_t slave, uint8_t, uint8_t)
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    if (!m)
        return 0;
    m->autoFaultReset(slave, false);
    return 1;
}

int ECM_EcatStateUpdate()
{
    std::lock_guard lock(libMutex);
    // Nothing is fetched here, since ECM_EcatStateGet asks the card itself.
    return running() ? 1 : -1;
}

int ECM_EcatStateSet(uint8_t slave, uint8_t state)
{
    std::lock_guard lock(libMutex);
    if (auto *m = running())
        m->setState(slave, state);
    return 1;
}

int ECM_EcatStateGet(uint8_t, uint8_t *state)
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    if (!m || !state)
        return 0;
    // The slave number is not used: the backend reports a single state.
    return m->state(*state) ? 1 : 0;
}

int ECM_EcatSdoWrite(uint8_t slave, uint16_t index, uint8_t subIndex, uint16_t size, int, const void *data)
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    // Sizes 1 to 64 pass; 0 and 65 are refused before the card is asked. The timeout has no
    // effect.
    if (!m || !data || size == 0 || size > 64)
        return 0;
    return m->sdoWrite(slave, index, subIndex, static_cast<const uint8_t *>(data), size) ? 1 : 0;
}

int ECM_EcatSdoRead(uint8_t slave, uint16_t index, uint8_t subIndex, uint16_t size, int, void *data)
{
    std::lock_guard lock(libMutex);
    auto *m = running();
    if (!m || !data || size == 0 || size > 64)
        return 0;
    return m->sdoRead(slave, index, subIndex, static_cast<uint8_t *>(data), size) ? 1 : 0;
}
