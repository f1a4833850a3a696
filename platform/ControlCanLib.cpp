#include "ControlCanLib.h"

#include "SimCanLink.h"

#include <algorithm>
#include <cstring>

namespace {

using simcan::Op;
using simcan::Status;

constexpr DWORD kMaxBoards = 4000 / sizeof(VCI_BOARD_INFO);

simcan::Request request(Op op, DWORD devIndex, DWORD canIndex = 0, uint32_t value = 0)
{
    simcan::Request r;
    r.op = op;
    r.kind = simcan::AdapterKind::ControlCan;
    r.index = devIndex;
    r.channel = canIndex;
    r.value = value;
    return r;
}

// 1 on success, the scripted library value on a scripted refusal, else 0.
DWORD result(const simcan::Response &response)
{
    if (response.status == Status::Ok)
        return 1;
    if (response.status == Status::Refused)
        return DWORD(response.value);
    return 0;
}

DWORD simple(DWORD devType, Op op, DWORD devIndex, DWORD canIndex = 0, uint32_t value = 0)
{
    if (devType != VCI_USBCAN2)
        return 0;
    simcan::Response response;
    SimCanLink::call(request(op, devIndex, canIndex, value), response);
    return result(response);
}

void fillBoardInfo(const simcan::AdapterInfo &a, VCI_BOARD_INFO &info)
{
    std::memset(&info, 0, sizeof(info));
    info.hw_Version = a.versions[0];
    info.fw_Version = a.versions[1];
    info.dr_Version = a.versions[2];
    info.in_Version = a.versions[3];
    info.can_Num = a.channelCount;
    std::strncpy(info.str_Serial_Num, a.serial.c_str(), sizeof(info.str_Serial_Num) - 1);
    std::strncpy(info.str_hw_Type, a.adapterType.c_str(), sizeof(info.str_hw_Type) - 1);
}

} // namespace

DWORD VCI_ClearBuffer(DWORD devType, DWORD devIndex, DWORD canIndex)
{
    return simple(devType, Op::ClearBuffer, devIndex, canIndex);
}

DWORD VCI_CloseDevice(DWORD devType, DWORD devIndex)
{
    return simple(devType, Op::Close, devIndex);
}

DWORD VCI_InitCAN(DWORD devType, DWORD devIndex, DWORD canIndex, VCI_INIT_CONFIG *cfg)
{
    if (!cfg)
        return 0;
    return simple(devType, Op::Init, devIndex, canIndex,
                  simcan::bitRateFromTiming(cfg->Timing0, cfg->Timing1));
}

DWORD VCI_OpenDevice(DWORD devType, DWORD devIndex, DWORD)
{
    return simple(devType, Op::Open, devIndex);
}

DWORD VCI_ReadBoardInfo(DWORD devType, DWORD devIndex, VCI_BOARD_INFO *info)
{
    if (devType != VCI_USBCAN2 || !info)
        return 0;
    simcan::Response response;
    if (!SimCanLink::call(request(Op::ListAdapters, devIndex), response) || response.status != Status::Ok)
        return 0;
    for (const auto &a : response.adapters) {
        if (a.index == devIndex) {
            fillBoardInfo(a, *info);
            return 1;
        }
    }
    return 0;
}

DWORD VCI_Receive(DWORD devType, DWORD devIndex, DWORD canIndex, VCI_CAN_OBJ *frames, DWORD len, int)
{
    if (devType != VCI_USBCAN2 || (!frames && len > 0))
        return VCI_RECEIVE_ERROR;
    if (len == 0)
        return 0;
    simcan::Response response;
    SimCanLink::call(request(Op::Read, devIndex, canIndex, std::min<DWORD>(len, simcan::kMaxReadFrames)),
                     response);
    if (response.status == Status::NotStarted)
        return 0;
    if (response.status != Status::Ok)
        return VCI_RECEIVE_ERROR;
    const DWORD n = DWORD(std::min<size_t>(response.frames.size(), len));
    for (DWORD i = 0; i < n; ++i) {
        const simcan::Frame &f = response.frames[i];
        VCI_CAN_OBJ &o = frames[i];
        o.ID = f.id;
        o.RemoteFlag = (f.flags & simcan::kFrameRemote) ? 1 : 0;
        o.ExternFlag = (f.flags & simcan::kFrameExtended) ? 1 : 0;
        o.DataLen = f.len;
        std::memcpy(o.Data, f.data, 8);
    }
    return n;
}

DWORD VCI_ResetCAN(DWORD devType, DWORD devIndex, DWORD canIndex)
{
    return simple(devType, Op::ResetChannel, devIndex, canIndex);
}

DWORD VCI_StartCAN(DWORD devType, DWORD devIndex, DWORD canIndex)
{
    return simple(devType, Op::Start, devIndex, canIndex);
}

DWORD VCI_Transmit(DWORD devType, DWORD devIndex, DWORD canIndex, VCI_CAN_OBJ *frames, DWORD len)
{
    if (devType != VCI_USBCAN2 || !frames)
        return 0;
    DWORD sent = 0;
    for (DWORD i = 0; i < len; ++i) {
        simcan::Request r = request(Op::Send, devIndex, canIndex);
        r.frame.id = frames[i].ID;
        r.frame.len = std::min<uint8_t>(frames[i].DataLen, 8);
        r.frame.flags = uint8_t((frames[i].RemoteFlag ? simcan::kFrameRemote : 0)
                                | (frames[i].ExternFlag ? simcan::kFrameExtended : 0));
        std::memcpy(r.frame.data, frames[i].Data, 8);
        simcan::Response response;
        SimCanLink::call(r, response);
        if (response.status != Status::Ok)
            break;
        ++sent;
    }
    return sent;
}

DWORD VCI_UsbDeviceReset(DWORD devType, DWORD devIndex, DWORD)
{
    return simple(devType, Op::UsbReset, devIndex);
}

DWORD VCI_FindUsbDevice2(VCI_BOARD_INFO *list)
{
    if (!list)
        return 0;
    simcan::Response response;
    if (!SimCanLink::call(request(Op::ListAdapters, 0), response) || response.status != Status::Ok)
        return 0;
    const DWORD n = std::min<DWORD>(DWORD(response.adapters.size()), kMaxBoards);
    for (DWORD i = 0; i < n; ++i)
        fillBoardInfo(response.adapters[i], list[i]);
    return n;
}
