/*
 * Reads test standards, XML documents rooted at TestConfiguration, into protocol settings, global
 * parameters and sub-test records, and writes default standards for the models of the motor
 * catalog. The read functions load a file whole and hand its bytes to the matching parse function,
 * which walks them once to bound the nesting and again to extract values. The parse functions
 * report no errors: they keep what was read before a document broke off, so checkWellFormed is
 * what tells why a document is refused. buildConfigPath runs the default writer before it looks
 * for a file, and both take the name from configFileName.
 */
#include "TestStandardFile.h"

#include "MotorModelCatalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace TestStandardFile {

namespace {

// ok separates a file that could not be opened from one that is empty, since both give empty
// bytes. Text mode turns CRLF line ends into LF.
QByteArray readAll(const QString &filePath, bool *ok)
{
    QFile file(filePath);
    *ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    return *ok ? file.readAll() : QByteArray();
}

// A test standard nests four levels (TestConfiguration, section, item, parameter). The stream
// reader's time grows faster than the depth: a 4 MB file nested 600,000 deep took 18 s to read.
// Such a document is refused after reading no deeper than the bound.
constexpr int kMaxDepth = 64;

// Tracks the depth with a reader of its own and stops at the first element beyond the bound. A
// malformed document ends the loop through atEnd() and yields false, so false means "not too
// deep", not "well formed".
bool nestsTooDeep(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // The short circuit raises depth for start elements alone. The root makes it 1, so 64
        // nested levels pass and the 65th is refused.
        if (token == QXmlStreamReader::StartElement && ++depth > kMaxDepth)
            return true;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return false;
}

// Empty, non-numeric and out-of-range text all become 0, so a caller cannot tell them from a
// written 0.
int toIntOrZero(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}

// Reads the text of the current element; false when the document broke off inside it.
bool elementText(QXmlStreamReader &xml, QString &text)
{
    // Child elements are dropped with their text: a value of 10 followed by a nested element
    // holding x reads as "10". On success the reader stands on the element's own end tag, so the
    // calling loops carry on with whatever follows it.
    text = xml.readElementText(QXmlStreamReader::SkipChildElements);
    return !xml.hasError();
}

// Fills %5 of the template. The block brings its own indentation and final line end, and %5 stands
// at the start of a line, so an empty replacement leaves no gap.
const char kItem5Block[] =
    "        <TestItem><id>5</id><item>硬件配置检查</item>\n"
    "            <SubTest><id>5</id><subId>1</subId><description>极对数、减速比、采样电阻检查</description></SubTest>\n"
    "        </TestItem>\n";

const char kItem10Block[] =
    "        <TestItem><id>10</id><item>电池电压检测</item>\n"
    "            <SubTest><id>10</id><subId>1</subId><description>断电位置保持检测</description></SubTest>\n"
    "        </TestItem>\n";

// Placeholders are filled by defaultConfigText: %1 type, %2 name, %3 current range, %4 rated
// speed, %5 and %6 the optional items. A literal percent sign followed by a digit in this text
// would be taken for a further placeholder.
const char kDefaultTemplate[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<TestConfiguration>\n"
    "    <Protocol>\n"
    "        <Type>%1</Type>\n"
    "        <Name>%2</Name>\n"
    "        <Parameters>\n"
    "            <!-- deviceIndex: 设备序号（多设备场景下区分硬件） -->\n"
    "            <Parameter name=\"deviceIndex\">0</Parameter>\n"
    "            <!-- canIndex: CAN通道索引（如CAN0/CAN1） -->\n"
    "            <Parameter name=\"canIndex\">0</Parameter>\n"
    "            <!-- baudRate: CAN波特率（单位 bps） -->\n"
    "            <Parameter name=\"baudRate\">1000000</Parameter>\n"
    "            <!-- canId: 目标节点ID（与被测设备ID保持一致） -->\n"
    "            <Parameter name=\"canId\">1</Parameter>\n"
    "        </Parameters>\n"
    "    </Protocol>\n"
    "\n"
    "    <GlobalParameters>\n"
    "        <!-- ratedSpeed: 额定转速（rpm） -->\n"
    "        <Parameter name=\"ratedSpeed\">%4</Parameter>\n"
    "        <!-- positionZeroTimeoutMs: 回零超时（ms） -->\n"
    "        <Parameter name=\"positionZeroTimeoutMs\">100000</Parameter>\n"
    "        <!-- positionTargetTimeoutMs: 位置到点超时（ms） -->\n"
    "        <Parameter name=\"positionTargetTimeoutMs\">100000</Parameter>\n"
    "        <!-- startCurrentPositionThreshold: 启动电流测试的位置阈值（编码器脉冲） -->\n"
    "        <Parameter name=\"startCurrentPositionThreshold\">1000</Parameter>\n"
    "        <!-- temperatureTestTimeoutMs: 温升测试单次超时（ms） -->\n"
    "        <Parameter name=\"temperatureTestTimeoutMs\">60000</Parameter>\n"
    "        <!-- positionTestFirstTarget: 位置测试目标点1（编码器脉冲） -->\n"
    "        <Parameter name=\"positionTestFirstTarget\">200000</Parameter>\n"
    "        <!-- positionTestSecondTarget: 位置测试目标点2（编码器脉冲） -->\n"
    "        <Parameter name=\"positionTestSecondTarget\">800000</Parameter>\n"
    "        <!-- batteryTestPositionTolerance: 掉电保持位置误差容差（脉冲） -->\n"
    "        <Parameter name=\"batteryTestPositionTolerance\">200</Parameter>\n"
    "        <!-- batteryTestStableThreshold: 稳定判定阈值（脉冲） -->\n"
    "        <Parameter name=\"batteryTestStableThreshold\">5</Parameter>\n"
    "        <!-- batteryTestStableError: 稳定判定允许误差（脉冲） -->\n"
    "        <Parameter name=\"batteryTestStableError\">100</Parameter>\n"
    "        <!-- batteryTestTimeoutMs: 掉电保持测试超时（ms） -->\n"
    "        <Parameter name=\"batteryTestTimeoutMs\">60000</Parameter>\n"
    "    </GlobalParameters>\n"
    "\n"
    "    <TestItems>\n"
    "        <TestItem><id>4</id><item>版本检查</item>\n"
    "            <SubTest><id>4</id><subId>1</subId><description>硬件版本检查</description><standard>01010C01</standard></SubTest>\n"
    "            <SubTest><id>4</id><subId>2</subId><description>软件版本检查</description><standard>01080507</standard></SubTest>\n"
    "        </TestItem>\n"
    "%5        <TestItem><id>6</id><item>电流环检测</item>\n"
    "            <SubTest><id>6</id><subId>1</subId><description>启动电流检测</description><standard>%3</standard></SubTest>\n"
    "            <SubTest><id>6</id><subId>2</subId><description>运行电流检测</description></SubTest>\n"
    "        </TestItem>\n"
    "        <TestItem><id>7</id><item>速度环检测</item>\n"
    "            <SubTest><id>7</id><subId>1</subId><description>速度控制精度检测</description><standard>10</standard></SubTest>\n"
    "        </TestItem>\n"
    "        <TestItem><id>8</id><item>位置环检测</item>\n"
    "            <SubTest><id>8</id><subId>1</subId><description>位置控制精度检测</description><standard>100</standard></SubTest>\n"
    "        </TestItem>\n"
    "        <TestItem><id>9</id><item>温度检测</item>\n"
    "            <SubTest><id>9</id><subId>1</subId><description>高速运行温度检测</description><standard>10-50</standard></SubTest>\n"
    "            <SubTest><id>9</id><subId>2</subId><description>位置运行温度检测</description><standard>10-50</standard></SubTest>\n"
    "        </TestItem>\n"
    "%6        <TestItem><id>11</id><item>参数保存检测</item>\n"
    "            <SubTest><id>11</id><subId>1</subId><description>参数保存功能检测</description></SubTest>\n"
    "        </TestItem>\n"
    "    </TestItems>\n"
    "</TestConfiguration>\n";

} // namespace

// Case is ignored but blanks are not trimmed. Unknown text gives 0, the same as CAN;
// isKnownProtocolText tells the two apart.
int protocolTypeFromText(const QString &text)
{
    const QString upper = text.toUpper();
    if (upper == QLatin1String("CANOPEN"))
        return 1;
    if (upper == QLatin1String("EC"))
        return 2;
    return 0;
}

bool isKnownProtocolText(const QString &text)
{
    const QString upper = text.toUpper();
    return upper == QLatin1String("CAN") || upper == QLatin1String("CANOPEN") || upper == QLatin1String("EC");
}

// Takes values from inside the Protocol element alone. A document nested too deep gives a default
// config; one that breaks off keeps the values read up to that point.
ProtocolConfig parseProtocolConfig(const QByteArray &bytes)
{
    ProtocolConfig config;
    if (nestsTooDeep(bytes))
        return config;
    QXmlStreamReader xml(bytes);
    bool inProtocol = false;
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("Protocol")) {
            inProtocol = false;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("Protocol")) {
            inProtocol = true;
            continue;
        }
        // Type, Name and Parameters elements elsewhere in the document must not be mistaken for
        // the protocol's own.
        if (!inProtocol)
            continue;
        QString text;
        if (xml.name() == QLatin1String("Type")) {
            if (!elementText(xml, text))
                break;
            // Set once the element's text is complete. hasType records that a Type was present,
            // which type cannot show by itself because unknown text also maps to 0.
            config.typeText = text;
            config.hasType = true;
            config.type = protocolTypeFromText(text);
        } else if (xml.name() == QLatin1String("Name")) {
            if (!elementText(xml, text))
                break;
            config.name = text;
        } else if (xml.name() == QLatin1String("Parameters")) {
            while (!xml.atEnd() && !xml.hasError()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("Parameters"))
                    break;
                if (xml.isStartElement() && xml.name() == QLatin1String("Parameter")) {
                    // The attribute has to be fetched before the text: reading the text moves the
                    // reader to the end tag, which carries no attributes.
                    const QString name = xml.attributes().value(QLatin1String("name")).toString();
                    // This leaves the inner loop alone; the reader's error state then ends the
                    // outer loop as well.
                    if (!elementText(xml, text))
                        break;
                    config.parameters.insert(name, text);
                }
            }
        }
    }
    return config;
}

