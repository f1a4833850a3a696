// Test standard files come from wherever the operator keeps them: any bytes must give records and
// parameters without a crash or a hang, and a document the check calls well-formed must parse.
// fuzz-libs: zem_qualitytest
#include "TestStandardFile.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SubTestList records = TestStandardFile::parseTestItems(bytes);
    const GlobalParameterSet set = TestStandardFile::parseGlobalParameters(bytes);
    const ProtocolConfig protocol = TestStandardFile::parseProtocolConfig(bytes);
    QString error;
    const bool wellFormed = TestStandardFile::checkWellFormed(bytes, &error);
    if (!wellFormed && error.isEmpty())
        std::abort(); // a refusal always says why
    if (protocol.type < 0 || protocol.type > 2)
        std::abort();
    for (const SubTest &r : records) {
        if (r.status != SubTest::NOT_TESTED)
            std::abort();
    }
    (void)TestStandardFile::readIntParameter(set, QStringLiteral("batteryTestTimeoutMs"), 60000, 1000);
    return 0;
}
