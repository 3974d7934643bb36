// SPDX-License-Identifier: MIT
#pragma once

#include "tests/alerts/ServiceHostsTransport.h"

namespace AlertServiceTestSupport {

// A small answer for every service host of TestEndpoints. The regional services answer one entry
// each, so the merged record lists exactly the regional services that were asked; GDACS and EMSC
// answer empty lists, which make a record without listing them.
inline void AnswerEveryService(ServiceHostsTransport &transport)
{
    transport.Answer("meteoalarm.test", 200, R"({"country":"DE","alerts":[{"id":"m1","headline":"Wind","awareness_level":2}]})");
    transport.Answer("nws.test", 200, R"({"features":[{"properties":{"id":"n1","event":"Flood Warning"}}]})");
    transport.Answer("gdacs.test", 200, R"({"features":[]})");
    transport.Answer("canada.test", 200,
                     "<?xml version='1.0' encoding='UTF-8'?><feed xmlns='http://www.w3.org/2005/Atom'><entry><id>e1</id>"
                     "<capAlert xmlns='urn:oasis:names:tc:emergency:cap:1.2'><identifier>cap-1</identifier>"
                     "<info><headline>Snowfall warning</headline></info></capAlert></entry></feed>");
    transport.Answer("bom.test", 200, R"({"warnings":[{"id":"b1","title":"Strong wind","warning_level":"severe"}]})");
    transport.Answer("emsc.test", 200, R"({"features":[]})");
    transport.Answer("dwd.test", 200, R"({"warnings":{"105":{"1":{"headline":"Frost","level":1}}}})");
}

// Every service host answers status (no body to read).
inline void FailEveryService(ServiceHostsTransport &transport, int status)
{
    for (const char *host : {"meteoalarm.test", "nws.test", "gdacs.test", "canada.test", "bom.test", "emsc.test", "dwd.test"})
        transport.Answer(host, status, {});
}

} // namespace AlertServiceTestSupport
