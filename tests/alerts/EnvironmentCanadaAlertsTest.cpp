// SPDX-License-Identifier: MIT
#include "AlertServiceTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Corvanel;
using namespace AlertServiceTestSupport;
using Platform::HttpFailureKind;

namespace {

// Runs GetEnvironmentCanadaAlertsAsync against canned HTTP answers and checks the feed address,
// the parsed Atom entry with its nested CAP alert and the logged rows. Unlike a service with a
// single error row, this one has separate rows for a bad status, a failed connection, a time-out,
// an unreadable body and a bad province code. One body points to a real file on disk, to check
// that its content doesn't get out through an error message.
const QByteArray OneAlertFeed = R"(<?xml version="1.0" encoding="UTF-8"?>
<feed xmlns="http://www.w3.org/2005/Atom"><title>Ontario</title>
<entry><id>e1</id><capAlert xmlns="urn:oasis:names:tc:emergency:cap:1.2"><identifier>cap-1</identifier>
<info><headline>wind warning</headline></info></capAlert></entry></feed>)";

class EnvironmentCanadaAlertsTest : public AlertServiceFixture
{
};

TEST_F(EnvironmentCanadaAlertsTest, ProvinceCodeInAnyCaseRequestsTheSameFeed)
{
    // All three spellings must lead to the lower-case "on_e.xml", since the path of a URL may be
    // case-sensitive.
    for (const char *code : {"ON", "on", "On"}) {
        const auto feed = Service(AnsweringWith(200, OneAlertFeed))
                              .GetEnvironmentCanadaAlertsAsync("43.65", "-79.38", QString::fromLatin1(code));
        ASSERT_TRUE(feed) << code;
        ASSERT_EQ(feed->Entries.size(), 1u);
        ASSERT_TRUE(feed->Entries[0].CapAlert);
        EXPECT_EQ(feed->Entries[0].CapAlert->Identifier, QStringLiteral("cap-1"));
        EXPECT_EQ(OnlyRequest().Url, QStringLiteral("https://canada.test/rss/warning/on_e.xml"));
        EXPECT_EQ(Lines(), QStringList{QStringLiteral("Debug: Fetching Environment Canada alerts for (43.65, -79.38) in "
                                                      "province: ")
                                       + QString::fromLatin1(code)})
            << "the log shows the code as passed";
    }
}

TEST_F(EnvironmentCanadaAlertsTest, EachOutcomeLogsItsRow)
{
    const QString fetching = "Debug: Fetching Environment Canada alerts for (45.42, -75.69) in province: ON";
    const QString deserialize =
        "Error: Failed to deserialize Environment Canada response for (45.42, -75.69) in ON [exception]";
    // %1 is the code as passed. For an absent code it becomes empty, which leaves two spaces
    // before "[exception]" in the expected row.
    const QString unexpected =
        "Error: Unexpected error fetching Environment Canada alerts for (45.42, -75.69) in %1 [exception]";
    // Removes the directory when the test ends, so the file is there during all the calls below.
    QTemporaryDir dir;
    QFile secret(dir.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("TOP-SECRET-CONTENT");
    // Closing writes the buffered text to disk. Without it the file could still be empty while the
    // XML is parsed, and the check for its content would prove nothing.
    secret.close();
    // A feed whose title refers to an external entity, which points to the file just written. It
    // has the right root and namespace, so the entity is what sets it apart from a readable feed.
    const QByteArray externalEntity = "<?xml version='1.0'?><!DOCTYPE feed [<!ENTITY xxe SYSTEM 'file://"
        + secret.fileName().toUtf8()
        + "'>]><feed xmlns='http://www.w3.org/2005/Atom'><entry><title>&xxe;</title></entry></feed>";
    struct Case
    {
        const char *Name;
        std::shared_ptr<Platform::HttpClient> Http;
        QString Code;
        QStringList Lines;
    };
    // A 404 and a time-out are warnings, the other failures errors. left(120) cuts the feed inside
    // the closing tag of its first id, so it is well-formed up to there but never completed. For
    // an absent code or one with other characters than letters, the fetching row is missing too:
    // the code is refused before that row is written.
    const Case cases[] = {
        {"404", AnsweringWith(404, "<html/>"), "ON",
         {fetching, "Warning: Environment Canada API returned NotFound for (45.42, -75.69) in province ON"}},
        {"no connection", Failing(HttpFailureKind::RequestFailed), "ON",
         {fetching, "Error: HTTP request failed while fetching Environment Canada alerts for (45.42, -75.69) in ON "
                    "[exception]"}},
        {"time-out", Failing(HttpFailureKind::TimedOut), "ON",
         {fetching, "Warning: Environment Canada request timed out or was cancelled for (45.42, -75.69) in ON "
                    "[exception]"}},
        {"RSS root", AnsweringWith(200, "<rss version='2.0'><channel/></rss>"), "ON", {fetching, deserialize}},
        {"feed without the Atom namespace", AnsweringWith(200, "<feed/>"), "ON", {fetching, deserialize}},
        {"malformed", AnsweringWith(200, OneAlertFeed.left(120)), "ON", {fetching, deserialize}},
        {"JSON", AnsweringWith(200, "null"), "ON", {fetching, deserialize}},
        {"external entity", AnsweringWith(200, externalEntity), "ON", {fetching, deserialize}},
        {"absent code", AnsweringWith(200, OneAlertFeed), QString(), {unexpected.arg("")}},
        {"not letters", AnsweringWith(200, OneAlertFeed), "on/../qc", {unexpected.arg("on/../qc")}},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(Service(c.Http).GetEnvironmentCanadaAlertsAsync("45.42", "-75.69", c.Code)) << c.Name;
        EXPECT_EQ(Lines(), c.Lines) << c.Name;
        // A failed call is not enough, as a parser could load the file and then quote it in its
        // error. Each recorded exception is searched; rows without one are passed over by the null
        // check.
        for (const auto &record : Logger->Records())
            EXPECT_FALSE(record.Exception && record.Exception->Message.contains("TOP-SECRET")) << c.Name;
    }
}

} // namespace
