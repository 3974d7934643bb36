// SPDX-License-Identifier: MIT
#include "alerts/Models/Implementation/WeatherAlerts/CombinedWeatherAlertInformation.h"
#include "alerts/Models/Services/WeatherAlert/EnvironmentCanada/EnvironmentCanadaResponse.h"

#include "platform/Xml/XmlContractReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace Corvanel::Weather::Models::Implementation::WeatherAlerts;
using Corvanel::Platform::ReadXmlContract;
using Corvanel::Platform::XmlContractError;
using Corvanel::Weather::Models::Services::WeatherAlert::EnvironmentCanada::EnvironmentCanadaResponse;

namespace {

// Builds the Atom root without an XML declaration, so that a caller can put text of its own before
// the root. Feed adds the plain declaration, and the entity test sets a document type there
// instead. The default namespace declared here reaches each entry that does not declare another.
QByteArray FeedElement(const QByteArray &entries)
{
    return "<feed xmlns='http://www.w3.org/2005/Atom' xml:lang='en-ca'>"
           "<title>Alerts</title><updated>2024-05-01T10:00:00Z</updated>"
        + entries + "</feed>";
}

// A whole document as most tests need it: the declaration, then the root around the given entries.
// An empty argument gives a well-formed feed with no entry.
QByteArray Feed(const QByteArray &entries)
{
    return "<?xml version='1.0' encoding='UTF-8'?>\n" + FeedElement(entries);
}

// Parses without catching, so a refused document reaches the test as an XmlContractError. Merge
// reads through here too and would pass the same error on.
EnvironmentCanadaResponse Read(const QByteArray &xml)
{
    return ReadXmlContract<EnvironmentCanadaResponse>(xml);
}

// Reads the feed and hands it to the combining constructor as its only answering source. The feed
// stands in the fourth place; the null pointers mean the other services gave nothing, so what the
// tests see in the result comes from this feed.
CombinedWeatherAlertInformation Merge(const QByteArray &xml)
{
    // The feed lives only until the return, while the tests go on reading the merged record. This
    // works only as long as the record copies what it needs and keeps no pointer into the feed.
    const EnvironmentCanadaResponse feed = Read(xml);
    return CombinedWeatherAlertInformation(nullptr, nullptr, nullptr, &feed, nullptr, nullptr, nullptr, QString(),
                                           QString());
}

// An entry with an English and a French block, the CAP elements under a prefix.
const QByteArray BilingualEntry = R"(
<entry>
  <id>urn:entry:1</id><title>Rainfall warning in effect</title>
  <updated>2024-05-01T10:00:00Z</updated><published>2024-05-01T09:00:00Z</published>
  <author><name>Environment Canada</name><uri>https://weather.example</uri></author>
  <link type="text/html" href="https://weather.example/on-143"/>
  <category term="Warnings and Watches"/>
  <summary type="html">Summary text</summary>
  <cap:capAlert xmlns:cap="urn:oasis:names:tc:emergency:cap:1.2">
    <cap:identifier>urn:oid:2.49.0.1.124.1</cap:identifier>
    <cap:sender>cap-pac@canada.ca</cap:sender>
    <cap:sent>2024-05-01T10:00:00-00:00</cap:sent>
    <cap:status>Actual</cap:status><cap:msgType>Alert</cap:msgType><cap:scope>Public</cap:scope>
    <cap:info>
      <cap:language>en-CA</cap:language><cap:category>Met</cap:category><cap:event>rainfall</cap:event>
      <cap:urgency>Expected</cap:urgency><cap:severity>Moderate</cap:severity><cap:certainty>Likely</cap:certainty>
      <cap:headline>rainfall warning in effect</cap:headline>
      <cap:area><cap:areaDesc>City of Toronto</cap:areaDesc></cap:area>
    </cap:info>
    <cap:info>
      <cap:language>fr-CA</cap:language><cap:category>Met</cap:category><cap:event>pluie</cap:event>
      <cap:urgency>Expected</cap:urgency><cap:severity>Moderate</cap:severity><cap:certainty>Likely</cap:certainty>
      <cap:effective>2024-05-01T10:00:00-00:00</cap:effective><cap:expires>2024-05-02T10:00:00+02:00</cap:expires>
      <cap:senderName>Environnement Canada</cap:senderName>
      <cap:headline>avertissement de pluie en vigueur</cap:headline>
      <cap:description>De la pluie &amp; des orages. &#201;t&#xE9;.</cap:description>
      <cap:instruction>Prudence.</cap:instruction>
      <cap:web>https://meteo.example</cap:web>
      <cap:area>
        <cap:areaDesc>Ville de Toronto</cap:areaDesc><cap:polygon>43.6,-79.4 43.7,-79.3</cap:polygon>
        <cap:geocode><cap:valueName>layer:EC-MSC-SMC:1.0:CLC</cap:valueName><cap:value>082400</cap:value></cap:geocode>
        <cap:geocode><cap:valueName>profile:CAP-CP:Location:0.3</cap:valueName><cap:value>3520005</cap:value></cap:geocode>
      </cap:area>
    </cap:info>
  </cap:capAlert>
</entry>)";

