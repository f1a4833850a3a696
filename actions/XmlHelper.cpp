/*
 * Stores named actions in XML files of one folder and turns them into command text. Reads check
 * the file name, load the bytes, refuse oversized text before parsing it and then walk the tree;
 * changes are written back as a whole file. Recording an action can skip the parse: a snapshot,
 * matched by size and hash, tells where the root ends, and is filled after a write or by a
 * background layout check. Both expansions of references share one helper that holds the open
 * names and the counters. The reason for some refusals is kept in m_lastError, which pathFor()
 * clears first.
 */
#include "XmlHelper.h"
#include "ActionXmlText.h"
#include "ActionsLog.h"
#include "AtomicFile.h"

#include "MmlCmdParser.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>
#include <QTextStream>
#include <QThreadPool>
#include <QVariantMap>
#include <memory>
#include <utility>

namespace {

// Every attribute of the node as a text member of `object` (a member of that name is replaced).
void insertAttributes(QJsonObject &object, const QDomNode &node)
{
    const QDomNamedNodeMap attributes = node.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attr = attributes.item(i).toAttr();
        object.insert(attr.name(), attr.value());
    }
}

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The search covers descendants at any depth, so an action nested in another element is listed
// too, in document order.
QList<QDomElement> actionsOf(const QDomDocument &doc)
{
    QList<QDomElement> actions;
    const QDomNodeList list = doc.documentElement().elementsByTagName(QStringLiteral("action"));
    for (int i = 0; i < list.count(); ++i)
        actions << list.item(i).toElement();
    return actions;
}

// The first action of that name in document order; stops there, so a lookup near the top of a
// file of thousands of actions copies none of the others.
QDomElement findAction(const QDomDocument &doc, const QString &name)
{
    const QDomNodeList list = doc.documentElement().elementsByTagName(QStringLiteral("action"));
    for (int i = 0; i < list.count(); ++i) {
        const QDomElement action = list.item(i).toElement();
        if (action.attribute(QStringLiteral("name")) == name)
            return action;
    }
    // A null element tells the callers that the name is absent. An action that is found may lie
    // deeper than the root's children, which is why deleteAction() and updateAction() compare its
    // parent with the root.
    return {};
}

// An empty text, "3x" or a number beyond the int range gives 0. For a referenced action that means
// one pass, because expandRefActionCmds() repeats only for counts above 1.
int decimalOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// The repeat count of the first `repeat` element anywhere below the action; 1 when none.
int repeatBelow(const QDomElement &action)
{
    // Looks at any depth, so a repeat inside a child element counts as well;
    // collectActionCommands() accepts only a direct child.
    const QDomNodeList repeats = action.elementsByTagName(QStringLiteral("repeat"));
    if (repeats.isEmpty())
        return 1;
    return decimalOrZero(repeats.item(0).toElement().text());
}

