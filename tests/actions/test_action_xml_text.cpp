#include "ActionXmlText.h"

#include <QDomDocument>
#include <QDomElement>
#include <QElapsedTimer>
#include <QHashSeed>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

QDomDocument parsed(const QString &text)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(text, false)) << text.toStdString();
    return doc;
}

} // namespace

// Laid out as Qt's own writer lays a document out: where no element has two attributes, the
// attribute order cannot differ and the texts must be equal, byte for byte.
TEST(ActionXmlText, LaysDocumentsOutAsQtsWriter)
{
    const char *documents[] = {
        "<root/>",
        "<root><action name=\"A\"><command>L1;\nL2;</command><repeat>3</repeat></action></root>",
        "<root><action name=\"G\"><condition id=\"k\"><![CDATA[a < b && c]]></condition></action></root>",
        "<root><a><mml id=\"m\">text<attr obj=\"J1\"/></mml></a></root>",
        "<root><a>before<b/>after</a><c>x<d/></c></root>",
        "<root><!-- a note --><a><!--end-->x</a><a>t<!--c-->u</a></root>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--head--><root><?app run fast?><a/></root>",
        "<root><a v=\"q&quot;&lt;&amp;&gt;]]&gt;\">&lt;&amp;\"]]&gt; &#xd; done</a></root>",
        "<root><a v=\"line&#xa;tab&#x9;cr&#xd;\">l1\nl2\tt</a></root>",
        "<root><a>  spaced  </a><b>中文 ✓</b></root>",
    };
    for (const char *text : documents) {
        SCOPED_TRACE(text);
        const QDomDocument doc = parsed(QString::fromUtf8(text));
        for (int indent : {4, 1, 0}) {
            SCOPED_TRACE(indent);
            EXPECT_EQ(actionxml::toText(doc, indent).toStdString(), doc.toString(indent).toStdString());
        }
    }
    // What only the DOM can hold: a comment ending in "-", text ending in "]]>" inside CDATA's
    // neighbour, an attribute with every character that needs a reference.
    QDomDocument made;
    QDomElement root = made.createElement("root");
    made.appendChild(root);
    root.appendChild(made.createComment("dash-"));
    QDomElement a = made.createElement("a");
    a.setAttribute("v", "\"<&>\r\n\t]]>");
    a.appendChild(made.createTextNode("x]]>y\r"));
    root.appendChild(a);
    for (int indent : {4, 1}) {
        SCOPED_TRACE(indent);
        EXPECT_EQ(actionxml::toText(made, indent).toStdString(), made.toString(indent).toStdString());
    }

    // An element alone, one level deep, as the raw edit shows an action.
    const QDomDocument doc = parsed("<root><action name=\"A\"><command>L;</command></action></root>");
    QString viaQt;
    QTextStream stream(&viaQt);
    doc.documentElement().firstChildElement().save(stream, 4);
    stream.flush();
    EXPECT_EQ(actionxml::toText(doc.documentElement().firstChildElement(), 4, 1), viaQt);
}

// One order whatever the hash seed: the graph's fields in their listed order, every other
// attribute after them by name.
TEST(ActionXmlText, WritesAttributesInOneOrderUnderAnySeed)
{
    const QString element = QStringLiteral(
        "<root><wait zeta=\"1\" nextId=\"n\" timeOut=\"3\" delay=\"2\" tol=\"1\" y=\"5\" x=\"4\" id=\"w\" "
        "name=\"W\" alpha=\"0\"/><conn toPortId=\"in0\" toNodeId=\"b\" fromPortId=\"out0\" fromNodeId=\"a\"/>"
        "<condition targetObject=\"J1\" falseBranch=\"f\" trueBranch=\"t\" id=\"k\"/>"
        "<mml speed=\"5\" pos=\"4\" posUnit=\"3\" obj=\"2\" tag=\"1\" refAction=\"r\" rmax=\"9\"/></root>");
    const QString expected = QStringLiteral(
        "<root>\n"
        "    <wait name=\"W\" id=\"w\" x=\"4\" y=\"5\" tol=\"1\" delay=\"2\" timeOut=\"3\" nextId=\"n\" alpha=\"0\" zeta=\"1\"/>\n"
        "    <conn fromNodeId=\"a\" fromPortId=\"out0\" toNodeId=\"b\" toPortId=\"in0\"/>\n"
        "    <condition id=\"k\" trueBranch=\"t\" falseBranch=\"f\" targetObject=\"J1\"/>\n"
        "    <mml refAction=\"r\" rmax=\"9\" tag=\"1\" obj=\"2\" posUnit=\"3\" pos=\"4\" speed=\"5\"/>\n"
        "</root>\n");
    QHashSeed::setDeterministicGlobalSeed();
    const QString underZero = actionxml::toText(parsed(element), 4);
    QHashSeed::resetRandomGlobalSeed();
    const QString underRandom = actionxml::toText(parsed(element), 4);
    EXPECT_EQ(underZero.toStdString(), expected.toStdString());
    EXPECT_EQ(underRandom.toStdString(), expected.toStdString());
}

