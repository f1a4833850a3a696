#pragma once

#include <cstdint>

// Our stand-in for the EtherCAT master card libraries: ECMPLATFORM.dll (device type, platform
// layer) and EcmXFUDrv.dll (the master). Same function names, arguments and results as the card
// interface relies on. Behind them sits the device bench's simulated card, reached over a socket
// (SimEcatLink; with no bench every open fails, as with no card in the PC), or whichever card a
// test attaches with setEcmCardBackend.
// Calls are serialised by one lock, so the stand-in is safe to call from any thread.

// ECMPLATFORM.dll
int XF_SetDevType(int devType);   // 1 or more: accepted
int UserSys_Init(int clockHz);    // 0 or more: started
int UserSys_Close();

// EcmXFUDrv.dll
uint8_t ECM_InitLibrary(uint16_t *param, int reserved); // library version, 0 on failure
int ECM_CloseLibrary();
int ECM_GetNetLinkPin(int *linkPin);
int ECM_EcatInit(uint16_t dcActCode, int cycleTimeNs); // 1: EtherCAT started
int8_t ECM_EcatSlvCntGet();
int ECM_SlaveInfoGet(uint8_t slave, uint8_t infoType, void *result); // type 0 vendor id, 7 AL status
int ECM_EcatReconfig();
int ECM_SetTxFIFOCnt(uint8_t count);
int ECM_SetRxFIFOCnt(uint8_t count);
int ECM_InitFIFO();
uint16_t ECM_FifoRxPdoSizeGet();
uint16_t ECM_FifoTxPdoSizeGet();
// cmd 3 queues the RxPDO image and reads the TxPDO image; cmd 2 only reads. fifoCount: frames
// still queued in the card.
int ECM_EcatPdoFifoDataExchangeAdv(uint8_t cmd, uint8_t reserved, const uint8_t *rxPdo, uint8_t *txPdo,
                                   uint16_t rxSize, uint8_t *fifoCount, uint8_t *out1, uint8_t *out2,
                                   uint8_t *out3);
int ECM_ClearFIFO(uint8_t reserved);
int ECM_Drv402SM_StateSet(uint8_t slave, uint8_t state); // 0: refused
int ECM_Drv402SM_AdvConfig(uint8_t slave, uint8_t slave2, uint8_t a, uint8_t b);
int ECM_Drv402SM_Enable_EX(uint8_t slave, uint8_t slave2, uint8_t slaveCount);
int ECM_Drv402SM_Disable_EX(uint8_t slave, uint8_t slave2, uint8_t slaveCount);
int ECM_EcatStateUpdate();                        // above 0: done
int ECM_EcatStateSet(uint8_t slave, uint8_t state); // slave 0xFF: all
int ECM_EcatStateGet(uint8_t slave, uint8_t *state); // non-zero: read
// 0 (or less) means failure; size in bytes; timeout in the library's own units.
int ECM_EcatSdoWrite(uint8_t slave, uint16_t index, uint8_t subIndex, uint16_t size, int timeout,
                     const void *data);
int ECM_EcatSdoRead(uint8_t slave, uint16_t index, uint8_t subIndex, uint16_t size, int timeout, void *data);

// What a simulated card implements; called with the stand-in's lock held, on the caller's thread.
class EcmCardBackend
{
public:
    virtual ~EcmCardBackend() = default;
    virtual bool acceptsDevType(int devType) = 0;
    virtual bool linkUp() = 0;
    virtual bool start(int cycleTimeNs) = 0; // EtherCAT init: scan the bus
    virtual void stop() = 0;                 // library closed
    virtual int slaveCount() = 0;
    virtual bool vendorId(int slave, uint32_t &vendor) = 0;
    virtual bool alStatusCode(int slave, uint16_t &code) = 0;
    virtual int reconfigure() = 0; // from the PDO mappings written; negative: failure code
    virtual uint16_t rxPdoSize() = 0;
    virtual uint16_t txPdoSize() = 0;
    virtual void initFifo(int rxDepth, int txDepth) = 0;
    virtual void exchange(bool queueRx, const uint8_t *rx, uint16_t rxSize, uint8_t *tx, uint8_t &fifoCount) = 0;
    virtual void clearFifo() = 0;
    virtual bool drive402State(int slave, uint8_t state) = 0;
    virtual void autoFaultReset(int slave, bool on) = 0;
    virtual void setState(int slave, uint8_t state) = 0;
    virtual bool state(uint8_t &state) = 0;
    virtual bool sdoWrite(int slave, uint16_t index, uint8_t sub, const uint8_t *data, int size) = 0;
    virtual bool sdoRead(int slave, uint16_t index, uint8_t sub, uint8_t *data, int size) = 0;
    // False once a card that sits behind a link can no longer be reached: every call then fails.
    virtual bool reachable() { return true; }
};

// Attaches a simulated card (not owned; nullptr goes back to the bench's card, which must happen
// before the attached card is destroyed).
void setEcmCardBackend(EcmCardBackend *backend);