// A recorded value as exactly as the line can carry it: the shortest text that reads back to the
// same number (30, 12345.67891, 1e-05), not six significant digits, which put an angle above
// 10000° up to 0.05° off.
QString recordedNumber(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Attribute text of a JSON field: strings unchanged, numbers in the shortest form that reads
// back to the same value, booleans as words, null (and anything else) empty.
QString attributeText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

const QHash<QString, QString> &nodeTypeByTag()
{
    // A tag that is not in this table gets an empty nodeType in actionNodesIn(); its real name
    // still travels along as xmlTag.
    static const QHash<QString, QString> map = {
        {"start", "StartNode"},         {"command", "CommandNode"},
        {"reference", "ReferenceNode"}, {"condition", "ConditionNode"},
        {"wait", "WaitNode"},           {"rand", "RandNode"},
        {"jsnode", "JavaScriptNode"},   {"mml", "MMLNode"},
    };
    return map;
}

// A document as the store saves it; the fixed declaration replaces whatever declaration the
// document holds.
QByteArray fileText(const QDomDocument &doc)
{
    // The layout check compares a file with this very text, so a change of indentation or
    // declaration here makes files written before count as foreign until they are rewritten.
    return QByteArray(kDeclaration) + actionxml::toTextWithoutDeclaration(doc, 4).toUtf8();
}

// A failed write says why in the user's words: a full disk by name, anything else with the
// system's reason; the old file stays as it was.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *reason)
{
    QString error;
    if (writeFileAtomically(path, bytes, &error, QIODevice::Text))
        return true;
    qCWarning(lcActions).noquote() << "cannot write" << path << ":" << error;
    if (reason) {
        const QStorageInfo storage(QFileInfo(path).absolutePath());
        // Runs after the write has failed, so it only picks the wording. For 10000 bytes the disk
        // counts as full when fewer than 14096 are free.
        const bool full = storage.isValid() && storage.bytesAvailable() < bytes.size() + 4096;
        *reason = full ? QCoreApplication::translate("XmlHelper", "磁盘空间不足，动作文件“%1”未修改")
                             .arg(QFileInfo(path).fileName())
                       : QCoreApplication::translate("XmlHelper", "无法写入动作文件“%1”（%2），文件未修改")
                             .arg(QFileInfo(path).fileName(), error);
    }
    return false;
}

// The expansions keep the names being expanded to cut reference cycles, and count entries and
// followed references so that a file with huge nested repeat counts or a deep lattice of
// references fails instead of exhausting memory or time.
struct Expansion {
    ActionExpansionLimits limits;
    // Holds the names on the current path only. They are taken out again on the way back, so an
    // action may be referenced twice side by side but not from inside itself.
    QSet<QString> active;
    qsizetype steps = 0;
    bool overflow = false;

    Expansion(const QDomDocument &document, ActionExpansionLimits bounds)
        : limits(bounds), doc(document)
    {
    }
    // The action an expansion starts from, found without indexing the file.
    QDomElement findTop(const QString &name) const { return findAction(doc, name); }
    // A referenced action, the first of its name as findAction finds it: the file is indexed at
    // the first reference followed, so the next ones cost no walk over thousands of actions.
    QDomElement find(const QString &name)
    {
        if (!indexed) {
            for (const QDomElement &action : actionsOf(doc)) {
                const QString actionName = action.attribute(QStringLiteral("name"));
                // The first of several equal names must win, as in findAction(); a plain insert()
                // would replace it with the last one.
                if (!byName.contains(actionName))
                    byName.insert(actionName, action);
            }
            indexed = true;
        }
        // An unknown name gives a null element, which the expansions test before they follow it.
        return byName.value(name);
    }

    // Said once an expansion: a lattice cuts its chains there hundreds of thousands of times.
    void cutAt(const QString &name)
    {
        if (!cutSaid)
            qCWarning(lcActions) << "action reference cycle or chain too deep at" << name;
        cutSaid = true;
    }
    bool cutSaid = false;

    // False (and the expansion failed) once too many references were followed.
    bool step()
    {
        // Counts followed actions and not entries, because references that yield no text add no
        // entries but still cost time. With a limit of 1000, the 1001st action sets the flag,
        // which is not reset during the expansion.
        if (++steps > limits.steps)
            overflow = true;
        return !overflow;
    }

private:
    // Only a reference is kept, so the document must outlive the expansion.
    const QDomDocument &doc;
    QHash<QString, QDomElement> byName;
    bool indexed = false;
};

// Expands one referenced action depth first: for a command with a reference the target's entries
// come before the command's own text, and the finished list is then repeated. A reference that is
// unknown or leads back to an open action empties the whole result, whereas one cut off for depth
// merely adds nothing.
QStringList expandRefActionCmds(const QDomElement &action, Expansion &ex)
{
    const QString name = action.attribute(QStringLiteral("name"));
    // The set holds one name per open level, so its size is the length of the chain, the top
    // action included. Returning before the insert below leaves the caller's names untouched.
    if (ex.active.contains(name) || ex.active.size() >= XmlHelper::kMaxReferenceDepth) {
        ex.cutAt(name);
        return {};
    }
    if (!ex.step())
        return {};
    ex.active.insert(name);
    const int count = repeatBelow(action);
    QStringList entries;
    bool missing = false;
    const QDomNodeList commands = action.elementsByTagName(QStringLiteral("command"));
    for (int i = 0; i < commands.count() && !missing && !ex.overflow; ++i) {
        const QDomElement command = commands.item(i).toElement();
        if (command.hasAttribute(QStringLiteral("refAction"))) {
            const QDomElement target = ex.find(command.attribute(QStringLiteral("refAction")));
            // The test at the start of the function would catch the cycle too, but it returns an
            // empty list, which here would look like a target without commands. Testing first lets
            // the cycle drop this action.
            if (target.isNull() || ex.active.contains(target.attribute(QStringLiteral("name")))) {
                missing = true;
                break;
            }
            entries += expandRefActionCmds(target, ex);
        }
        // The text is kept as written, line breaks included, so a recorded pose of several lines
        // is a single entry. The limit counts entries, not lines.
        const QString text = command.text();
        if (!text.isEmpty())
            entries << text;
        if (entries.size() > ex.limits.entries)
            ex.overflow = true;
    }
    // Done before the failure returns below, so that a later reference beside this one can expand
    // the name again.
    ex.active.remove(name);
    if (missing || ex.overflow)
        return {};
    // Counts of 1, 0 and below all mean a single pass.
    if (count <= 1)
        return entries;
    // Multiplied in 64 bits, since 100000 entries repeated 100000 times make 10000000000, more
    // than 32 bits hold. Testing before the reserve() below means that no memory is requested for
    // a list that is refused anyway.
    if (static_cast<qint64>(entries.size()) * count > ex.limits.entries) {
        ex.overflow = true;
        return {};
    }
    QStringList repeated;
    repeated.reserve(entries.size() * count);
    for (int i = 0; i < count; ++i)
        repeated += entries;
    return repeated;
}

// Appends the commands of one action to `out` in the order of its children. It differs from
// expandRefActionCmds() in three ways: it reads direct children only, it also takes `reference`
// and `mml` elements, and a reference it cannot follow is skipped while the other commands stay.
void collectActionCommands(const QDomElement &action, Expansion &ex, QStringList &out)
{
    const QString name = action.attribute(QStringLiteral("name"));
    if (ex.active.contains(name) || ex.active.size() >= XmlHelper::kMaxReferenceDepth) {
        ex.cutAt(name);
        return;
    }
    if (!ex.step())
        return;
    ex.active.insert(name);
    int count = 1;
    // Only a positive whole number changes the count; "0", "-2" or "abc" leave it at 1.
    const QDomElement repeat = action.firstChildElement(QStringLiteral("repeat"));
    if (!repeat.isNull()) {
        bool ok = false;
        const int value = repeat.text().toInt(&ok);
        if (ok && value > 0)
            count = value;
    }
    // Referenced commands go into this action's own list and are therefore repeated with it: a
    // repeat of 2 around a reference that yields 3 commands gives 6.
    auto expandRef = [&](const QString &refName, QStringList &own) {
        const QDomElement target = ex.find(refName);
        if (!target.isNull() && !ex.active.contains(target.attribute(QStringLiteral("name"))))
            collectActionCommands(target, ex, own);
    };
    QStringList own;
    for (QDomNode node = action.firstChild(); !node.isNull() && !ex.overflow; node = node.nextSibling()) {
        const QDomElement child = node.toElement();
        if (child.isNull())
            continue;
        const QString tag = child.tagName();
        if (tag == QLatin1String("command")) {
            if (child.hasAttribute(QStringLiteral("refAction")))
                expandRef(child.attribute(QStringLiteral("refAction")), own);
            // Unlike in expandRefActionCmds(), the text is trimmed and closed with a semicolon
            // when it has none, so " A " becomes "A;". A text of several lines stays one entry,
            // and only its very end is looked at.
            QString text = child.text().trimmed();
            if (!text.isEmpty()) {
                if (!text.endsWith(QLatin1Char(';')))
                    text += QLatin1Char(';');
                own << text;
            }
        } else if (tag == QLatin1String("reference")) {
            // refAction takes precedence; actionName is used only when the former is missing or
            // empty.
            QString refName = child.attribute(QStringLiteral("refAction"));
            if (refName.isEmpty())
                refName = child.attribute(QStringLiteral("actionName"));
            expandRef(refName, own);
        } else if (tag == QLatin1String("mml")) {
            const QString line = XmlHelper::mmlElementToCommand(child);
            if (!line.isEmpty())
                own << line;
        }
        if (own.size() > ex.limits.entries)
            ex.overflow = true;
    }
    // The name has to go even on overflow, to keep the set in step with the open levels. After an
    // overflow nothing of this action is appended, the flag stops the outer loops as well, and
    // allActionCommandsIn() discards what was collected.
    ex.active.remove(name);
    if (ex.overflow)
        return;
    // `out` already holds the caller's commands, so they count too: with a limit of 100, 40
    // entries present and 30 new ones repeated twice come to exactly 100 and still pass.
    if (out.size() + static_cast<qint64>(own.size()) * count > ex.limits.entries) {
        ex.overflow = true;
        return;
    }
    for (int i = 0; i < count; ++i)
        out += own;
}

bool readWhole(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    // readAll() has no way to report an error and returns what it got so far, so without this test
    // a broken read would pass for a shorter file.
    return file.error() == QFileDevice::NoError;
}

// Gives one entry per action, nested ones included. Equal names are not merged, and an action
// without a name gives an empty string.
QStringList namesOf(const QDomDocument &doc)
{
    QStringList names;
    for (const QDomElement &action : actionsOf(doc))
        names << action.attribute(QStringLiteral("name"));
    return names;
}

// Where an action appended to the root would start in `bytes`, the document's text as the store
// writes it: the root is the document's last node and ends with a child that is not text, so
// an action written there one level deep makes the text a whole rewrite would make.
qsizetype spliceOffset(const QDomDocument &doc, const QByteArray &bytes)
{
    const QDomElement root = doc.documentElement();
    const QDomNode last = root.lastChild();
    // An empty root gives -1 too, so the first recording into a file made by createFile() takes
    // the whole rewrite.
    if (last.isNull() || last.isText() || last.isCDATASection() || !root.nextSibling().isNull())
        return -1;
    const QByteArray endTag = "\n</" + root.tagName().toUtf8() + ">\n";
    if (!bytes.endsWith(endTag))
        return -1;
    // The + 1 steps over the newline before the end tag, which stays in front of the new action.
    // For 100 bytes ending in "\n</root>\n", which is 9 bytes long, the offset is 92, the position
    // of the "<".
    return bytes.size() - endTag.size() + 1;
}

// Where an action appended to the root would start in `bytes` when they are exactly what the
// store writes for their document, so that splicing it in gives what a whole rewrite gives; -1
// otherwise. Runs off the GUI thread: it touches nothing but its own copy of the bytes.
qsizetype spliceOffsetInOwnLayout(const QByteArray &bytes)
{
    QDomDocument doc;
    // A file with another indentation or declaration fails the comparison, so its next recording
    // parses and rewrites it.
    if (!doc.setContent(bytes, false) || fileText(doc) != bytes)
        return -1;
    return spliceOffset(doc, bytes);
}

// A recorded pose: its action and its command.
constexpr qsizetype kElementsOfARecord = 2;

// Looks the text up at run time. The literals are marked with QT_TRANSLATE_NOOP at the call sites,
// as the extraction tool cannot see them through a variable.
QString translated(const char *text)
{
    return QCoreApplication::translate("XmlHelper", text);
}

// What the window that asked shows for bytes refused by `bound`: those of the file `fileName`,
// or of the raw edit of the action `actionName` when that is given.
QString boundText(actionxml::Bound bound, const QString &fileName, const QString &actionName = QString())
{
    // Tests for null and not for empty, so an empty but non-null action name still selects the
    // message about an edit.
    if (!actionName.isNull()) {
        if (bound == actionxml::Bound::TooDeep)
            return translated(QT_TRANSLATE_NOOP("XmlHelper", "动作“%1”嵌套超过 %2 层，未保存"))
                .arg(actionName)
                .arg(actionxml::kMaxDocumentDepth);
        return translated(QT_TRANSLATE_NOOP("XmlHelper", "动作“%1”超过 %2 个元素，未保存"))
            .arg(actionName)
            .arg(actionxml::kMaxDocumentElements);
    }
    if (bound == actionxml::Bound::TooDeep)
        return translated(QT_TRANSLATE_NOOP("XmlHelper", "动作文件“%1”嵌套超过 %2 层，未读取"))
            .arg(fileName)
            .arg(actionxml::kMaxDocumentDepth);
    return translated(QT_TRANSLATE_NOOP("XmlHelper", "动作文件“%1”超过 %2 个元素，未读取"))
        .arg(fileName)
        .arg(actionxml::kMaxDocumentElements);
}

} // namespace

