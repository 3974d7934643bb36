// SPDX-License-Identifier: MIT
#include "platform/Xml/XmlContractReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

using Corvanel::Platform::ReadXmlContract;
using Corvanel::Platform::XmlAttributeField;
using Corvanel::Platform::XmlContractError;
using Corvanel::Platform::XmlElementField;
using Corvanel::Platform::XmlRootName;

namespace {

// Checks how ReadXmlContract fills nested records from XML: which namespace an element needs, what
// repeated, empty and absent values become, and which roots are refused. Each record lists its
// fields in XmlMembers, pairing a member pointer with an XML name, and Document also declares the
// root element. Read turns a literal into a Document, whose items hold details and parts. The
// namespace starts at the root as Outer and passes down from parent to member, until Item::Detail
// switches to Inner for itself and what lies below it.
constexpr const char* Outer = "urn:outer";
constexpr const char* Inner = "urn:inner";

// Declares no namespace, so the same record is read from urn:outer elements under Item::Parts and
// from urn:inner elements under DetailRecord::Part.
struct PartRecord
{
    QString Name;
    QString Kind;
    // A vector member gathers every matching element in document order, while a plain or optional
    // member keeps the last one.
    std::vector<QString> Tags;
    static constexpr auto XmlMembers()
    {
        return std::tuple{XmlElementField<&PartRecord::Name>("name"), XmlAttributeField<&PartRecord::Kind>("kind"),
                          XmlElementField<&PartRecord::Tags>("tag")};
    }
};

struct DetailRecord
{
    QString Code;
    std::optional<PartRecord> Part;
    static constexpr auto XmlMembers()
    {
        return std::tuple{XmlElementField<&DetailRecord::Code>("code"), XmlElementField<&DetailRecord::Part>("part")};
    }
};

struct Item
{
    QString Title;
    std::optional<DetailRecord> Detail;
    std::vector<PartRecord> Parts;
    static constexpr auto XmlMembers()
    {
        // Only detail names a namespace. The code and part elements inside it are then looked up
        // in urn:inner too, though DetailRecord does not say so.
        return std::tuple{XmlElementField<&Item::Title>("title"), XmlElementField<&Item::Detail>("detail", Inner),
                          XmlElementField<&Item::Parts>("part")};
    }
};

struct Document
{
    QString Title;
    std::vector<Item> Items;
    static constexpr XmlRootName XmlRoot{"doc", Outer};
    static constexpr auto XmlMembers()
    {
        return std::tuple{XmlElementField<&Document::Title>("title"), XmlElementField<&Document::Items>("item")};
    }
};

Document Read(const char* xml)
{
    // The view ends at the terminating null, so the XML literals must not contain one.
    return ReadXmlContract<Document>(QByteArrayView(xml));
}

TEST(XmlContractReader, MembersFollowTheNamespaceOfTheirParentUnlessTheyDeclareOne)
{
    // The two items spell the same names differently, first with prefixes and then with default
    // namespaces. Both must be read alike, since the namespace counts and not the prefix.
    const Document doc = Read("<o:doc xmlns:o='urn:outer' xmlns:i='urn:inner'>"
                              "<o:item><o:title>prefixed</o:title>"
                              "<i:detail><i:code>c1</i:code><i:part kind='k'><i:name>n</i:name></i:part></i:detail>"
                              "</o:item>"
                              "<item xmlns='urn:outer'><title>default</title>"
                              "<detail xmlns='urn:inner'><code>c2</code></detail></item>"
                              "</o:doc>");
    ASSERT_EQ(doc.Items.size(), 2u);
    EXPECT_EQ(doc.Items[0].Title, QStringLiteral("prefixed"));
    ASSERT_TRUE(doc.Items[0].Detail);
    EXPECT_EQ(doc.Items[0].Detail->Code, QStringLiteral("c1"));
    ASSERT_TRUE(doc.Items[0].Detail->Part);
    EXPECT_EQ(doc.Items[0].Detail->Part->Name, QStringLiteral("n"));
    EXPECT_EQ(doc.Items[0].Detail->Part->Kind, QStringLiteral("k"));
    EXPECT_EQ(doc.Items[1].Title, QStringLiteral("default"));
    ASSERT_TRUE(doc.Items[1].Detail);
    EXPECT_EQ(doc.Items[1].Detail->Code, QStringLiteral("c2"));
}

TEST(XmlContractReader, ElementsInAnotherNamespaceAreNotTheMember)
{
    // Each near miss has the right local name in the wrong namespace: x:title is in urn:x, the
    // first detail inherits urn:outer where urn:inner is wanted, and code returns to urn:outer
    // inside an inner detail. The last item has no namespace at all.
    const Document doc = Read("<doc xmlns='urn:outer' xmlns:x='urn:x'>"
                              "<item><x:title>other</x:title><detail><code>c</code></detail>"
                              "<detail xmlns='urn:inner'><code xmlns='urn:outer'>wrong</code></detail></item>"
                              "<item xmlns=''/></doc>");
    ASSERT_EQ(doc.Items.size(), 1u) << "an item without a namespace is not an outer item";
    EXPECT_TRUE(doc.Items[0].Title.isNull());
    ASSERT_TRUE(doc.Items[0].Detail) << "the inner detail counts, the outer one does not";
    EXPECT_TRUE(doc.Items[0].Detail->Code.isNull());
}

TEST(XmlContractReader, RepeatedAndSingleValuedMembers)
{
    // The two parts stand on either side of a title and must still end up in one list, a before b.
    // The title and detail elements occur twice to show which one a single-valued member keeps.
    const Document doc = Read("<doc xmlns='urn:outer'><title>first</title><item>"
                              "<part kind='a'><tag>1</tag><tag/><tag>3</tag></part><title>t</title><part kind='b'/>"
                              "<detail xmlns='urn:inner'><code>old</code><part><name>old</name></part></detail>"
                              "<detail xmlns='urn:inner'><part kind='new'/></detail>"
                              "</item><title>last</title><item/></doc>");
    EXPECT_EQ(doc.Title, QStringLiteral("last"));
    ASSERT_EQ(doc.Items.size(), 2u);
    const auto& item = doc.Items[0];
    ASSERT_EQ(item.Parts.size(), 2u);
    EXPECT_EQ(item.Parts[0].Kind, QStringLiteral("a"));
    // The empty tag keeps its place, so the list has three entries. QString compares null and
    // empty as equal, so this check does not tell which of the two the middle entry is.
    EXPECT_EQ(item.Parts[0].Tags, (std::vector<QString>{QStringLiteral("1"), QString(), QStringLiteral("3")}));
    EXPECT_EQ(item.Parts[1].Kind, QStringLiteral("b"));
    EXPECT_TRUE(item.Parts[1].Tags.empty());
    ASSERT_TRUE(item.Detail);
    EXPECT_TRUE(item.Detail->Code.isNull()) << "the last detail replaces the first as a whole";
    ASSERT_TRUE(item.Detail->Part);
    EXPECT_EQ(item.Detail->Part->Kind, QStringLiteral("new"));
    EXPECT_TRUE(item.Detail->Part->Name.isNull());
    EXPECT_FALSE(doc.Items[1].Detail);
    EXPECT_TRUE(doc.Items[1].Parts.empty());
}

TEST(XmlContractReader, EmptyElementGivesEmptyTextAndAbsentGivesNull)
{
    const Document withEmpty = Read("<doc xmlns='urn:outer'><title/><item><part kind=''/></item></doc>");
    // Null and empty are told apart on purpose: a null QString means the element or attribute was
    // absent, an empty one that it was there without content.
    EXPECT_FALSE(withEmpty.Title.isNull());
    EXPECT_TRUE(withEmpty.Title.isEmpty());
    EXPECT_FALSE(withEmpty.Items[0].Parts[0].Kind.isNull());
    EXPECT_TRUE(withEmpty.Items[0].Parts[0].Name.isNull());
    EXPECT_TRUE(Read("<doc xmlns='urn:outer'/>").Title.isNull());
}

TEST(XmlContractReader, AttributesHaveNoNamespace)
{
    // The prefix p is bound to the same namespace as the elements, yet p:kind is not the member.
    // An attribute without a prefix is in no namespace, and that is the one looked for.
    const Document doc = Read("<doc xmlns='urn:outer' xmlns:p='urn:outer'><item>"
                              "<part p:kind='namespaced'/><part kind='plain' p:kind='namespaced'/></item></doc>");
    EXPECT_TRUE(doc.Items[0].Parts[0].Kind.isNull());
    EXPECT_EQ(doc.Items[0].Parts[1].Kind, QStringLiteral("plain"));
}

TEST(XmlContractReader, UnknownElementsAreSkippedWhole)
{
    // The hidden item has the right name and namespace but sits inside an unknown element. A
    // reader that merely stepped over the extra tag would report two items.
    const Document doc = Read("<doc xmlns='urn:outer'><extra><item><title>hidden</title></item></extra>"
                              "<item><title>seen</title></item></doc>");
    ASSERT_EQ(doc.Items.size(), 1u);
    EXPECT_EQ(doc.Items[0].Title, QStringLiteral("seen"));
}

TEST(XmlContractReader, TheRootMustBeTheDeclaredElement)
{
    // In order: no namespace, the wrong namespace, the wrong local name, and a name that differs
    // only in letter case.
    for (const char* xml : {"<doc/>", "<doc xmlns='urn:inner'/>", "<rss xmlns='urn:outer'/>",
                            "<o:Doc xmlns:o='urn:outer'/>"}) {
        EXPECT_THROW(Read(xml), XmlContractError) << xml;
    }
    EXPECT_NO_THROW(Read("<o:doc xmlns:o='urn:outer'/>"));

    // The namespace is decoded from the document; in the error it stays escaped text.
    try {
        // The reference &#10; puts a real line feed into the namespace value, where a literal line
        // break in an attribute would be normalised to a space. The error must show it as a
        // backslash and an n.
        Read("<doc xmlns='urn:x&#10;2001-01-01 00:00:00,000 [FATAL] forged'/>");
        ADD_FAILURE() << "read without error";
    } catch (const XmlContractError& error) {
        EXPECT_NE(std::string(error.what()).find("'urn:x\\n2001-01-01 00:00:00,000 [FATAL] forged'"), std::string::npos)
            << error.what();
    }
}

} // namespace
