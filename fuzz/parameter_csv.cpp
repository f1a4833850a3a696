// Parameter tables come from CSV files the user picks: any bytes must parse or fail cleanly,
// and every row must hold exactly one value per found column.
// fuzz-libs: zem_app
#include "FileOper.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QVariantMap result = FileOper::parseCSVData(bytes);
    if (!result.value("success").toBool()) {
        if (result.value("error").toString().isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    const qsizetype columns = result.value("headers").toStringList().size();
    const QVariantList rows = result.value("rows").toList();
    if (rows.size() > FileOper::kMaxParameterCsvRows)
        std::abort();
    if (result.value("rowCount").toInt() != rows.size() || result.value("columnCount").toInt() != columns)
        std::abort();
    for (const QVariant &row : rows)
        if (row.toStringList().size() != columns)
            std::abort();
    return 0;
}
