// Stand-in for the simulator that the workspace opens a model file in. It takes the model path
// as its one argument and behaves as the environment says:
//   ZEM_SIMULATOR_SIM_MODE  exit (default: print, exit 0) | run (until terminated) | crash | fail
//   ZEM_SIMULATOR_SIM_ARGV_FILE  write the arguments there, one per line
// Exit codes: 0 normal end, 1 a model it cannot open ("fail" or a missing file), 2 no argument.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onTerm(int)
{
    stopRequested = 1;
}

std::string env(const char *name, const char *fallback = "")
{
    const char *v = std::getenv(name);
    return v ? v : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    if (const std::string path = env("ZEM_SIMULATOR_SIM_ARGV_FILE"); !path.empty()) {
        std::ofstream f(path);
        for (int i = 1; i < argc; ++i)
            f << argv[i] << '\n';
    }
    if (argc < 2) {
        std::fputs("usage: simulator <model file>\n", stderr);
        return 2;
    }
    const std::string mode = env("ZEM_SIMULATOR_SIM_MODE", "exit");
    const std::string model = argv[1];
    std::printf("Loading model: %s\n", model.c_str());
    std::fflush(stdout);
    if (mode == "fail" || !std::ifstream(model)) {
        std::fprintf(stderr, "Could not open model file: %s\n", model.c_str());
        return 1;
    }
    if (mode == "crash")
        std::abort();
    if (mode == "run") {
        std::signal(SIGTERM, onTerm);
        std::puts("Simulation running");
        std::fflush(stdout);
        while (!stopRequested)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::puts("Simulation stopped");
        return 0;
    }
    std::puts("Simulation finished");
    return 0;
}
