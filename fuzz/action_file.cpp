// Action files are edited by hand and exchanged between PCs: any bytes must load or fail cleanly.
// The input is parsed once, as the store parses a file, and read every way the store reads one;
// no file is written per input. The expansions run with limits a hundred times smaller than the
// store's: an input with huge repeat counts takes the same paths to the same refusal, in
// milliseconds instead of seconds.
// fuzz-libs: zem_actions
#include "ActionXmlText.h"
#include "XmlHelper.h"

#include <QDomDocument>
#include <QStringList>
#include <cstdint>

namespace {
constexpr ActionExpansionLimits kLimits{XmlHelper::kMaxExpandedEntries / 100, XmlHelper::kMaxExpansionSteps / 100};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument doc;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QStringList streamed;
    actionxml::actionNames(bytes, streamed);
    if (!XmlHelper::parse(bytes, QStringLiteral("f.xml"), doc))
        return 0;
    actionxml::toTextWithoutDeclaration(doc, 4); // as a save writes it
    const QVariantList names = XmlHelper::actionNamesIn(doc);
    // The list the windows show is read as a stream; it must name what the tree holds.
    QStringList fromTree;
    for (const QVariant &name : names)
        fromTree << name.toString();
    if (fromTree != streamed)
        __builtin_trap();
    // Each name is looked up over the whole document: on a file of thousands of actions the first
    // ones take every path the others would.
    for (const QVariant &name : names.mid(0, 8)) {
        int repeat = 1;
        XmlHelper::refActionCmdsIn(doc, name.toString(), repeat, kLimits);
        XmlHelper::allActionCommandsIn(doc, name.toString(), kLimits);
        XmlHelper::actionNodesIn(doc, name.toString());
        XmlHelper::actionConnsIn(doc, name.toString());
    }
    return 0;
}