// The nesting is read without a tree, fast at any depth; the count stops past the limit.
TEST(ActionXmlText, MeasuresNestingWithoutBuildingATree)
{
    EXPECT_EQ(actionxml::elementDepth("<root/>", 64), 1);
    EXPECT_EQ(actionxml::elementDepth("<root><action><a><attr/></a></action><b/></root>", 64), 4);
    EXPECT_EQ(actionxml::elementDepth("", 64), 0);
    EXPECT_EQ(actionxml::elementDepth("<root><a><b>", 64), 3) << "malformed: the depth reached";
    const int deep = 100000;
    const QByteArray bytes = QByteArray("<a>").repeated(deep) + QByteArray("</a>").repeated(deep);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(actionxml::elementDepth(bytes, 64), 65);
    EXPECT_LT(clock.elapsed(), 1000);
}

// The element bound counts elements, not the "<" in comments, CDATA, instructions or attribute
// text; the list of names is refused with the file.
TEST(ActionXmlText, CountsElementsAgainstTheBound)
{
    const qsizetype most = actionxml::kMaxDocumentElements;
    const auto file = [](qsizetype elements, const QByteArray &extra) {
        return "<?xml version=\"1.0\"?>\n<root>" + extra + QByteArray("<a n=\"&lt;b\"/>").repeated(elements - 1) + "</root>";
    };
    const QByteArray markupInside = "<!-- <c/><c/> --><![CDATA[<d/><d/>]]><?pi <e/> ?>";
    struct Case {
        const char *what;
        QByteArray bytes;
        bool refused;
    };
    const Case cases[] = {
        {"at the bound", file(most, {}), false},
        {"one beyond", file(most + 1, {}), true},
        {"at the bound, with markup in comments and text", file(most, markupInside.repeated(1000)), false},
        {"one beyond, after a comment", file(most + 1, "<!-- x -->"), true},
    };
    for (const Case &c : cases) {
        QStringList names;
        qsizetype elements = 0;
        EXPECT_EQ(!actionxml::oversize(c.bytes, &elements).isEmpty(), c.refused) << c.what;
        EXPECT_EQ(actionxml::actionNames(c.bytes, names), !c.refused) << c.what;
        if (!c.refused) {
            EXPECT_EQ(elements, most) << c.what;
        }
    }
}

// The action list the windows show is read as a stream; it names what the tree holds, and
// nothing for a document that does not parse or nests too deep.
TEST(ActionXmlText, StreamedActionNamesMatchTheTree)
{
    const char *documents[] = {
        "<root><action name=\"A\"/><group><action name=\"B\"><action name=\"C\"/></action></group></root>",
        "<action name=\"top\"><action name=\"inner\"/></action>",
        "<root><action/><x:action name=\"ns\"/><action name=\"&amp;&lt;\"/></root>",
        "<root><action name=\"A\"></root>",
        "not xml",
        "",
    };
    for (const char *text : documents) {
        SCOPED_TRACE(text);
        QDomDocument doc;
        const bool parsed = static_cast<bool>(doc.setContent(QByteArray(text), false));
        QStringList fromTree;
        if (parsed) {
            const QDomNodeList list = doc.documentElement().elementsByTagName("action");
            for (int i = 0; i < list.count(); ++i)
                fromTree << list.item(i).toElement().attribute("name");
        }
        QStringList streamed;
        EXPECT_EQ(actionxml::actionNames(text, streamed), parsed);
        EXPECT_EQ(streamed, fromTree);
    }
    const QByteArray deep = "<root>" + QByteArray("<a>").repeated(80) + "<action name=\"A\"/>"
                            + QByteArray("</a>").repeated(80) + "</root>";
    QStringList names{"stale"};
    EXPECT_FALSE(actionxml::actionNames(deep, names));
    EXPECT_TRUE(names.isEmpty());
}