// Sorts the parameters of the GlobalParameters section: timeout, retryCount and motorId become
// integer fields, the rest stay text in values.
GlobalParameterSet parseGlobalParameters(const QByteArray &bytes)
{
    GlobalParameterSet set;
    if (nestsTooDeep(bytes))
        return set;
    QXmlStreamReader xml(bytes);
    bool inSection = false;
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("GlobalParameters")) {
            inSection = false;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("GlobalParameters")) {
            inSection = true;
            continue;
        }
        // The section check matters because the Protocol element holds Parameter elements too,
        // such as baudRate, and those must not end up in this set.
        if (!inSection || xml.name() != QLatin1String("Parameter"))
            continue;
        const QString name = xml.attributes().value(QLatin1String("name")).toString();
        QString text;
        if (!elementText(xml, text))
            break;
        // These three names do not reach values, so readIntParameter on a set parsed here finds
        // none of them and returns its default. Bad numbers in them become 0.
        if (name == QLatin1String("timeout"))
            set.timeout = toIntOrZero(text);
        else if (name == QLatin1String("retryCount"))
            set.retryCount = toIntOrZero(text);
        else if (name == QLatin1String("motorId"))
            set.motorId = toIntOrZero(text);
        else
            set.values.insert(name, text);
    }
    return set;
}

