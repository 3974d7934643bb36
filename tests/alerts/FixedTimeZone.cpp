// SPDX-License-Identifier: MIT
// The alert tests read local times on Berlin's clock, whatever the machine's zone, so that a
// conversion to local time moves the clock and a spring-forward gap exists. Set before main, so
// before Qt first reads the zone. (ctest's ENVIRONMENT cannot carry it: the discovered tests'
// property list keeps only its first variable.)
#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace {

const bool timeZoneFixed = [] {
    qputenv("TZ", QByteArrayLiteral("Europe/Berlin"));
    tzset();
    return true;
}();

} // namespace
