// SPDX-License-Identifier: MIT
#include "platform/Xml/XmlContractError.h"
#include "platform/Xml/XmlDocument.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using Corvanel::Platform::XmlContractError;
using Corvanel::Platform::XmlDocument;
using Corvanel::Platform::XmlElement;

namespace {

// Checks XmlDocument::Parse from both sides: documents it must refuse with XmlContractError, and
// the element trees it must build from accepted ones. Refusals are table-driven, each RefusedCase
// giving a document and a fragment its error text must contain, and one parameterised test runs
// them all. The other tests parse a literal and walk the returned tree for namespaces, decoded
// text, encodings and white space. Nested serves both sides, giving one document at the depth
// limit and one just beyond it.
struct RefusedCase
{
    const char* Name;
    // Holds its own string because the nesting case is built at run time; the test passes on its
    // size, so the parser gets an explicit length.
    std::string Xml;
    const char* Reason; // a part of the error text
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const RefusedCase& value, std::ostream* out)
{
    *out << value.Name;
}

class RefusedDocuments : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(RefusedDocuments, ThrowXmlContractError)
{
    const auto& param = GetParam();
    try {
        XmlDocument::Parse(QByteArrayView(param.Xml.data(), param.Xml.size()));
        FAIL() << "accepted";
    } catch (const XmlContractError& error) {
        // A fragment is compared rather than the whole message, so wording around it may change,
        // but a document refused for another reason still fails.
        EXPECT_NE(std::string(error.what()).find(param.Reason), std::string::npos) << error.what();
        // Whatever the document quotes, the text stays one line when it is logged.
        EXPECT_EQ(std::string(error.what()).find_first_of("\r\n"), std::string::npos) << error.what();
    }
}

// Nested(2) gives <a><a></a></a>, so the argument is the depth of the innermost element; 0 gives
// an empty string.
std::string Nested(int depth)
{
    std::string open;
    std::string close;
    for (int i = 0; i < depth; ++i) {
        open += "<a>";
        close += "</a>";
    }
    return open + close;
}

// Some cases differ in one detail only. SameExpandedAttributeTwice uses two prefixes for the
// namespace u, so p:b and q:b are one name although they are spelled differently.
// UndeclaredEntityWithLineBreak expects a backslash and an n where the document has a real line
// break. NestedTooDeep is exactly one level over MaxDepth, and DeepestAcceptedNesting covers the
// limit itself.
INSTANTIATE_TEST_SUITE_P(
    XmlDocument, RefusedDocuments,
    testing::Values(RefusedCase{"Empty", "", "no root element"}, RefusedCase{"OnlyWhiteSpace", "  \n", "no root element"},
                    RefusedCase{"Unclosed", "<a><b></a>", "malformed XML"}, RefusedCase{"NotXml", "{\"features\": []}", "text outside"},
                    RefusedCase{"TwoRoots", "<a/><b/>", "more than one root"}, RefusedCase{"TextAfterRoot", "<a/> junk", "text outside"},
                    RefusedCase{"DoctypeWithoutEntities", "<!DOCTYPE a><a/>", "document type declaration"},
                    RefusedCase{"InternalEntity", "<!DOCTYPE a [<!ENTITY e \"boom\">]><a>&e;</a>", "document type declaration"},
                    RefusedCase{"UndeclaredEntity", "<a>&nbsp;</a>", "undeclared entity 'nbsp'"},
                    RefusedCase{"UndeclaredEntityWithLineBreak", "<a>&x\n[FATAL];</a>",
                                "undeclared entity 'x\\n[FATAL]'"},
                    RefusedCase{"UndeclaredEntityInAttribute", "<a b='&e;'/>", "undeclared entity"},
                    RefusedCase{"BareAmpersand", "<a>AT&T</a>", "starts no reference"},
                    RefusedCase{"ReferenceToNul", "<a>&#0;</a>", "does not allow"}, RefusedCase{"ReferenceToSurrogate", "<a>&#xD800;</a>", "does not allow"},
                    RefusedCase{"MalformedReference", "<a>&#x1G;</a>", "malformed character reference"},
                    RefusedCase{"UndeclaredPrefix", "<p:a/>", "'p' is not declared"},
                    RefusedCase{"UndeclaredAttributePrefix", "<a p:b='1'/>", "'p' is not declared"},
                    RefusedCase{"PrefixDeclaredEmpty", "<p:a xmlns:p=''/>", "declared empty"},
                    RefusedCase{"DuplicateAttribute", "<a b='1' b='2'/>", "occurs twice"},
                    RefusedCase{"DefaultNamespaceDeclaredTwice", "<a xmlns='u' xmlns='v'/>", "declared twice"},
                    RefusedCase{"PrefixDeclaredTwice", "<a xmlns:p='u' xmlns:p='v'/>", "declared twice"},
                    RefusedCase{"SameExpandedAttributeTwice", "<a xmlns:p='u' xmlns:q='u' p:b='1' q:b='2'/>", "occurs twice"},
                    RefusedCase{"NestedTooDeep", Nested(XmlDocument::MaxDepth + 1), "nested deeper"}));

// The ruling on entities: a document that declares an external entity is refused before
// anything could be read through it, so nothing of the named file can reach a record.
TEST(XmlDocument, ExternalEntityIsRefusedAndNeverRead)
{
    // The file really exists and holds a recognisable text, so a reader that did follow the entity
    // would have something to leak into its message.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOP-SECRET-CONTENT");
    // Closing flushes the text to disk before the parser runs; otherwise the file could still be
    // empty.
    secret.close();
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE feed [<!ENTITY xxe SYSTEM \"file://"
        + dir.filePath(QStringLiteral("secret.txt")).toUtf8() + "\">]>\n<feed>&xxe;</feed>";
    try {
        XmlDocument::Parse(xml);
        FAIL() << "the document was accepted";
    } catch (const XmlContractError& error) {
        EXPECT_EQ(std::string(error.what()).find("TOP-SECRET"), std::string::npos);
    }
}

TEST(XmlDocument, DeepestAcceptedNesting)
{
    const std::string xml = Nested(XmlDocument::MaxDepth);
    EXPECT_NO_THROW(XmlDocument::Parse(QByteArrayView(xml.data(), xml.size())));
}

TEST(XmlDocument, NamesResolveThroughTheDeclarationsInScope)
{
    // The children of entry take their namespace in four ways: from a prefix declared on the root,
    // from a new default, from xmlns='' which removes the default, and from a prefix declared
    // again on the element that uses it.
    const XmlElement root = XmlDocument::Parse(
        "<feed xmlns='urn:atom' xmlns:c='urn:cap'>"
        "<entry><c:alert><c:info c:lang='en' href='x'/></c:alert>"
        "<alert xmlns='urn:cap'><info/></alert>"
        "<inner xmlns=''><plain/></inner>"
        "<c:redeclared xmlns:c='urn:other'/></entry></feed>");
    EXPECT_EQ(root.LocalName, QStringLiteral("feed"));
    EXPECT_EQ(root.NamespaceUri, QStringLiteral("urn:atom"));
    const XmlElement& entry = root.Children.at(0);
    EXPECT_EQ(entry.NamespaceUri, QStringLiteral("urn:atom"));
    const XmlElement& prefixed = entry.Children.at(0);
    EXPECT_EQ(prefixed.LocalName, QStringLiteral("alert"));
    EXPECT_EQ(prefixed.NamespaceUri, QStringLiteral("urn:cap"));
    const XmlElement& info = prefixed.Children.at(0);
    ASSERT_EQ(info.Attributes.size(), 2u);
    EXPECT_EQ(info.Attributes[0].LocalName, QStringLiteral("lang"));
    EXPECT_EQ(info.Attributes[0].NamespaceUri, QStringLiteral("urn:cap"));
    EXPECT_EQ(info.Attributes[1].LocalName, QStringLiteral("href"));
    EXPECT_TRUE(info.Attributes[1].NamespaceUri.isEmpty()) << "the default namespace never applies to attributes";
    // The same namespace as the prefixed alert, reached through a default declaration, which the
    // info child inherits.
    EXPECT_EQ(entry.Children.at(1).NamespaceUri, QStringLiteral("urn:cap"));
    EXPECT_EQ(entry.Children.at(1).Children.at(0).NamespaceUri, QStringLiteral("urn:cap"));
    EXPECT_TRUE(entry.Children.at(2).NamespaceUri.isEmpty());
    EXPECT_TRUE(entry.Children.at(2).Children.at(0).NamespaceUri.isEmpty());
    // A declaration already applies to the name of the element that carries it, so c means
    // urn:other here and not urn:cap.
    EXPECT_EQ(entry.Children.at(3).NamespaceUri, QStringLiteral("urn:other"));
}

TEST(XmlDocument, DeclarationsEndWithTheirElement)
{
    // b rebinds both the default namespace and p. The elements d and e follow its end tag and must
    // see the bindings of a again, urn:p1 and urn:1.
    const XmlElement root = XmlDocument::Parse("<a xmlns='urn:1' xmlns:p='urn:p1'>"
                                               "<b xmlns='urn:2' xmlns:p='urn:p2'><p:c/></b><p:d/><e/></a>");
    EXPECT_EQ(root.Children.at(0).NamespaceUri, QStringLiteral("urn:2"));
    EXPECT_EQ(root.Children.at(0).Children.at(0).NamespaceUri, QStringLiteral("urn:p2"));
    EXPECT_EQ(root.Children.at(1).NamespaceUri, QStringLiteral("urn:p1"));
    EXPECT_EQ(root.Children.at(2).NamespaceUri, QStringLiteral("urn:1"));
    // Here p exists only on b, so its use on the next sibling is an undeclared prefix and not a
    // leftover binding.
    EXPECT_THROW(XmlDocument::Parse("<a><b xmlns:p='urn:p'/><p:c/></a>"), XmlContractError);
}

TEST(XmlDocument, TextDecodesBuiltInAndCharacterReferencesOnly)
{
    // The text mixes every source: named references, a decimal and a hexadecimal reference, a
    // CDATA section and a comment. Inside CDATA &amp; stays as written, the comment vanishes, and
    // the pieces around it join into one string. In the attribute, &#65; and &#x42; become A and
    // B.
    const XmlElement root = XmlDocument::Parse(
        "<a t='&lt;&#65;&#x42;&quot;'>&lt;b&gt; &amp; &apos;&quot; &#233;&#x1F600; <![CDATA[&amp;<x>]]><!-- c -->end<e/></a>");
    EXPECT_EQ(root.Text, QString::fromUtf8("<b> & '\" \xC3\xA9\xF0\x9F\x98\x80 &amp;<x>end"));
    EXPECT_EQ(root.Attributes.at(0).Value, QStringLiteral("<AB\""));
    EXPECT_FALSE(root.Children.at(0).Text.isNull()) << "an empty element has empty text";
    EXPECT_TRUE(root.Children.at(0).Text.isEmpty());
}

TEST(XmlDocument, EncodingFromDeclarationOrByteOrderMark)
{
    // The byte E9 is é in ISO-8859-1 but no valid UTF-8 in this place, so the result is right only
    // if the declared encoding is used.
    EXPECT_EQ(XmlDocument::Parse("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9t\xE9</a>").Text,
              QString::fromUtf8("\xC3\xA9t\xC3\xA9"));
    const QString text = QStringLiteral("<a>\u00E9</a>");
    // FF FE marks little-endian UTF-16. The code units are appended in the byte order of the host,
    // which has to agree with that mark. QString counts 16-bit units, so the 8 units of the text
    // become 16 bytes.
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_EQ(XmlDocument::Parse(utf16).Text, QStringLiteral("\u00E9"));
    // The UTF-8 mark selects the encoding and must neither count as text before the root nor show
    // up in the result.
    EXPECT_EQ(XmlDocument::Parse("\xEF\xBB\xBF<a>x</a>").Text, QStringLiteral("x"));
}

TEST(XmlDocument, WhiteSpaceTextIsKept)
{
    EXPECT_EQ(XmlDocument::Parse("<a>  </a>").Text, QStringLiteral("  "));
    // XML turns a carriage return with line feed into a single line feed, so this is the one
    // change made to white space here.
    EXPECT_EQ(XmlDocument::Parse("<a>x\r\ny</a>").Text, QStringLiteral("x\ny"));
}

} // namespace
