#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QDomDocument;
class QDomElement;
class QDomNode;

// The text form of the action files. Qt's own DOM writer puts an element's attributes in the
// order of its per-process hash, so one graph saved in two sessions gave two different files;
// this writer lays the document out as that writer does (indentation, escaping, CDATA, comments)
// but with the attributes in one fixed order: the action graph's field order first, every other
// attribute after them by name.
namespace actionxml {

// Deepest nesting any action file the app writes reaches is 4 (root, action, node, attr); hand
// edits get room beyond that, but a document nested deeper than this is refused before the DOM
// parser, whose time grows faster than the square of the depth, sees it.
constexpr int kMaxDocumentDepth = 64;
// The DOM parser takes some 1.5 KB and several allocations per element: a file of 66,000 small
// actions took 10 s to open. Recording a pose adds two elements, a graph node one; a file far
// beyond the thousands of actions a user records is refused before the parser sees it.
constexpr qsizetype kMaxDocumentElements = 50000;

// The attribute names of `element` in the order they are written.
QStringList attributeOrder(const QDomElement &element);

// `node` and everything below it, `indent` spaces a level from `depth` on.
QString toText(const QDomNode &node, int indent, int depth = 0);
// A whole document without its XML declaration (the store writes its own).
QString toTextWithoutDeclaration(const QDomDocument &doc, int indent);

// The `name` of every `action` element below the document element, in document order, read
// without building a tree; false (and no names) for a document that does not parse, nests
// deeper than kMaxDocumentDepth or holds more than kMaxDocumentElements elements. `elements`,
// when given, gets the document's element count.
bool actionNames(const QByteArray &bytes, QStringList &names, qsizetype *elements = nullptr);

// Which bound the XML in `bytes` passes, read without building a tree. `elements`, when given,
// gets the element count (once within bounds).
enum class Bound { Within, TooManyElements, TooDeep };
Bound bound(const QByteArray &bytes, qsizetype *elements = nullptr);

// Why the XML in `bytes` is refused before the DOM parser sees it (nested deeper than
// kMaxDocumentDepth or more than kMaxDocumentElements elements), for the log; empty when it is
// not. `elements` as for bound().
QString oversize(const QByteArray &bytes, qsizetype *elements = nullptr);

// The deepest element nesting of the XML in `bytes`, read without building a tree; stops
// counting once `limit` is passed (the result is then limit + 1). A malformed document gives
// the depth reached before the fault.
int elementDepth(const QByteArray &bytes, int limit);

} // namespace actionxml
