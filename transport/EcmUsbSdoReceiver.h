#pragma once

// What a slave connection of the USB EtherCAT master device receives: its SDO replies, on the
// device's owner thread. The connection (a higher layer) implements it.
class EcmUsbSdoReceiver
{
public:
    virtual ~EcmUsbSdoReceiver() = default;
    virtual void onRcvSDOData(int slvId, int index, int subIdx, int val) = 0;
};