// The store writes no file it would refuse to read again.
bool XmlHelper::refuseTakenName(const QString &actionName, const QString &fileName) const
{
    // Sets the reason and returns false, so that writeAction() can refuse in a single return
    // statement. Both of its uses come before the write.
    m_lastError = translated(QT_TRANSLATE_NOOP("XmlHelper", "动作文件“%1”中已有名为“%2”的动作，请换一个名称"))
                      .arg(fileName, actionName);
    return false;
}

// The counterpart of refusedUnparsed() for writing: the limits are the same, but the text says
// that the file was left unmodified. It returns false for use in a return statement.
bool XmlHelper::refuseGrowth(const QString &fileName) const
{
    qCWarning(lcActions).noquote() << QStringLiteral("action file %1 not changed: it would hold more than %2 "
                                                     "elements or nest deeper than %3 levels")
                                          .arg(fileName)
                                          .arg(actionxml::kMaxDocumentElements)
                                          .arg(actionxml::kMaxDocumentDepth);
    m_lastError = translated(QT_TRANSLATE_NOOP("XmlHelper", "动作文件“%1”未修改：修改后将超过 %2 个元素或嵌套超过 %3 层"))
                      .arg(fileName)
                      .arg(actionxml::kMaxDocumentElements)
                      .arg(actionxml::kMaxDocumentDepth);
    return false;
}

XmlHelper *XmlHelper::instance()
{
    // Lives until the process ends, like the other process-wide singletons.
    static XmlHelper *store = new XmlHelper(QCoreApplication::applicationDirPath());
    return store;
}

