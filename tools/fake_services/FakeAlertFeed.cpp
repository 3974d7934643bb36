// SPDX-License-Identifier: MIT
// The Environment Canada answer: an Atom feed of one province with CAP alerts inside.
#include "tools/fake_services/FakeAlerts.h"

#include "tools/fake_services/FakeCalendar.h"
#include "tools/fake_services/FakeSeed.h"

#include <set>

namespace Corvanel::Tools {

using namespace std::chrono;

// Builds the whole feed as text from the province code, the hour and a seed. The seed holds only
// the code and the UTC day, so the chosen events stay the same all day while the timestamps move
// on each hour.
FakeAnswer FakeAlerts::EnvironmentCanada(const std::string &provinceCode, sys_seconds nowUtc)
{
    static const std::set<std::string> provinces{"ab", "bc", "mb", "nb", "nl", "ns", "nt",
                                                 "nu", "on", "pe", "qc", "sk", "yt"};
    // The match is exact and in lower case, so "ON" gets 404. This check must stay ahead of the
    // text building below, which inserts the code into XML unescaped.
    if (!provinces.count(provinceCode))
        return {404, "Not Found", "text/plain; charset=utf-8"};
    // Cut to the full hour, so requests within one hour get the same document: 14:37 gives 14:00
    // here and an expiry of 02:00 the next day.
    const auto now = floor<hours>(nowUtc);
    const std::string day = FakeCalendar::FormatDate(floor<days>(nowUtc));
    const FakeSeed seed("environmentCanada|" + provinceCode + "|" + day);
    const char *const events[] = {"snowfall", "wind", "freezing rain", "extreme cold"};
    const char *const severities[] = {"Minor", "Moderate", "Severe"};
    // Only fixed texts and the checked code go into the document, so nothing needs escaping.
    std::string feed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<feed xmlns=\"http://www.w3.org/2005/Atom\" xml:lang=\"en-ca\">\n"
                       "<title>Fake warnings for " + provinceCode + "</title>\n"
                       "<updated>" + FakeCalendar::FormatIsoUtc(now) + "</updated>\n"
                       "<id>tag:fake.invalid," + day + ":" + provinceCode + "</id>\n";
    // The count is drawn once, before the first round. The last argument of the other draws, 10 +
    // i or 20 + i, gives each field of each entry its own number.
    for (int i = 0, count = seed.Integer(1, 2); i < count; ++i) {
        // The upper bound is the last index of `events`. Change both together, and likewise the 2
        // used with `severities`.
        const std::string event = events[seed.Integer(0, 3, 20 + i)];
        // Numbered from 1, as in "on-fake-1". The alert's identifier is the same text with "cap-"
        // in front, so the two can be matched.
        const std::string id = provinceCode + "-fake-" + std::to_string(i + 1);
        // The alert element declares its own default namespace, so the elements inside it belong
        // to CAP while those around it belong to Atom. Each sum starts with a literal joined to a
        // std::string, which lets the plain C strings be added after it.
        feed += "<entry>\n"
                "<id>" + id + "</id>\n"
                "<title>" + event + " warning in effect</title>\n"
                "<updated>" + FakeCalendar::FormatIsoUtc(now) + "</updated>\n"
                "<summary>" + event + " expected.</summary>\n"
                "<link href=\"https://weather.invalid/" + provinceCode + "\"/>\n"
                "<capAlert xmlns=\"urn:oasis:names:tc:emergency:cap:1.2\">\n"
                "<identifier>cap-" + id + "</identifier>\n"
                "<sender>cap-pac@fake.invalid</sender>\n"
                "<sent>" + FakeCalendar::FormatIsoUtc(now) + "</sent>\n"
                "<status>Actual</status><msgType>Alert</msgType><scope>Public</scope>\n"
                "<info>\n"
                "<language>en-CA</language><category>Met</category>\n"
                "<event>" + event + "</event>\n"
                "<urgency>Expected</urgency>\n"
                "<severity>" + severities[seed.Integer(0, 2, 10 + i)] + "</severity>\n"
                "<certainty>Likely</certainty>\n"
                "<effective>" + FakeCalendar::FormatIsoUtc(now) + "</effective>\n"
                "<expires>" + FakeCalendar::FormatIsoUtc(now + hours(12)) + "</expires>\n"
                "<senderName>Fake Weather Office</senderName>\n"
                "<headline>" + event + " warning</headline>\n"
                "<description>" + event + " expected.</description>\n"
                "<instruction>Stay informed.</instruction>\n"
                "<area><areaDesc>Fake region</areaDesc>"
                "<geocode><valueName>layer:EC-MSC-SMC:1.0:CLC</valueName><value>000001</value></geocode></area>\n"
                "</info>\n"
                "</capAlert>\n"
                "</entry>\n";
    }
    feed += "</feed>\n";
    return {200, std::move(feed), "application/atom+xml; charset=utf-8"};
}

} // namespace Corvanel::Tools
