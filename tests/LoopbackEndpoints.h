// SPDX-License-Identifier: MIT
#pragma once
// Every service, the alert services too, at one plain-http port on this machine: where tests and
// benchmarks point the clients at the local fake services.
#include "platform/Endpoints/ServiceEndpoints.h"

inline Corvanel::Platform::ServiceEndpoints LoopbackEndpoints(int port)
{
    using namespace Corvanel::Platform;
    ServiceEndpoints endpoints;
    for (int id = 0; id < ServiceIdCount; ++id)
        endpoints.Set(static_cast<ServiceId>(id), ServiceEndpoint{QStringLiteral("http"), QStringLiteral("127.0.0.1"), port});
    return endpoints;
}
