// Workspace files come from the user's disk: any bytes are read or refused cleanly, and what
// is kept is only flat records of a known type whose texts keep to the bound.
// fuzz-libs: zem_app
#include "WorkspaceFileReader.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const WorkspaceFileReader::Result r = WorkspaceFileReader::parse(bytes);
    if (!r.ok) {
        check(!r.error.isEmpty() && r.records.isEmpty() && r.refused.isEmpty());
        return 0;
    }
    check(r.error.isEmpty());
    check(r.total <= WorkspaceFileReader::maxRecords);
    check(r.records.size() + r.refused.size() == r.total);
    for (const QVariant &value : r.records) {
        check(value.typeId() == QMetaType::QVariantMap);
        const QVariantMap record = value.toMap();
        check(WorkspaceFileReader::recordTypes().contains(record.value(QStringLiteral("type")).toString()));
        for (auto it = record.begin(); it != record.end(); ++it) {
            check(it.key().size() <= WorkspaceFileReader::maxTextLength);
            const int kind = it.value().typeId();
            check(kind != QMetaType::QVariantMap && kind != QMetaType::QVariantList);
            if (kind == QMetaType::QString)
                check(it.value().toString().size() <= WorkspaceFileReader::maxTextLength);
        }
    }
    for (const QString &why : r.refused)
        check(!why.isEmpty());
    return 0;
}
