// Stand-in for the ST-LINK command-line programmer. It checks that it got the option list the
// app passes, then prints what the real tool prints for the scenario chosen by the environment:
//   ZEM_STLINK_SIM_MODE  ok (default) | no_probe | both | lower_case | silent | exit_error | crash
//   ZEM_STLINK_SIM_DELAY_MS  sleep before the programming step (for runs that overlap)
//   ZEM_STLINK_SIM_ARGV_FILE  write the arguments there, one per line
// Exit codes: 0 programmed, 1 a failure the tool reports, 2 unexpected arguments.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string env(const char *name, const char *fallback = "")
{
    const char *v = std::getenv(name);
    return v ? v : fallback;
}

void out(const char *text)
{
    std::fputs(text, stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const std::string path = env("ZEM_STLINK_SIM_ARGV_FILE"); !path.empty()) {
        std::ofstream f(path);
        for (const auto &a : args)
            f << a << '\n';
    }

    const std::vector<std::string> head = {"-c", "SWD", "-rOB", "-OB", "RDP=1", "-rOB", "-OB",
                                           "RDP=0", "-rOB", "-ME", "-V", "while_programming",
                                           "-P"};
    const bool shapeOk = args.size() == head.size() + 2
                         && std::equal(head.begin(), head.end(), args.begin())
                         && args.back() == "0X08000000";
    if (!shapeOk) {
        std::fputs("Invalid command line.\n", stderr);
        return 2;
    }
    const std::string image = args[head.size()];
    const std::string mode = env("ZEM_STLINK_SIM_MODE", "ok");

    if (mode == "silent")
        return 0;
    out("ST-LINK command line programmer (stand-in)\n\n");
    if (mode == "no_probe") {
        out("No ST-LINK detected!\n");
        return 1;
    }
    out("ST-LINK SN: 0000STANDIN0001\nConnected via SWD.\nDevice family: STM32G4xx\n");
    out("Option bytes read.\nRDP level set to 1.\nOption bytes read.\n");
    out("RDP level set to 0, flash erased.\nOption bytes read.\nFlash memory erased.\n");

    if (const std::string delay = env("ZEM_STLINK_SIM_DELAY_MS"); !delay.empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(delay.c_str())));

    std::ifstream file(image, std::ios::binary);
    if (!file) {
        out("Unable to open file!\n");
        return 1;
    }
    const auto bytes = std::string(std::istreambuf_iterator<char>(file), {}).size();
    std::printf("Flash Programming:\n  File: %s\n  Size: %zu Bytes\n  Address: 0x08000000\n",
                image.c_str(), bytes);
    std::fflush(stdout);

    if (mode == "crash") {
        out("Programming 40%\n");
        std::abort();
    }
    if (mode == "both") {
        out("Programming Complete.\nNo ST-LINK detected!\n");
        return 1;
    }
    if (mode == "lower_case") {
        out("programming complete.\n");
        return 0;
    }
    if (mode == "exit_error") {
        out("Programming Complete.\n");
        std::fputs("Verification...ERROR at 0x08000400\n", stderr);
        return 1;
    }
    out("Programming Complete.\nVerification...OK\n");
    return 0;
}