XmlHelper::XmlHelper(const QString &baseDir, QObject *parent)
    : QObject(parent)
    , m_folder(baseDir + QStringLiteral("/xml"))
{
    // Creates missing parent folders as well and leaves an existing folder as it is.
    QDir().mkpath(m_folder);
}

// Both separators are refused on every platform, and ".." is refused anywhere, so "a..b.xml" does
// not pass either. A NUL is refused because system calls that take C strings would end the name
// there.
bool XmlHelper::isPlainFileName(const QString &fileName)
{
    return !fileName.isEmpty() && !fileName.contains(QLatin1Char('/'))
        && !fileName.contains(QLatin1Char('\\')) && !fileName.contains(QStringLiteral(".."))
        && !fileName.contains(QChar(0));
}

bool XmlHelper::pathFor(const QString &fileName, QString &path) const
{
    // Every operation on a file starts here, before anything can refuse it: an earlier
    // operation's reason is not shown for this one.
    m_lastError.clear();
    // Names come from QML; a name that leaves the folder is refused.
    if (!isPlainFileName(fileName))
        return false;
    path = m_folder + QLatin1Char('/') + fileName;
    return true;
}

// A refused name, an unreadable file, an oversized one and malformed XML all give false. Of these
// only the oversized file leaves a text in m_lastError.
bool XmlHelper::load(const QString &fileName, QDomDocument &doc) const
{
    QString path;
    if (!pathFor(fileName, path))
        return false;
    QByteArray bytes;
    return readWhole(path, bytes) && parseFile(bytes, fileName, doc);
}

// Lets two reads in a row, such as readActionNodes() and then readActionConns() on one file, share
// a single parse. The file itself is read again each time and its bytes are compared, so a change
// on disk in between leads to a new parse.
bool XmlHelper::loadToRead(const QString &fileName, QDomDocument &doc) const
{
    QString path;
    if (!pathFor(fileName, path))
        return false;
    QByteArray bytes;
    if (!readWhole(path, bytes))
        return false;
    if (path == m_lastRead.path && bytes == m_lastRead.bytes) {
        // Served once: a document of a large file is not kept beyond the pair of reads.
        doc = std::exchange(m_lastRead, {}).doc;
        return true;
    }
    // Emptied before the parse, so a failed one does not leave the document of an earlier read in
    // memory.
    m_lastRead = {};
    if (!parseFile(bytes, fileName, doc))
        return false;
    // Copies of a QDomDocument share one tree. Whoever receives this document must therefore only
    // read it, or the kept one would no longer match its bytes.
    m_lastRead = {path, bytes, doc};
    return true;
}

// True means refused, the opposite sense of parseFile(). The bytes are examined before a tree is
// built from them, and a non-null action name switches both the log line and the user's text from
// the file to the edit.
bool XmlHelper::refusedUnparsed(const QByteArray &bytes, const QString &fileName, const QString &actionName) const
{
    const actionxml::Bound bound = actionxml::bound(bytes);
    if (bound == actionxml::Bound::Within)
        return false;
    const QString what = actionName.isNull() ? QStringLiteral("action file ") + fileName
                                             : QStringLiteral("edited action ") + actionName;
    qCWarning(lcActions).noquote() << QStringLiteral("%1 refused: %2").arg(what, actionxml::oversize(bytes));
    m_lastError = boundText(bound, fileName, actionName);
    return true;
}

bool XmlHelper::parseFile(const QByteArray &bytes, const QString &fileName, QDomDocument &doc) const
{
    if (refusedUnparsed(bytes, fileName))
        return false;
    return static_cast<bool>(doc.setContent(bytes, false));
}

// Applies the same bounds as parseFile() but only logs a refusal; m_lastError is left alone.
bool XmlHelper::parse(const QByteArray &bytes, const QString &fileName, QDomDocument &doc)
{
    const QString why = actionxml::oversize(bytes);
    if (!why.isEmpty()) {
        qCWarning(lcActions).noquote() << QStringLiteral("action file %1 refused: %2").arg(fileName, why);
        return false;
    }
    return static_cast<bool>(doc.setContent(bytes, false));
}

// The bounds are tested on the finished text, the same bytes a later load() would test. The
// snapshot is not updated here: when the bytes have changed, its size and hash no longer fit, and
// snapshotOf() ignores it.
bool XmlHelper::save(const QString &path, const QDomDocument &doc) const
{
    const QByteArray bytes = fileText(doc);
    if (!actionxml::oversize(bytes).isEmpty())
        return refuseGrowth(QFileInfo(path).fileName());
    return writeAtomically(path, bytes, &m_lastError);
}

// The file is always read first and its bytes are held against the noted size and hash, so a file
// changed by another program counts as unknown. `out` is untouched on false.
bool XmlHelper::snapshotOf(const QString &path, const QByteArray &bytes, Snapshot &out) const
{
    const auto it = m_snapshots.constFind(path);
    if (it == m_snapshots.constEnd() || it->size != bytes.size() || it->hash != qHash(bytes))
        return false;
    out = *it;
    return true;
}

// A `rootEnd` of -1 means that no place for splicing is known. Any pending layout check is dropped
// because it belongs to earlier bytes, so checkLayoutLater() must be called after this and not
// before, or its new check would be thrown away.
void XmlHelper::remember(const QString &path, const QByteArray &bytes, const QStringList &names, qsizetype rootEnd,
                         qsizetype elements) const
{
    m_snapshots.insert(path, Snapshot{bytes.size(), qHash(bytes), names, rootEnd, elements});
    m_layoutChecks.remove(path);
}

void XmlHelper::checkLayoutLater(const QString &path, const QByteArray &bytes) const
{
    // Held by a shared pointer because a std::promise can be moved but not copied, while the task
    // given to the pool has to be copyable. The task owns its promise and its bytes, so it can
    // finish even after its entry here was removed.
    auto promise = std::make_shared<std::promise<qsizetype>>();
    m_layoutChecks.insert(path, LayoutCheck{bytes.size(), qHash(bytes), promise->get_future().share()});
    QThreadPool::globalInstance()->start([promise, bytes] { promise->set_value(spliceOffsetInOwnLayout(bytes)); });
}

