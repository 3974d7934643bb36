// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Client/ProviderLogTexts.h"
#include "platform/Client/ProviderRequest.h"
#include "platform/Http/HttpClient.h"
#include "platform/Json/JsonContractReader.h"
#include "platform/Logging/ILogger.h"
#include "platform/Threading/CancellationToken.h"

#include <functional>
#include <optional>

namespace Corvanel::Platform {

namespace ClientDetail {
// The sequence shared by every provider operation, minus the typed read: fill the address,
// log the Debug line, GET, check the status at the headers, hand the body stream to readBody.
// Failures are logged (one line) and swallowed.
void RunProviderFetch(HttpClient& http, ILogger& logger, const ProviderRequest& request,
                      const ProviderLogTexts& texts, const CancellationToken& token,
                      const std::function<void(const JsonChunkSource&)>& readBody);
} // namespace ClientDetail

// One provider operation: sends exactly one GET and yields the answer read as TContract, or
// nothing. Never throws for the request, the network, the answer or the JSON; every call that
// yields nothing has logged exactly one Warning or Error line, except a body that is the JSON
// literal null, which yields nothing silently. Failure branches, first match wins:
//   1. no response (HttpFailure RequestFailed)                       -> Error   texts.RequestFailed
//   2. cancelled or timed out (HttpFailure Cancelled/TimedOut)       -> Warning texts.Cancelled
//   3. the body does not fit the contract (JsonContractError)        -> Error   texts.DeserializeFailed
//   4. anything else (broken or oversized body, bad address, ...)    -> Error   texts.UnexpectedError
// A non-success status logs texts.NonSuccessStatus at Warning without reading the body.
template <class TContract>
std::optional<TContract> FetchContract(HttpClient& http, ILogger& logger, const ProviderRequest& request,
                                       const ProviderLogTexts& texts, const CancellationToken& token = {})
{
    std::optional<TContract> result;
    ClientDetail::RunProviderFetch(http, logger, request, texts, token,
                                   [&result](const JsonChunkSource& body) { result = ReadJsonContract<TContract>(body); });
    return result;
}

} // namespace Corvanel::Platform
