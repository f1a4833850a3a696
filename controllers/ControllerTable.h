#pragma once

#include <memory>

class MasterController;

// The process-wide table of controllers by controller id. The table owns its controllers:
// replacing or destroying an entry deletes the controller. Ids are 0 to 255 (the table keys
// them as 8-bit values); a new controller gets the lowest free id. GUI thread only.
namespace controllertable {

constexpr int kMaxControllers = 256;

// Registers under the lowest free id and writes the id into the controller; -1 when full.
int registerController(std::unique_ptr<MasterController> controller);
// Puts `controller` under `ctrlId` in place of the one there (which is deleted).
void replaceController(int ctrlId, std::unique_ptr<MasterController> controller);
// Unregisters and deletes; false when no controller had the id.
bool destroyController(int ctrlId);
// Deletes every controller (process exit, tests).
void clear();
int count();

} // namespace controllertable

// The registered controller, or none (also for ids outside 0 to 255).
MasterController *findController(int ctrlId);

// Removes the controller from the table without deleting it: the caller, who found it before,
// owns it afterwards. 0 when removed, 2 when no controller had the id.
int removeController(int ctrlId);
