// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonScalar.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Corvanel::Platform::JsonDetail {

class JsonReaderCore;

// How one member takes a value; Object points at the instance (or creation slots) being read.
struct JsonMemberOps
{
    void (*Scalar)(JsonReaderCore& reader, void* object, const JsonScalar& value);
    void (*Start)(JsonReaderCore& reader, void* object, JsonContainer kind);
};

struct JsonMemberEntry
{
    std::string_view Name;
    const JsonMemberOps* Ops = nullptr;
};

// The members of one contract type, looked up by JSON name ignoring ASCII letter case. Built
// once per type; lookups neither allocate nor fold the key into a copy.
class JsonMemberTable
{
public:
    explicit JsonMemberTable(std::vector<JsonMemberEntry> entries);

    const JsonMemberEntry* Find(std::string_view key) const noexcept;
    std::size_t Size() const noexcept { return _entries.size(); }

    static std::uint32_t FoldedHash(std::string_view text) noexcept;
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept;

private:
    std::vector<JsonMemberEntry> _entries;
    std::vector<std::uint32_t> _hashes;
};

} // namespace Corvanel::Platform::JsonDetail
