// SPDX-License-Identifier: MIT
#include "platform/Json/JsonMemberTable.h"

#include <stdexcept>
#include <string>

namespace Corvanel::Platform::JsonDetail {

namespace {

// Resolves JSON keys to a contract type's members without regard to ASCII letter case. The
// constructor rejects duplicate names and stores a folded hash for each entry at the same index. A
// lookup folds and hashes the key the same way, then scans those hashes for a candidate. Bytes
// outside A to Z pass through folding unchanged.
constexpr char FoldAscii(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

JsonMemberTable::JsonMemberTable(std::vector<JsonMemberEntry> entries)
    : _entries(std::move(entries))
{
    _hashes.reserve(_entries.size());
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            // Two members under one name would make the later silently unreachable.
            if (EqualsIgnoringCase(_entries[i].Name, _entries[j].Name))
                throw std::logic_error("JSON contract names \"" + std::string(_entries[i].Name)
                                       + "\" twice");
        }
        _hashes.push_back(FoldedHash(_entries[i].Name));
    }
}

std::uint32_t JsonMemberTable::FoldedHash(std::string_view text) noexcept
{
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // Goes through unsigned char so that a byte above 127 is not sign-extended into the upper
        // bits of the hash.
        hash ^= static_cast<unsigned char>(FoldAscii(c));
        hash *= 16777619u;
    }
    return hash;
}

bool JsonMemberTable::EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

const JsonMemberEntry* JsonMemberTable::Find(std::string_view key) const noexcept
{
    const std::uint32_t hash = FoldedHash(key);
    for (std::size_t i = 0; i < _hashes.size(); ++i) {
        // Different names can share a hash, so the text decides; the cheap hash test spares most
        // comparisons.
        if (_hashes[i] == hash && EqualsIgnoringCase(_entries[i].Name, key))
            return &_entries[i];
    }
    return nullptr;
}

} // namespace Corvanel::Platform::JsonDetail