// Fetches the result of the background check for exactly these bytes, or gives -1 when there is
// none for them. The result is used up: it moves into the snapshot, where later calls find it.
qsizetype XmlHelper::layoutChecked(const QString &path, const QByteArray &bytes) const
{
    const auto it = m_layoutChecks.constFind(path);
    if (it == m_layoutChecks.constEnd() || it->size != bytes.size() || it->hash != qHash(bytes))
        return -1;
    const qsizetype rootEnd = it->rootEnd.get(); // at once unless the check is still running
    // The result was copied out above because `it` is no longer valid after this call.
    m_layoutChecks.remove(path);
    auto known = m_snapshots.find(path);
    if (known != m_snapshots.end())
        known->rootEnd = rootEnd;
    return rootEnd;
}

// Waits without taking the results; they stay in place for layoutChecked().
void XmlHelper::settle() const
{
    for (const LayoutCheck &check : std::as_const(m_layoutChecks))
        check.rootEnd.wait();
}

// Checks the pose before it touches the file, builds the MML text, and then either splices the
// action into a file of known layout or parses and rewrites the file. Both ways refuse a name that
// is already in use, and both note the new snapshot only once the write has succeeded.
bool XmlHelper::writeAction(QString actionName, QJsonObject jointObject, QJsonObject handObject, QString fileName)
{
    QString path;
    if (!pathFor(fileName, path))
        return false;
    // Joint and hand names are pasted into MML lines; a name holding MML syntax would change
    // which command runs, so such a pose is refused.
    for (const QString &key : jointObject.keys() + handObject.keys()) {
        if (!MmlCmdParser::isPlainValue(key))
            return false;
    }
    // A joint angle that is not a number would be recorded as some made-up angle: refused.
    for (const QJsonValue &angle : jointObject) {
        if (!angle.isDouble())
            return false;
    }
    const bool exists = QFileInfo::exists(path);
    QByteArray bytes;
    // A missing file is created further down, but one that exists and cannot be read has to stop
    // here. Otherwise it would be treated as empty and replaced by a file with just the new
    // action.
    if (exists && !readWhole(path, bytes))
        return false;

    QString text;
    for (auto it = jointObject.constBegin(); it != jointObject.constEnd(); ++it) {
        text += QStringLiteral("SET MOTIONPARA: OBJECT=\"%1\", PARATYPE=\"ANGLE\", Angle=%2;\n")
                    .arg(it.key(), recordedNumber(it.value().toDouble()));
    }
    // A hand needs six comma-separated numbers, in the order of the fields below. With fewer parts
    // the hand is left out, parts after the sixth are ignored, and a part that is not a number
    // becomes 0: "10,x,30,40,50,60" gives RingFinger=0.
    for (auto it = handObject.constBegin(); it != handObject.constEnd(); ++it) {
        const QStringList parts = it.value().toString().split(QLatin1Char(','));
        if (parts.size() < 6)
            continue;
        QStringList values;
        for (int i = 0; i < 6; ++i) {
            bool ok = false;
            const double v = parts.at(i).trimmed().toDouble(&ok);
            values << recordedNumber(ok ? v : 0.0);
        }
        text += QStringLiteral("SET HANDPOS: OBJECT=\"%1\", TYPE=\"ALLPOS\", LittleFinger=%2, RingFinger=%3, "
                               "MiddleFinger=%4, IndexFinger=%5, ThumbUpFinger=%6, ThumbDownFinger=%7;\n")
                    .arg(it.key(), values[0], values[1], values[2], values[3], values[4], values[5]);
    }

    // Takes the document as a parameter because a node is created by the document it belongs to:
    // the splice uses a scratch one, the rewrite the parsed file. Without any text the action
    // still gets its command element, which is then empty.
    const auto newAction = [&](QDomDocument &doc) {
        QDomElement action = doc.createElement(QStringLiteral("action"));
        action.setAttribute(QStringLiteral("name"), actionName);
        QDomElement command = doc.createElement(QStringLiteral("command"));
        if (!text.isEmpty())
            command.appendChild(doc.createTextNode(text));
        action.appendChild(command);
        return action;
    };

    // A file as the store last wrote it, or listed it and found it in its own layout, gets the
    // new action spliced in: no parse, same bytes.
    Snapshot known;
    const bool seen = exists && snapshotOf(path, bytes, known);
    // A negative value may only mean that the check started by the last listing has not been
    // collected yet. This may wait for it to finish.
    if (seen && known.rootEnd < 0)
        known.rootEnd = layoutChecked(path, bytes);
    if (seen && known.rootEnd >= 0) {
        // The names in the snapshot stand in for findAction(), as no tree exists on this path.
        if (known.names.contains(actionName))
            return refuseTakenName(actionName, fileName);
        if (known.elements + kElementsOfARecord > actionxml::kMaxDocumentElements)
            return refuseGrowth(fileName);
        QDomDocument scratch;
        const QByteArray spliced = actionxml::toText(newAction(scratch), 4, 1).toUtf8();
        bytes.insert(known.rootEnd, spliced);
        if (!writeAtomically(path, bytes, &m_lastError))
            return false;
        known.names << actionName;
        // The end tag moved back by the length of the inserted text, so the next action belongs
        // behind this one: an offset of 92 and 150 spliced bytes give 242.
        remember(path, bytes, known.names, known.rootEnd + spliced.size(), known.elements + kElementsOfARecord);
        return true;
    }

    QDomDocument doc;
    if (exists && !parseFile(bytes, fileName, doc))
        return false;
    // Covers the file that does not exist yet, for which nothing was parsed and the document is
    // still empty.
    if (doc.documentElement().isNull())
        doc.appendChild(doc.createElement(QStringLiteral("root")));
    if (!findAction(doc, actionName).isNull())
        return refuseTakenName(actionName, fileName);
    doc.documentElement().appendChild(newAction(doc));
    const QByteArray out = fileText(doc);
    // Filled by the bounds check below and kept in the snapshot, so that later splices can test
    // the limit without a scan of the text.
    qsizetype elements = 0;
    if (!actionxml::oversize(out, &elements).isEmpty())
        return refuseGrowth(fileName);
    if (!writeAtomically(path, out, &m_lastError))
        return false;
    // Comes after the write, so a failed write leaves the older snapshot, which still describes
    // the file on disk.
    remember(path, out, namesOf(doc), spliceOffset(doc, out), elements);
    return true;
}