// Returns one record per complete SubTest, in document order and without merging duplicates.
// Status is not read from the document, so even a record with a stored result comes out as
// NOT_TESTED.
SubTestList parseTestItems(const QByteArray &bytes)
{
    SubTestList records;
    if (nestsTooDeep(bytes))
        return records;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && !xml.hasError()) {
        xml.readNext();
        // TestItem is matched at any level; the enclosing TestItems element is not required.
        if (!xml.isStartElement() || xml.name() != QLatin1String("TestItem"))
            continue;
        int itemId = 0;
        QString itemName;
        while (!xml.atEnd() && !xml.hasError()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("TestItem"))
                break;
            if (!xml.isStartElement())
                continue;
            QString text;
            if (xml.name() == QLatin1String("id")) {
                if (elementText(xml, text))
                    itemId = toIntOrZero(text);
            } else if (xml.name() == QLatin1String("item")) {
                if (elementText(xml, text))
                    itemName = text;
            } else if (xml.name() == QLatin1String("SubTest")) {
                SubTest record;
                // The record inherits the id and name seen so far, so an item's id and item
                // elements have to precede its SubTest elements. A SubTest's own id replaces the
                // inherited one.
                record.id = itemId;
                record.item = itemName;
                bool closed = false;
                while (!xml.atEnd() && !xml.hasError()) {
                    xml.readNext();
                    if (xml.isEndElement() && xml.name() == QLatin1String("SubTest")) {
                        closed = true;
                        break;
                    }
                    if (!xml.isStartElement())
                        continue;
                    // Copied into a string because the name handed out by the reader refers to its
                    // internal data, which may change as it reads on.
                    const QString name = xml.name().toString();
                    if (!elementText(xml, text))
                        break;
                    if (name == QLatin1String("id"))
                        record.id = toIntOrZero(text);
                    else if (name == QLatin1String("subId"))
                        record.subId = toIntOrZero(text);
                    else if (name == QLatin1String("description"))
                        record.description = text;
                    else if (name == QLatin1String("standard"))
                        record.standard = text;
                    else if (name == QLatin1String("log"))
                        record.log = text;
                    else if (name == QLatin1String("result"))
                        record.result = text;
                    else if (name == QLatin1String("startTime"))
                        record.startTime = text;
                    else if (name == QLatin1String("stopTime"))
                        record.stopTime = text;
                }
                // A SubTest cut off by the end of the document or by an error is dropped. If the
                // second of two breaks off, the first is still returned.
                if (closed)
                    records.append(record);
            }
        }
    }
    return records;
}

