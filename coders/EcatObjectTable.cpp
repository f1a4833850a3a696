/*
 * Answers which SDO requests the card connection serves, who handles each, and what reply code to
 * expect. A constant list of requests is the single source; two hash indexes are built from it on
 * first use, one by full request code and one from object to reply code for the reads. The lookups
 * go through those indexes, while the scaling and sign tests depend on the object index alone.
 */
#include "EcatObjectTable.h"

#include <QHash>

namespace ecatobj {
namespace {

using H = Handler;
// The full code selects the handler, not just the object: 0x2B604000, 0x2B604001 and 0x2B604002
// all write index 0x6040, yet the subindex leads to CtrlWord, AlarmClear or Disable. Codes must
// stay unique, because a later duplicate would replace the earlier one in the index.
constexpr Request kCard[] = {
    {0x2360B000, H::GoHome},      {0x2B604001, H::AlarmClear},  {0x2B604002, H::Disable},
    {0x2B604000, H::CtrlWord},    {0x23607A00, H::TarPos},      {0x2360FF00, H::TarVel},
    {0x2B607100, H::TarTor},      {0x2F606000, H::RunMode},     {0x40607800, H::PdoCurrent},
    {0x40607700, H::PdoTorque},   {0x40606C00, H::PdoSpeed},    {0x40606400, H::PdoPosition},
    {0x40200A01, H::SdoRead16},   {0x40200A03, H::SdoRead16},   {0x40200A04, H::SdoRead16},
    {0x40200A05, H::SdoRead16},   {0x40200A06, H::SdoRead16},   {0x40603F00, H::SdoRead16},
    {0x40606600, H::SdoRead16},   {0x4060E000, H::SdoRead16},   {0x4060E100, H::SdoRead16},
    {0x4060F601, H::SdoRead16},   {0x4060F602, H::SdoRead16},   {0x4060F603, H::SdoRead16},
    {0x4060F901, H::SdoRead16},   {0x4060F902, H::SdoRead16},   {0x4060FB01, H::SdoRead16},
    {0x4060FB02, H::SdoRead16},   {0x40200E02, H::SdoRead32},   {0x40200E03, H::SdoRead32},
    {0x40606500, H::SdoRead32},   {0x40607500, H::SdoRead32},   {0x40607D01, H::SdoRead32},
    {0x40607D02, H::SdoRead32},   {0x40608000, H::SdoRead32},   {0x40608100, H::SdoRead32},
    {0x40608300, H::SdoRead32},   {0x40608400, H::SdoRead32},   {0x40608700, H::SdoRead32},
    {0x4060B000, H::SdoRead32},   {0x40100800, H::TextRead},    {0x40100900, H::TextRead},
    {0x40100A00, H::TextRead},    {0x2B200000, H::SdoWrite16},  {0x2B200A04, H::SdoWrite16},
    {0x2B200A06, H::SdoWrite16},  {0x2B200B01, H::SdoWrite16},  {0x2B200B02, H::SdoWrite16},
    {0x2B606600, H::SdoWrite16},  {0x2B607500, H::SdoWrite16},  {0x2B608700, H::SdoWrite16},
    {0x2B60E000, H::SdoWrite16},  {0x2B60E100, H::SdoWrite16},  {0x2B60F601, H::SdoWrite16},
    {0x2B60F602, H::SdoWrite16},  {0x2B60F603, H::SdoWrite16},  {0x2B60F901, H::SdoWrite16},
    {0x2B60F902, H::SdoWrite16},  {0x2B60F903, H::SdoWrite16},  {0x2B60FB01, H::SdoWrite16},
    {0x2B60FB02, H::SdoWrite16},  {0x23200E02, H::SdoWrite32},  {0x23606500, H::SdoWrite32},
    {0x23607D01, H::SdoWrite32},  {0x23607D02, H::SdoWrite32},  {0x23608000, H::SdoWrite32},
    {0x23608300, H::SdoWrite32},  {0x23608400, H::SdoWrite32},  {0x23608100, H::ProfileSpeed},
    // The holding brake (1 engaged, 0 released): without it a joint could not be freed to be
    // moved by hand for teaching.
    {0x2F200300, H::SdoWrite8},
    // The maximum current, the base of the cyclic torque target: without its read that mode could
    // not be reckoned and was always refused.
    {0x40607300, H::SdoRead16},   {0x2B607300, H::SdoWrite16},
};
// Ties the list to the count promised in the header; adding a request means changing both.
static_assert(std::size(kCard) == 72);

bool answers16(Handler h)
{
    // Decides the reply width of a read. The other reads, including PdoSpeed, PdoPosition and
    // TextRead, get the 32-bit reply code.
    return h == H::SdoRead16 || h == H::PdoCurrent || h == H::PdoTorque;
}

bool isRead(Handler h)
{
    // A new read handler has to be added here, or its objects get no reply code and readWidth()
    // gives 0 for them.
    return h == H::SdoRead16 || h == H::SdoRead32 || h == H::TextRead || h == H::PdoCurrent || h == H::PdoTorque
           || h == H::PdoSpeed || h == H::PdoPosition;
}

struct Tables {
    QHash<uint32_t, int> byCode;
    QHash<uint32_t, uint32_t> readReplyByObject; // index << 8 | sub -> reply code
};

const Tables &tables()
{
    // Initialised once, on the first call, even if several threads arrive together; afterwards the
    // tables are only read.
    static const Tables t = [] {
        Tables t;
        for (int i = 0; i < int(std::size(kCard)); ++i) {
            t.byCode.insert(kCard[i].code, i);
            if (isRead(kCard[i].handler)) {
                // Dropping the command specifier leaves index and subindex, so 0x40607300 gives
                // object 0x607300 and reply 0x4B607300.
                const uint32_t object = kCard[i].code & 0x00FFFFFF;
                t.readReplyByObject.insert(object, uint32_t(answers16(kCard[i].handler) ? kReply16 : kReply32) << 24
                                                       | object);
            }
        }
        return t;
    }();
    return t;
}

} // namespace

std::span<const Request> cardRequests()
{
    return kCard;
}

const Request *findCardRequest(uint32_t code)
{
    const auto it = tables().byCode.constFind(code);
    // The hash stores positions in kCard, so the pointer stays valid for the whole run; an
    // unlisted code gives null.
    return it == tables().byCode.constEnd() ? nullptr : &kCard[*it];
}

uint32_t replyCode(uint32_t requestCode)
{
    // Has to come before the lookup: object 0x604001 has no read in the list and would give 0.
    if (requestCode == 0x2B604001)
        return 0x4B603F00;
    // The width comes from the read, not from the request: the 16-bit write 0x2B607500 gives
    // 0x43607500, because that object is read as 32 bits. The brake write 0x2F200300 has no
    // matching read and gives 0.
    return tables().readReplyByObject.value(requestCode & 0x00FFFFFF, 0);
}

int readWidth(uint16_t index, uint8_t sub)
{
    const uint32_t reply = tables().readReplyByObject.value(uint32_t(index) << 8 | sub, 0);
    // Zero can stand for a missing entry because each stored reply has 0x4B or 0x43 in its top
    // byte.
    if (!reply)
        return 0;
    return (reply >> 24) == kReply16 ? 2 : 4;
}

bool isVelocityScaled(uint16_t index)
{
    return index == 0x60FF || index == 0x6081 || index == 0x606C || index == 0x607F || index == 0x6083
           || index == 0x6084;
}

bool isSigned16(uint16_t index)
{
    // Tells the caller to sign-extend: 0xFF9C in these objects means -100, elsewhere 65436.
    return index == 0x6077 || index == 0x6078 || index == 0x6071;
}

} // namespace ecatobj