// `repeat` is set only when the action was found. A file that cannot be loaded and an unknown name
// both give a null string.
QString XmlHelper::readAction(QString actionName, QString fileName, int &repeat)
{
    QDomDocument doc;
    if (!load(fileName, doc))
        return QString();
    const QDomElement action = findAction(doc, actionName);
    if (action.isNull())
        return QString();
    repeat = repeatBelow(action);
    return actionxml::toText(action, 4, 1); // one level deep, as inside its file
}

QString XmlHelper::readAction(QString actionName, QString fileName)
{
    int repeat = 1;
    return readAction(actionName, fileName, repeat);
}

QString XmlHelper::readRefActionCmds(QString actionName, QString fileName, int &repeat)
{
    QDomDocument doc;
    if (!load(fileName, doc))
        return QString();
    return refActionCmdsIn(doc, actionName, repeat);
}

// Returns the entries of the action joined by newlines. The action's own repeat count is not
// applied but handed out in `repeat`, while the counts of referenced actions are multiplied in: a
// top action with repeat 3 that refers to 2 entries repeated 4 times returns 8 entries and the
// count 3. On failure `repeat` is left alone.
QString XmlHelper::refActionCmdsIn(const QDomDocument &doc, const QString &actionName, int &repeat,
                                   ActionExpansionLimits limits)
{
    Expansion ex(doc, limits);
    const QDomElement action = ex.findTop(actionName);
    if (action.isNull())
        return QString();
    const int count = repeatBelow(action);

    // The top level skips references it cannot resolve; deeper levels drop their whole action.
    ex.active.insert(actionName);
    QStringList entries;
    const QDomNodeList commands = action.elementsByTagName(QStringLiteral("command"));
    for (int i = 0; i < commands.count() && !ex.overflow; ++i) {
        const QDomElement command = commands.item(i).toElement();
        if (command.hasAttribute(QStringLiteral("refAction"))) {
            const QDomElement target = ex.find(command.attribute(QStringLiteral("refAction")));
            if (!target.isNull() && !ex.active.contains(target.attribute(QStringLiteral("name"))))
                entries += expandRefActionCmds(target, ex);
        }
        const QString text = command.text();
        if (!text.isEmpty())
            entries << text;
        if (entries.size() > ex.limits.entries)
            ex.overflow = true;
    }
    // A partial result is thrown away, so the caller gets either the whole expansion or nothing.
    if (ex.overflow) {
        qCWarning(lcActions) << "action" << actionName << "expands to more than" << ex.limits.entries << "commands";
        return QString();
    }
    repeat = count;
    return entries.join(QLatin1Char('\n'));
}

// The names come from the snapshot when the bytes still match it, otherwise from a pass over the
// text. An empty list can mean a file without actions as well as a failure.
QVariantList XmlHelper::readAllActionNames(QString fileName)
{
    // Read as a stream: a list refresh needs no tree of the whole file, and no parse at all when
    // the file is what the store saw last (the refresh after a recording).
    QString path;
    QByteArray bytes;
    if (!pathFor(fileName, path) || !readWhole(path, bytes))
        return {};
    Snapshot known;
    QStringList names;
    if (snapshotOf(path, bytes, known)) {
        names = known.names;
    } else if (qsizetype elements = 0; actionxml::actionNames(bytes, names, &elements)) {
        // The pass yields names and a count but says nothing of the layout, hence -1. The check
        // started next supplies the offset, so a recording made after the listing can be spliced.
        remember(path, bytes, names, -1, elements);
        checkLayoutLater(path, bytes);
    } else {
        refusedUnparsed(bytes, fileName); // says so when that is why
        return {};
    }
    QVariantList out;
    out.reserve(names.size());
    for (const QString &name : names)
        out << name;
    return out;
}

QVariantList XmlHelper::actionNamesIn(const QDomDocument &doc)
{
    QVariantList names;
    for (const QString &name : namesOf(doc))
        names << name;
    return names;
}

// A name that is not found is no failure: the file is written back all the same, in the store's
// own layout.
bool XmlHelper::deleteAction(QString actionName, QString fileName)
{
    QString path;
    QDomDocument doc;
    // load() works out the path for itself; it is needed here as well for the save at the end.
    if (!pathFor(fileName, path) || !load(fileName, doc))
        return false;
    const QDomElement action = findAction(doc, actionName);
    if (!action.isNull() && action.parentNode() == doc.documentElement())
        doc.documentElement().removeChild(action);
    return save(path, doc);
}

bool XmlHelper::updateAction(QString actionName, QString cmdList, QString fileName)
{
    QString path;
    QDomDocument doc;
    if (!pathFor(fileName, path) || !load(fileName, doc))
        return false;
    QDomDocument edited;
    // The bounds come first, so an oversized edit is refused before it is parsed. Passing the
    // action's name makes the message speak of the edit instead of the file.
    if (refusedUnparsed(cmdList.toUtf8(), fileName, actionName) || !edited.setContent(cmdList, false))
        return false;
    QDomElement element = edited.documentElement();
    if (element.tagName() != QLatin1String("action"))
        return false;
    // Overwrites whatever name the edited text carries, so an edit cannot rename the action or
    // take the name of another.
    element.setAttribute(QStringLiteral("name"), actionName);

    // A node belongs to its document, so the edit is brought over as a deep copy that `doc` owns.
    const QDomNode copy = doc.importNode(element, true);
    const QDomElement existing = findAction(doc, actionName);
    QDomElement root = doc.documentElement();
    if (existing.isNull())
        root.appendChild(copy);
    else if (existing.parentNode() == root)
        root.replaceChild(copy, existing);
    return save(path, doc);
}

bool XmlHelper::hasActionNode(QString actionName, QString fileName)
{
    QDomDocument doc;
    if (!load(fileName, doc))
        return false;
    return !findAction(doc, actionName).isNull();
}