// Checks the nesting, the root's name and the XML syntax, not the content: a lone empty
// TestConfiguration element passes. error may be null and is left unchanged on success.
bool checkWellFormed(const QByteArray &bytes, QString *error)
{
    if (nestsTooDeep(bytes)) {
        if (error)
            *error = QStringLiteral("元素嵌套超过%1层").arg(kMaxDepth);
        return false;
    }
    QXmlStreamReader xml(bytes);
    bool rootSeen = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // The first start element is the root. A wrong root ends the check at once, before any
        // syntax error further down is met.
        if (xml.isStartElement() && !rootSeen) {
            rootSeen = true;
            if (xml.name() != QLatin1String("TestConfiguration")) {
                if (error)
                    *error = QStringLiteral("根元素不是 TestConfiguration");
                return false;
            }
        }
    }
    if (xml.hasError()) {
        if (error)
            *error = QStringLiteral("第%1行: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    if (!rootSeen) {
        if (error)
            *error = QStringLiteral("文件为空");
        return false;
    }
    return true;
}

// A file that cannot be opened gives the same default-constructed result as an empty one; callers
// needing the difference must check the file themselves.
ProtocolConfig readProtocolConfig(const QString &filePath)
{
    bool ok = false;
    const QByteArray bytes = readAll(filePath, &ok);
    return ok ? parseProtocolConfig(bytes) : ProtocolConfig{};
}

GlobalParameterSet readGlobalParameters(const QString &filePath)
{
    bool ok = false;
    const QByteArray bytes = readAll(filePath, &ok);
    return ok ? parseGlobalParameters(bytes) : GlobalParameterSet{};
}

SubTestList readTestItems(const QString &filePath)
{
    bool ok = false;
    const QByteArray bytes = readAll(filePath, &ok);
    return ok ? parseTestItems(bytes) : SubTestList{};
}

// Falls back to defaultValue when the name is absent, the text is no int, or the value lies below
// minimum. With minimum 1, "60000" gives 60000, while "0" and "5.5" give the default. defaultValue
// itself is not held to the minimum.
int readIntParameter(const GlobalParameterSet &set, const QString &name, int defaultValue, int minimum)
{
    const auto it = set.values.constFind(name);
    if (it == set.values.constEnd())
        return defaultValue;
    bool ok = false;
    const int value = it.value().toInt(&ok);
    return ok && value >= minimum ? value : defaultValue;
}

