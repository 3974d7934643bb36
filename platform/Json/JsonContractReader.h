// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonContractError.h"
#include "platform/Json/JsonFrames.h"
#include "platform/Json/JsonMembers.h"
#include "platform/Json/JsonReaderCore.h"
#include "platform/Json/JsonValue.h"

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace Corvanel::Platform {

// Supplies a body piece by piece: fills `buffer` (up to `capacity` bytes) and returns how many
// bytes it wrote, 0 at the end. It may throw to abandon the read (a cancelled transfer).
using JsonChunkSource = std::function<std::size_t(char* buffer, std::size_t capacity)>;

namespace JsonDetail {
void ParseJson(JsonReaderCore& core, std::string_view utf8);
void ParseJson(JsonReaderCore& core, const JsonChunkSource& source);

template <class T, class TInput>
std::optional<T> ReadWith(const TInput& input)
{
    JsonRootFrame<T> root;
    JsonReaderCore core;
    core.Frames().PushExternal(root);
    ParseJson(core, input);
    core.Frames().Clear();
    return std::move(root.Result);
}
} // namespace JsonDetail

// Reads one UTF-8 JSON document (an optional BOM first) as T under the contract rules:
// case-insensitive member names, unknown members skipped, the later of two equal keys wins,
// strict value kinds, no comments, trailing commas or trailing content, depth at most 64.
// The JSON literal null gives no value; every other failure throws JsonContractError.
template <class T>
std::optional<T> ReadJsonContract(std::string_view utf8)
{
    return JsonDetail::ReadWith<T>(utf8);
}

template <class T>
std::optional<T> ReadJsonContract(const char* utf8)
{
    return JsonDetail::ReadWith<T>(std::string_view(utf8));
}

template <class T>
std::optional<T> ReadJsonContract(const QByteArray& utf8)
{
    return JsonDetail::ReadWith<T>(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// The same, consuming the body as it arrives instead of holding it whole.
template <class T>
std::optional<T> ReadJsonContract(const JsonChunkSource& source)
{
    return JsonDetail::ReadWith<T>(source);
}

} // namespace Corvanel::Platform