// Replaces the content of an action but keeps its element, and with it the attributes and the
// place in the file. An unknown name gets a new action. The content is written with the
// connections first and then the nodes in the order of the array.
bool XmlHelper::updateActionNodes(QString actionName, QJsonArray conns, QJsonArray nodesData, QString fileName)
{
    QString path;
    QDomDocument doc;
    if (!pathFor(fileName, path) || !load(fileName, doc))
        return false;
    QDomElement root = doc.documentElement();
    QDomElement action = findAction(doc, actionName);
    if (!action.isNull()) {
        // Everything below the action goes, so `nodesData` has to bring back each node that should
        // stay. actionNodesIn() supplies them with their element names for this purpose.
        while (action.hasChildNodes())
            action.removeChild(action.firstChild());
    } else {
        action = doc.createElement(QStringLiteral("action"));
        action.setAttribute(QStringLiteral("name"), actionName);
        QDomElement lastAction;
        for (QDomElement e = root.firstChildElement(QStringLiteral("action")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("action")))
            lastAction = e;
        // A new action goes behind the last one among the root's children. Without any it becomes
        // the first child, ahead of whatever else the root holds.
        if (!lastAction.isNull())
            root.insertAfter(action, lastAction);
        else if (root.hasChildNodes())
            root.insertBefore(action, root.firstChild());
        else
            root.appendChild(action);
    }

    QDomElement connections = doc.createElement(QStringLiteral("connections"));
    for (const QJsonValue &value : conns) {
        QDomElement conn = doc.createElement(QStringLiteral("conn"));
        const QJsonObject fields = value.toObject();
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
            conn.setAttribute(it.key(), attributeText(it.value()));
        connections.appendChild(conn);
    }
    action.appendChild(connections);

    for (const QJsonValue &value : nodesData) {
        const QJsonObject node = value.toObject();
        QString tag = node.value(QStringLiteral("xmlTag")).toString();
        if (tag.isEmpty())
            tag = QStringLiteral("command");
        QDomElement element = doc.createElement(tag);
        for (auto it = node.constBegin(); it != node.constEnd(); ++it) {
            const QString &key = it.key();
            // These keys describe the element or its text and are handled apart from the
            // attributes. Objects such as mmObj are skipped because they become a child element;
            // as attributes they would show up in the file as empty text.
            if (key == QLatin1String("xmlTag") || key == QLatin1String("cmdText")
                || key == QLatin1String("isCDATA") || key == QLatin1String("nodeType") || it.value().isObject())
                continue;
            element.setAttribute(key, attributeText(it.value()));
        }
        if (node.contains(QStringLiteral("cmdText"))) {
            const QString text = node.value(QStringLiteral("cmdText")).toString();
            const QJsonValue cdata = node.value(QStringLiteral("isCDATA"));
            // A CDATA section is written even when its text is empty; a plain text node only when
            // there is something in it.
            if (cdata.isBool() && cdata.toBool())
                element.appendChild(doc.createCDATASection(text));
            else if (!text.isEmpty())
                element.appendChild(doc.createTextNode(text));
        }
        // An mml element's `attr` child comes back as `mmObj`; written back, nothing of it is lost.
        const QJsonValue mmObj = node.value(QStringLiteral("mmObj"));
        if (tag == QLatin1String("mml") && mmObj.isObject() && !mmObj.toObject().isEmpty()) {
            QDomElement attr = doc.createElement(QStringLiteral("attr"));
            const QJsonObject fields = mmObj.toObject();
            for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
                attr.setAttribute(it.key(), attributeText(it.value()));
            element.appendChild(attr);
        }
        action.appendChild(element);
    }
    return save(path, doc);
}

// Takes the reading function as a pointer, so that nodes and connections both go through
// loadToRead() and can share its kept document.
QJsonArray XmlHelper::readFromFile(const QString &fileName, const QString &actionName,
                                   QJsonArray (*read)(const QDomDocument &, const QString &)) const
{
    QDomDocument doc;
    if (!loadToRead(fileName, doc))
        return {};
    return read(doc, actionName);
}

QJsonArray XmlHelper::readActionNodes(QString actionName, QString fileName)
{
    return readFromFile(fileName, actionName, &XmlHelper::actionNodesIn);
}

QJsonArray XmlHelper::actionNodesIn(const QDomDocument &doc, const QString &actionName)
{
    QJsonArray nodes;
    // An unknown action gives a null element, which has no children, so the result is simply an
    // empty array.
    const QDomElement action = findAction(doc, actionName);
    for (QDomElement e = action.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("connections"))
            continue;
        QJsonObject node;
        // Inserted before the attributes, so an attribute of the same name replaces it. The keys
        // added further down behave alike, as they are set only when no attribute has taken the
        // name.
        node.insert(QStringLiteral("nodeType"), nodeTypeByTag().value(e.tagName()));
        insertAttributes(node, e);
        const QDomNode first = e.firstChild();
        if ((first.isText() || first.isCDATASection()) && !e.text().isEmpty())
            node.insert(QStringLiteral("cmdText"), first.nodeValue());
        // With its element name and content kind the editor can save back any node, also one
        // it does not know, unchanged.
        if (!node.contains(QStringLiteral("xmlTag")))
            node.insert(QStringLiteral("xmlTag"), e.tagName());
        if (first.isCDATASection() && !node.contains(QStringLiteral("isCDATA")))
            node.insert(QStringLiteral("isCDATA"), true);
        // mmObj is present for an mml element even when it has no `attr` child. It is empty then,
        // and updateActionNodes() writes no child for an empty one.
        if (e.tagName() == QLatin1String("mml")) {
            QJsonObject mmObj;
            insertAttributes(mmObj, e.firstChildElement(QStringLiteral("attr")));
            node.insert(QStringLiteral("mmObj"), mmObj);
        }
        nodes.append(node);
    }
    return nodes;
}

QJsonArray XmlHelper::readActionConns(QString actionName, QString fileName)
{
    return readFromFile(fileName, actionName, &XmlHelper::actionConnsIn);
}

// Values come back as text whatever they were when saved, so a number 5 returns as "5". An unknown
// action or a missing `connections` element gives an empty array.
QJsonArray XmlHelper::actionConnsIn(const QDomDocument &doc, const QString &actionName)
{
    QJsonArray conns;
    const QDomElement action = findAction(doc, actionName);
    const QDomElement connections = action.firstChildElement(QStringLiteral("connections"));
    const QDomNodeList list = connections.elementsByTagName(QStringLiteral("conn"));
    for (int i = 0; i < list.count(); ++i) {
        QJsonObject conn;
        insertAttributes(conn, list.item(i));
        conns.append(conn);
    }
    return conns;
}

