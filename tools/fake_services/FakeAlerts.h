// SPDX-License-Identifier: MIT
#pragma once

#include "tools/fake_services/FakeAnswer.h"

#include <chrono>
#include <string>

namespace Corvanel::Tools {

// Answers of the seven public alert services, each with one or two made-up entries that repeat
// for the same place (or code) and day. Bad coordinates give 400, an unknown province or state
// code 404, as the services do.
class FakeAlerts {
public:
    // /v1/alerts?lat=&lon=
    static FakeAnswer Meteoalarm(const FakeQuery &query, std::chrono::sys_seconds nowUtc);
    // /alerts/active?point=lat,lon
    static FakeAnswer Nws(const FakeQuery &query, std::chrono::sys_seconds nowUtc);
    // /gdacsapi/api/events/geteventlist/MAP?lat=&lon=
    static FakeAnswer Gdacs(const FakeQuery &query, std::chrono::sys_seconds nowUtc);
    // /rss/warning/{code}_e.xml: an Atom feed with CAP alerts (FakeAlertFeed.cpp)
    static FakeAnswer EnvironmentCanada(const std::string &provinceCode, std::chrono::sys_seconds nowUtc);
    // /fwo/{code}/warnings/{code}.warnings.json, the same code twice
    static FakeAnswer Bom(const std::string &stateCode, const std::string &fileCode, std::chrono::sys_seconds nowUtc);
    // /fdsnws/event/1/query?format=json&limit=&latitude=&longitude=&maxradiuskm=
    static FakeAnswer Emsc(const FakeQuery &query, std::chrono::sys_seconds nowUtc);
    // /DWD/warnungen/warnapp/json/warnings.json: one file for all Germany
    static FakeAnswer Dwd(std::chrono::sys_seconds nowUtc);
};

} // namespace Corvanel::Tools
