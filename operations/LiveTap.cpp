/*
 * Feeds a joint's LiveValues from a live link on its controller for as long as the LiveTap exists;
 * attach() gives null when there is no MotorController for the id or the link does not open.
 */
#include "LiveTap.h"

#include "ControllerTable.h"
#include "MotorController.h"
#include "MotorOper.h"
#include "ParaTypeTables.h"
#include "ParamValue.h"

std::unique_ptr<LiveTap> LiveTap::attach(const MotorOper &oper)
{
    auto *controller = qobject_cast<MotorController *>(findController(oper.ctrlId()));
    if (!controller)
        return nullptr;
    std::shared_ptr<LiveValues> live = oper.liveValues();
    // The callback holds its own share of the values, so they stay alive while the link can still
    // deliver answers.
    std::unique_ptr<LiveLink> link = controller->openLiveLink([live](const ParamAnswer &a) {
        const int type = paratables::typeOfReply(a.group, a.index);
        if (type >= 0)
            live->setTappedValue(type, paramvalue::fromAnswer(a.group, a.index, a.value));
    });
    if (!link)
        return nullptr;
    live->setTapped(true);
    return std::unique_ptr<LiveTap>(new LiveTap(std::move(link), std::move(live)));
}

LiveTap::LiveTap(std::unique_ptr<LiveLink> link, std::shared_ptr<LiveValues> live)
    : m_link(std::move(link))
    , m_live(std::move(live))
{
}

LiveTap::~LiveTap()
{
    m_link.reset(); // no answer runs after this
    m_live->setTapped(false);
}

bool LiveTap::ask() const
{
    return m_link->ask();
}