// Builds a new action out of references and delays in the order of the list; entries that are not
// maps or have another type are skipped. A referenced name is not looked up here but only when the
// action is expanded.
bool XmlHelper::combineRefActions(QVariantList list, QString comName, QString fileName)
{
    QString path;
    QDomDocument doc;
    if (!pathFor(fileName, path) || !load(fileName, doc))
        return false;
    if (!findAction(doc, comName).isNull())
        return false;
    QDomElement action = doc.createElement(QStringLiteral("action"));
    action.setAttribute(QStringLiteral("name"), comName);
    for (const QVariant &item : list) {
        if (item.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap map = item.toMap();
        const QString type = map.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("action")) {
            QDomElement command = doc.createElement(QStringLiteral("command"));
            command.setAttribute(QStringLiteral("refAction"), map.value(QStringLiteral("name")).toString());
            action.appendChild(command);
        } else if (type == QLatin1String("delay")) {
            bool ok = false;
            const double ms = map.value(QStringLiteral("value")).toDouble(&ok);
            // The cast cuts the fraction, so 1500.7 becomes a StayTime of 1500. A value that is
            // not a number gives 0.
            const qint64 stay = ok ? static_cast<qint64>(ms) : 0;
            QDomElement command = doc.createElement(QStringLiteral("command"));
            command.appendChild(doc.createTextNode(
                QStringLiteral("SET SUSPENDTIME: OBJECT=\"ALL\", PARATYPE=\"BY_TIME\", StayTime=%1;").arg(stay)));
            action.appendChild(command);
        }
    }
    doc.documentElement().appendChild(action);
    // Written as parsed: the file keeps its own declaration, one space per level.
    return writeAtomically(path, actionxml::toText(doc, 1).toUtf8(), &m_lastError);
}

bool XmlHelper::createFile(QString fileName)
{
    QString path;
    if (!pathFor(fileName, path))
        return false;
    // Added before the test for an existing file, so creating "a" fails when "a.xml" is there.
    // Without the ending the file would not appear in readAllFileNames().
    if (!path.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        path += QStringLiteral(".xml");
    if (QFileInfo::exists(path))
        return false;
    return writeAtomically(path, QByteArray(kDeclaration) + "<root>\n</root>\n", &m_lastError);
}

bool XmlHelper::deleteFile(QString fileName)
{
    QString path;
    if (!pathFor(fileName, path) || !QFileInfo::exists(path))
        return false;
    // What was noted about the file is forgotten before it is removed. A check that is still
    // running finishes on its own copy of the bytes, and its result is dropped.
    m_snapshots.remove(path);
    m_layoutChecks.remove(path);
    return QFile::remove(path);
}

QVariantList XmlHelper::readAllFileNames()
{
    // This listing does not pass through pathFor(), so it clears the previous reason itself.
    m_lastError.clear();
    QVariantList names;
    const QStringList files = QDir(m_folder).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::NoSort);
    for (const QString &name : files)
        names << name;
    return names;
}

QDomNodeList XmlHelper::getActionList(QString fileName)
{
    QDomDocument doc;
    if (!load(fileName, doc))
        return QDomNodeList();
    return doc.documentElement().elementsByTagName(QStringLiteral("action"));
}

QStringList XmlHelper::collectAllActionCommands(QString actionName, QString fileName)
{
    QDomDocument doc;
    if (!load(fileName, doc))
        return {};
    return allActionCommandsIn(doc, actionName);
}

// Gives one command per entry with the repeats already multiplied in, the top action's own
// included, whereas refActionCmdsIn() hands that count to its caller. Beyond the limits the list
// is empty rather than cut short.
QStringList XmlHelper::allActionCommandsIn(const QDomDocument &doc, const QString &actionName,
                                           ActionExpansionLimits limits)
{
    QStringList out;
    Expansion ex(doc, limits);
    const QDomElement action = ex.findTop(actionName);
    if (action.isNull())
        return out;
    collectActionCommands(action, ex, out);
    if (ex.overflow) {
        qCWarning(lcActions) << "action" << actionName << "expands to more than" << ex.limits.entries << "commands";
        return {};
    }
    return out;
}

// Builds one MML line from the attributes of an mml element. All but the speed are required, and a
// missing speed becomes 0: tag "SET MOTIONPARA", obj "arm", posUnit "ANGLE" and pos "30" give SET
// MOTIONPARA: OBJECT="arm", PARATYPE="ANGLE", Angle=30, Speed=0; An empty string means no command,
// and collectActionCommands() skips it.
QString XmlHelper::mmlElementToCommand(const QDomElement &mml)
{
    const QString tag = mml.attribute(QStringLiteral("tag"));
    const QString obj = mml.attribute(QStringLiteral("obj"));
    const QString posUnit = mml.attribute(QStringLiteral("posUnit"));
    const QString pos = mml.attribute(QStringLiteral("pos"));
    QString speed = mml.attribute(QStringLiteral("speed"));
    if (tag.isEmpty() || obj.isEmpty() || posUnit.isEmpty() || pos.isEmpty())
        return QString();
    if (speed.isEmpty())
        speed = QStringLiteral("0");
    // Attribute values from a file must not bring their own MML syntax into the line.
    QString head = tag;
    // A tag such as "SET MOTIONPARA" contains a space, so the spaces are taken out for the test
    // only; the line below uses the tag as it was written.
    head.remove(QLatin1Char(' '));
    if (!MmlCmdParser::isPlainValue(head) || !MmlCmdParser::isPlainValue(obj)
        || !MmlCmdParser::isPlainValue(posUnit) || !MmlCmdParser::isPlainValue(pos)
        || !MmlCmdParser::isPlainValue(speed)) {
        qCWarning(lcActions) << "mml element with command syntax in its attributes ignored:" << tag << obj;
        return QString();
    }
    // A single arg() call fills the five places at once, so a "%3" inside a value would not be
    // taken for a placeholder, as it could be with chained calls.
    return QStringLiteral("%1: OBJECT=\"%2\", PARATYPE=\"%3\", Angle=%4, Speed=%5;").arg(tag, obj, posUnit, pos, speed);
}