// Checks the parsed contract before any mapping, so that a failure here points to the reader and
// one in the next test to the merge.
TEST(EnvironmentCanadaFeed, ReadsTheAtomFeedWithItsCapAlert)
{
    const EnvironmentCanadaResponse feed = Read(Feed(BilingualEntry));
    EXPECT_EQ(feed.Title, QStringLiteral("Alerts"));
    // ASSERT rather than EXPECT, because the following lines index the list and would run past its
    // end if it were empty.
    ASSERT_EQ(feed.Entries.size(), 1u);
    const auto &entry = feed.Entries[0];
    // These parts are optional and are dereferenced below, so the test has to stop here when one
    // is absent.
    ASSERT_TRUE(entry.Author && entry.Link && entry.Category);
    EXPECT_EQ(entry.Author->Name, QStringLiteral("Environment Canada"));
    EXPECT_EQ(entry.Link->Href, QStringLiteral("https://weather.example/on-143"));
    EXPECT_EQ(entry.Link->Type, QStringLiteral("text/html"));
    EXPECT_EQ(entry.Category->Term, QStringLiteral("Warnings and Watches"));
    // The order matters: && stops at the first absent part, so Info is touched only on a present
    // alert and Area only on a present info.
    ASSERT_TRUE(entry.CapAlert && entry.CapAlert->Info && entry.CapAlert->Info->Area);
    EXPECT_EQ(entry.CapAlert->Scope, QStringLiteral("Public"));
    // The entry has two info blocks but the contract holds one. The English block comes first and
    // the French one replaces it, which is also why the area below has geocodes although the
    // English area has none.
    EXPECT_EQ(entry.CapAlert->Info->Language, QStringLiteral("fr-CA")) << "the last info wins";
    const auto &area = *entry.CapAlert->Info->Area;
    ASSERT_EQ(area.Geocodes.size(), 2u);
    // The code stays text: read as a number, 082400 would lose its leading zero.
    EXPECT_EQ(area.Geocodes[0].Value, QStringLiteral("082400"));
    EXPECT_EQ(area.Geocodes[1].ValueName, QStringLiteral("profile:CAP-CP:Location:0.3"));
    EXPECT_EQ(area.Polygon, QStringLiteral("43.6,-79.4 43.7,-79.3"));
}

