#include "ControllerTable.h"

#include "MasterController.h"
#include "transport/CanDeviceMng.h"
#include "transport/ErrCode.h"

#include <array>

namespace {

std::array<std::unique_ptr<MasterController>, controllertable::kMaxControllers> &table()
{
    // Controllers still registered at process exit close their connections as the table goes;
    // the device map they release into must outlive it, so it is made first.
    static CanDeviceMng &devices = CanDeviceMng::instance();
    (void)devices;
    static std::array<std::unique_ptr<MasterController>, controllertable::kMaxControllers> t;
    return t;
}

bool validId(int ctrlId)
{
    return ctrlId >= 0 && ctrlId < controllertable::kMaxControllers;
}

} // namespace

namespace controllertable {

int registerController(std::unique_ptr<MasterController> controller)
{
    if (!controller)
        return -1;
    auto &t = table();
    for (int id = 0; id < kMaxControllers; ++id) {
        if (!t[id]) {
            controller->setCtrlId(id);
            t[id] = std::move(controller);
            return id;
        }
    }
    return -1;
}

void replaceController(int ctrlId, std::unique_ptr<MasterController> controller)
{
    if (!validId(ctrlId))
        return;
    if (controller)
        controller->setCtrlId(ctrlId);
    // The old controller goes only after the new one is in place, so a lookup during its
    // destruction finds the new one.
    std::unique_ptr<MasterController> old = std::move(table()[ctrlId]);
    table()[ctrlId] = std::move(controller);
    old.reset();
}

bool destroyController(int ctrlId)
{
    if (!validId(ctrlId) || !table()[ctrlId])
        return false;
    std::unique_ptr<MasterController> old = std::move(table()[ctrlId]);
    old.reset();
    return true;
}

void clear()
{
    for (int id = 0; id < kMaxControllers; ++id)
        destroyController(id);
}

int count()
{
    int n = 0;
    for (const auto &c : table())
        n += c ? 1 : 0;
    return n;
}

} // namespace controllertable

MasterController *findController(int ctrlId)
{
    return validId(ctrlId) ? table()[ctrlId].get() : nullptr;
}

int removeController(int ctrlId)
{
    if (!validId(ctrlId) || !table()[ctrlId])
        return ERR_NO_CONTROLLER;
    (void)table()[ctrlId].release();
    return SUCCESS;
}
