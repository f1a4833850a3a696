// USB EtherCAT master device against the simulated box (two drives): time from open to OP with
// the drives enabled, exchange passes per second and process CPU in OP, and the SDO round trip
// from queuing a read to the reply at the connection (requests are spaced by 11 ms). Argument 0:
// the box in process; 1: the box behind the bench's socket link, as the app reaches it.
#include "BenchSupport.h"
#include "SimEcatDrive.h"
#include "SimEcmUsbBox.h"
#include "SimEcmUsbBoxServer.h"
#include "platform/NextwUsbLib.h"
#include "platform/SimEcmUsbLink.h"
#include "transport/ECMUSBDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

class Receiver : public EcmUsbSdoReceiver
{
public:
    void onRcvSDOData(int, int, int, int) override { ++replies; }
    int replies = 0;
};

template <typename F> double waitMs(F &&done)
{
    const auto start = Clock::now();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_EcmUsbExchange(benchmark::State &state)
{
    for (auto _ : state) {
        auto box = SimEcmUsbBox::withDrives(2);
        std::unique_ptr<SimEcmUsbBoxServer> server;
        if (state.range(0) == 1) {
            const std::string endpoint = (QDir::tempPath() + QStringLiteral("/zem-ecm-usb-bench")).toStdString();
            server = std::make_unique<SimEcmUsbBoxServer>(*box);
            if (!server->start(endpoint)) {
                state.SkipWithError("cannot serve the box");
                return;
            }
            SimEcmUsbLink::setEndpoint(endpoint);
            setNextwUsbBackend(nullptr);
        } else {
            setNextwUsbBackend(box.get());
        }
        const auto enabled = [&](int position) {
            return box->onDrive(position, [](auto &d) { return d.drive402State(); }) == SimEcatDrive::OperationEnabled;
        };
        auto device = ECMUSBDevice::create();
        device->openDevice(1000);
        const double toOp = waitMs([&] { return device->initDone() && enabled(1) && enabled(2); });

        const int writes0 = box->writes();
        const double cpu0 = processCpuSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double passes = (box->writes() - writes0) / 2.0;
        const double cpu = (processCpuSeconds() - cpu0) / 2.0 * 100.0;

        Receiver receiver;
        device->registConnInfo({1, &receiver});
        const int rounds = 20;
        double sdo = 0;
        for (int i = 0; i < rounds; ++i) {
            box->onDrive(1, [i](auto &d) { d.setObjectValue(0x6065, 0, 1000 + i); }); // a new value: no repeat
            const int before = receiver.replies;
            device->addSDORecvTask(1, 0x6065, 0);
            sdo += waitMs([&] { return receiver.replies > before; });
        }
        device->dergistConnInfo(1);
        device.reset();
        setNextwUsbBackend(nullptr);
        server.reset();

        state.counters["time_to_op_ms"] = toOp;
        state.counters["op_passes_per_s"] = passes;
        state.counters["op_cpu_pct"] = cpu;
        state.counters["sdo_round_trip_ms"] = sdo / rounds;
    }
}
BENCHMARK(BM_EcmUsbExchange)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
