#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <string>
#endif

namespace zem {

// Under LeakSanitizer: when the X display closes, before the leak check runs, libglvnd unloads
// Mesa's GLX library and that one its software driver, and what the driver still holds then shows
// as leaks of an unknown module (128 bytes its one-time set-up allocates in glXChooseFBConfig),
// which no suppression can name. Keeping both mapped leaves that memory reachable, as it is while
// the process runs. A machine without Mesa has neither: nothing is kept. Called before the first
// window, by the program and by every test program that shows one.
inline void keepGlDriverMappedForLeakCheck()
{
#if defined(__SANITIZE_ADDRESS__)
    void *glx = dlopen("libGLX_mesa.so.0", RTLD_LAZY | RTLD_NODELETE);
    Dl_info info;
    if (!glx || !dladdr(dlsym(glx, "__glx_Main"), &info) || !info.dli_fname)
        return;
    std::string driver = info.dli_fname;
    driver = driver.substr(0, driver.rfind('/') + 1) + "dri/swrast_dri.so";
    dlopen(driver.c_str(), RTLD_LAZY | RTLD_NODELETE);
#endif
}

} // namespace zem