// Builds the text of one default standard. Names are compared with case, and names other than
// "CANopen" and "EC" get type CAN. EC standards leave out items 5 and 10. Currents 10 and 20
// become the standard "10-20" of sub-test 6.1.
QByteArray defaultConfigText(const QString &protocolName, int minCurrent, int maxCurrent, int ratedSpeed)
{
    const QString type = protocolName == QLatin1String("CANopen") ? QStringLiteral("CANopen")
                         : protocolName == QLatin1String("EC")    ? QStringLiteral("EC")
                                                                  : QStringLiteral("CAN");
    const bool ec = protocolName == QLatin1String("EC");
    // QString::arg with several arguments fills in one pass: a value is never searched again.
    const QString text = QString::fromUtf8(kDefaultTemplate)
                             .arg(type, protocolName + QStringLiteral("_Motor_Test"),
                                  QStringLiteral("%1-%2").arg(minCurrent).arg(maxCurrent), QString::number(ratedSpeed),
                                  ec ? QString() : QString::fromUtf8(kItem5Block),
                                  ec ? QString() : QString::fromUtf8(kItem10Block));
    // The encoding has to match the UTF-8 declaration in the template's first line.
    return text.toUtf8();
}

// Protocol "CAN" and ratio 100 give "CAN_", the size key and "_100.xml". Writer and lookup share
// this name; changing the pattern would orphan the files already on disk, and new defaults would
// be written beside them.
QString configFileName(const QString &protocolName, const QString &sizeKey, int ratio)
{
    return QStringLiteral("%1_%2_%3.xml").arg(protocolName, sizeKey).arg(ratio);
}

// Creates the missing default standards for one protocol. A failure on one file does not stop the
// others, so false can mean that part of them was written. Models without a size key are skipped
// and do not count as failures.
bool writeDefaultConfig(const QString &protocolName, const QString &appDir)
{
    QDir dir(appDir);
    if (!dir.exists(QStringLiteral("config")) && !dir.mkpath(QStringLiteral("config")))
        return false;
    dir.cd(QStringLiteral("config"));
    bool allWritten = true;
    const MotorModelSpecTable table = MotorModelCatalog::buildModelSpecTable();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const QString sizeKey = MotorModelCatalog::parseModelKey(it.value().modelCode);
        if (sizeKey.isEmpty())
            continue;
        // The second part of the table key serves as the ratio. When two entries share size key
        // and ratio, the first one written stays, because the exists check skips the later one.
        const QString path = dir.filePath(configFileName(protocolName, sizeKey, it.key().second));
        if (QFileInfo::exists(path))
            continue; // an operator's edits are never overwritten
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            allWritten = false;
            continue;
        }
        const QByteArray text =
            defaultConfigText(protocolName, it.value().minCurrent, it.value().maxCurrent, it.value().ratedSpeed);
        // Writes are buffered, so a full disk may show up only at the flush. A cut-off file left
        // in place would also be skipped by the exists check on later runs and never be replaced.
        if (file.write(text) != text.size() || !file.flush()) {
            allWritten = false;
            file.close();
            file.remove(); // a half-written standard must not pass for one
            continue;
        }
        file.close();
    }
    return allWritten;
}

// Returns the path of the standard for a model and ratio, or an empty string when the model gives
// no size key, the ratio is not positive or the file is absent. Even such a lookup first writes
// missing defaults for the whole catalog.
QString buildConfigPath(const QString &protocolName, const QString &acuType, int ratio, const QString &appDir)
{
    // The result can be ignored: a failure for another model does not matter here, and the exists
    // check below settles whether the wanted file is there.
    writeDefaultConfig(protocolName, appDir);
    const QString sizeKey = MotorModelCatalog::parseModelKey(acuType);
    if (sizeKey.isEmpty() || ratio <= 0)
        return {};
    const QString path = QDir(appDir).filePath(QStringLiteral("config/") + configFileName(protocolName, sizeKey, ratio));
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace TestStandardFile