// Follows the same entry through the merge. The English and French blocks differ in event,
// headline and area, so a field taken from the wrong block shows up as an English text.
TEST(EnvironmentCanadaFeed, MapsTheLastInfoBlock)
{
    const auto merged = Merge(Feed(BilingualEntry));
    EXPECT_EQ(merged.DataSources, QStringList{QStringLiteral("Environment Canada")});
    ASSERT_EQ(merged.Alerts.size(), 1u);
    const WeatherAlertItem &item = merged.Alerts[0];
    EXPECT_EQ(item.Source, QStringLiteral("Environment Canada"));
    // The identifier of the CAP alert is preferred to the Atom id, which is urn:entry:1 in this
    // entry.
    EXPECT_EQ(item.Id, QStringLiteral("urn:oid:2.49.0.1.124.1"));
    EXPECT_EQ(item.Event, QStringLiteral("pluie"));
    EXPECT_EQ(item.Headline, QStringLiteral("avertissement de pluie en vigueur"));
    // The reader resolves the named, decimal and hexadecimal references: &amp; becomes an
    // ampersand, &#201; is U+00C9 or the bytes C3 89, and &#xE9; is U+00E9 or C3 A9. The expected
    // text is spelled in bytes so that it does not depend on the encoding of the source file.
    EXPECT_EQ(item.Description, QString::fromUtf8("De la pluie & des orages. \xC3\x89t\xC3\xA9."));
    EXPECT_EQ(item.Instruction, QStringLiteral("Prudence."));
    EXPECT_EQ(item.Severity, QStringLiteral("Moderate"));
    EXPECT_EQ(item.Certainty, QStringLiteral("Likely"));
    EXPECT_EQ(item.Urgency, QStringLiteral("Expected"));
    EXPECT_EQ(item.AreaDescription, QStringLiteral("Ville de Toronto"));
    // Taken from the CAP senderName of the French block, not from the Atom author, whose name is
    // the English one.
    EXPECT_EQ(item.SenderName, QStringLiteral("Environnement Canada"));
    EXPECT_EQ(item.Category, QStringLiteral("Met"));
    EXPECT_EQ(item.Status, QStringLiteral("Actual"));
    EXPECT_EQ(item.MessageType, QStringLiteral("Alert"));
    // Times are optional, and the next lines dereference all three.
    ASSERT_TRUE(item.Effective && item.Expires && item.Sent);
    EXPECT_EQ(item.Effective->Value.toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    // Comparing in UTC makes the check independent of the machine's zone. The feed says 10:00 at
    // +02:00, so the instant is 10 - 2 = 08:00 UTC; the other two times carry -00:00 and keep
    // their hour.
    EXPECT_EQ(item.Expires->Value.toUTC(), QDateTime(QDate(2024, 5, 2), QTime(8, 0), Qt::UTC));
    EXPECT_EQ(item.Sent->Value.toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    EXPECT_FALSE(item.Onset);
    EXPECT_FALSE(item.Ends);
    EXPECT_TRUE(item.Polygon.isNull()) << "the CAP polygon is not copied";
    // The single instruction text goes to Instruction alone and is not repeated in the list.
    EXPECT_TRUE(item.Instructions.empty());
    EXPECT_TRUE(item.AlertId.isNull());
}

// One row of the table below: the entries to wrap in a feed, how many alerts they must give, and
// an optional look at the first alert.
struct EntryCase
{
    const char *Name;
    QByteArray Entry;
    // Counts the alerts after the merge, not the entries in the XML: an entry without a usable CAP
    // info adds none.
    int Items;
    // May be left empty, as the rows that expect no alert do. It sees only the first alert, so a
    // row with several proves the rest by Items alone.
    std::function<void(const WeatherAlertItem &)> Check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EntryCase. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const EntryCase &value, std::ostream *out)
{
    *out << value.Name;
}

class EnvironmentCanadaEntries : public testing::TestWithParam<EntryCase>
{
};

TEST_P(EnvironmentCanadaEntries, MapAsTheRulesSay)
{
    const auto merged = Merge(Feed(GetParam().Entry));
    EXPECT_EQ(merged.DataSources, QStringList{QStringLiteral("Environment Canada")})
        << "a feed with entries lists the source, whatever they give";
    // Stops the test before Alerts[0] is read on a list of the wrong length. The cast avoids
    // comparing a signed with an unsigned number.
    ASSERT_EQ(merged.Alerts.size(), static_cast<std::size_t>(GetParam().Items));
    // Calling an empty std::function throws, so the rows without a check must be skipped. They are
    // also the rows with no alert to pass.
    if (GetParam().Check)
        GetParam().Check(merged.Alerts[0]);
}

// CAP in the default namespace of the alert element.
QByteArray DefaultNamespaceEntry(const QByteArray &alert, const QByteArray &info)
{
    // The namespace on capAlert covers its unprefixed children, while id, title and summary stay
    // in the Atom namespace of the feed. The info tags are always written, even around nothing;
    // AlertWithoutInfo relies on that exact text to cut them out again.
    return "<entry><id>urn:entry:9</id><title>Entry title</title><summary>Entry summary</summary>"
           "<capAlert xmlns='urn:oasis:names:tc:emergency:cap:1.2'>"
        + alert + "<info>" + info + "</info></capAlert></entry>";
}

INSTANTIATE_TEST_SUITE_P(
    EnvironmentCanadaFeed, EnvironmentCanadaEntries,
    testing::Values(
        EntryCase{"PlainAtomEntry", "<entry><id>a</id><title>t</title></entry>", 0, {}},
        EntryCase{"CapAlertInTheAtomNamespace", "<entry><capAlert><identifier>x</identifier><info/></capAlert></entry>", 0, {}},
        EntryCase{"CapInAnotherVersion",
                  "<entry><capAlert xmlns='urn:oasis:names:tc:emergency:cap:1.1'><info/></capAlert></entry>", 0, {}},
        EntryCase{"AlertWithoutInfo", DefaultNamespaceEntry("<identifier>x</identifier>", "").replace("<info></info>", ""), 0, {}},
        EntryCase{"DefaultNamespaceCap",
                  DefaultNamespaceEntry("<identifier>id-1</identifier><sent>2024-05-01T10:00:00</sent>",
                                        "<headline>h</headline><description>d</description><severity>Extreme</severity>"
                                        "<area><areaDesc>Here</areaDesc></area>"),
                  1,
                  [](const WeatherAlertItem &item) {
                      EXPECT_EQ(item.Id, QStringLiteral("id-1"));
                      EXPECT_EQ(item.Headline, QStringLiteral("h"));
                      EXPECT_EQ(item.Description, QStringLiteral("d"));
                      EXPECT_EQ(item.Severity, QStringLiteral("Extreme"));
                      EXPECT_EQ(item.AreaDescription, QStringLiteral("Here"));
                      ASSERT_TRUE(item.Sent);
                      // The time in this row has no offset, so its kind must stay Unspecified
                      // rather than be taken for UTC or local time.
                      EXPECT_EQ(item.Sent->Kind, DateTimeKind::Unspecified);
                  }},
        EntryCase{"FallbacksForAbsentCapFields", DefaultNamespaceEntry("", "<event>wind</event>"), 1,
                  [](const WeatherAlertItem &item) {
                      // With no identifier, headline or description in the CAP alert, the id,
                      // title and summary of the Atom entry step in.
                      EXPECT_EQ(item.Id, QStringLiteral("urn:entry:9"));
                      EXPECT_EQ(item.Headline, QStringLiteral("Entry title"));
                      EXPECT_EQ(item.Description, QStringLiteral("Entry summary"));
                      EXPECT_TRUE(item.Severity.isNull()) << "no severity stays absent, not Unknown";
                      // Null and empty are told apart here: an entry with no area at all gives an
                      // empty text, while an area lacking its description gives null, as the next
                      // row shows.
                      EXPECT_FALSE(item.AreaDescription.isNull());
                      EXPECT_TRUE(item.AreaDescription.isEmpty()) << "no area: empty";
                      EXPECT_FALSE(item.Sent);
                      EXPECT_FALSE(item.Effective);
                  }},
        EntryCase{"EmptyCapFieldsAreNoReasonToFallBack",
                  DefaultNamespaceEntry("<identifier/>", "<headline></headline><description/><area/>"), 1,
                  [](const WeatherAlertItem &item) {
                      // An element that is present but empty still counts as given. The id is
                      // therefore empty and not urn:entry:9; only an absent element brings in the
                      // entry's value.
                      EXPECT_FALSE(item.Id.isNull());
                      EXPECT_TRUE(item.Id.isEmpty());
                      EXPECT_FALSE(item.Headline.isNull());
                      EXPECT_TRUE(item.Headline.isEmpty());
                      EXPECT_TRUE(item.Description.isEmpty());
                      EXPECT_TRUE(item.AreaDescription.isNull()) << "an area without a description";
                  }},
        EntryCase{"UnreadableTimes",
                  DefaultNamespaceEntry("<sent>soon</sent>", "<effective/><expires>tomorrow</expires>"), 1,
                  [](const WeatherAlertItem &item) {
                      // A time that cannot be read, or an empty one, becomes an absent value. The
                      // alert itself is still kept, as the row expects one item.
                      EXPECT_FALSE(item.Sent);
                      EXPECT_FALSE(item.Effective);
                      EXPECT_FALSE(item.Expires);
                  }},
        EntryCase{"EntriesInDocumentOrder",
                  DefaultNamespaceEntry("<identifier>first</identifier>", "") + "<entry/>"
                      + DefaultNamespaceEntry("<identifier>second</identifier>", ""),
                  2, [](const WeatherAlertItem &item) { EXPECT_EQ(item.Id, QStringLiteral("first")); }}));

// The counterpart to the rows above: a feed with even one plain entry names its source, a feed
// with none does not.
TEST(EnvironmentCanadaFeed, FeedWithoutEntriesListsNothing)
{
    const auto merged = Merge(Feed(""));
    EXPECT_TRUE(merged.DataSources.isEmpty());
    EXPECT_TRUE(merged.Alerts.empty());
    // Read again without the merge, to show that the empty feed is accepted as valid and not
    // refused.
    EXPECT_TRUE(Read(Feed("")).Entries.empty());
}

TEST(EnvironmentCanadaFeed, DocumentsThatAreNotTheFeedFailWhole)
{
    // In order: another root element, the right root without a namespace, the right root in an
    // older Atom namespace, a capAlert left unclosed, a bare ampersand, and no document at all.
    // The fourth and fifth hold a correct feed root, so a fault deep inside must refuse the whole
    // feed and not just its entry.
    const QByteArray documents[] = {
        "<rss version='2.0'><channel><item><title>x</title></item></channel></rss>",
        "<feed><entry><id>no namespace</id></entry></feed>",
        "<feed xmlns='http://purl.org/atom/ns#'/>",
        Feed(BilingualEntry).replace("</cap:capAlert>", ""),
        Feed("<entry><title>AT&T</title></entry>"),
        "",
    };
    for (const QByteArray &xml : documents)
        EXPECT_THROW(Read(xml), XmlContractError) << xml.toStdString();
}

// No document type processing: an entity naming a local file is refused with the whole document,
// and nothing of the file can reach a record, an error text or a log line.
TEST(EnvironmentCanadaFeed, ExternalEntityNeverReadsTheFile)
{
    // Removes the directory and the file in it when the test ends, also when an assertion leaves
    // early.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("secret.txt"));
    QFile secret(path);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOP-SECRET-CONTENT");
    // Closing flushes the text to disk. Were the file still empty while the XML is read, the check
    // for its content could pass without proving anything.
    secret.close();
    // A document type has to stand between the declaration and the root, hence FeedElement and not
    // Feed. Both title and summary use the entity, so either field would carry the content if it
    // were expanded.
    const QByteArray xml = "<?xml version='1.0'?>\n<!DOCTYPE feed [\n  <!ENTITY xxe SYSTEM 'file://" + path.toUtf8()
        + "'>\n]>\n" + FeedElement("<entry><title>&xxe;</title><summary>&xxe;</summary></entry>");
    // A plain try block instead of EXPECT_THROW, because the text of the error is examined as
    // well.
    try {
        Read(xml);
        FAIL() << "the document was accepted";
    } catch (const XmlContractError &error) {
        // Pins the reason for the refusal: the declaration itself, and not, say, an entity that
        // could not be resolved.
        EXPECT_TRUE(QByteArray(error.what()).contains("document type declaration")) << error.what();
        EXPECT_FALSE(QByteArray(error.what()).contains("TOP-SECRET"));
    }
}

} // namespace
