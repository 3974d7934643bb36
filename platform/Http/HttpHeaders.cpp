// SPDX-License-Identifier: MIT
#include "platform/Http/HttpHeaders.h"

#include <algorithm>

namespace Corvanel::Platform {
namespace {
// Keeps headers as a flat list in insertion order, where each lookup by name is a linear scan
// through this case-insensitive comparison. Set and Merge remove before they add, so a replaced
// header moves to the end of the list.
bool SameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

void HttpHeaders::Add(const QString &name, const QString &value) {
    entries_.emplace_back(name, value);
}

void HttpHeaders::Set(const QString &name, const QString &value) {
    Remove(name);
    Add(name, value);
}

bool HttpHeaders::TryAdd(const QString &name, const QString &value) {
    if (Contains(name))
        return false;
    Add(name, value);
    return true;
}

void HttpHeaders::Remove(const QString &name) {
    std::erase_if(entries_, [&](const Entry &entry) { return SameName(entry.first, name); });
}

bool HttpHeaders::Contains(const QString &name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry &entry) { return SameName(entry.first, name); });
}

std::optional<QString> HttpHeaders::Value(const QString &name) const {
    for (const auto &entry : entries_)
        if (SameName(entry.first, name))
            return entry.second;
    return std::nullopt;
}

void HttpHeaders::Merge(const HttpHeaders &other) {
    // The removals finish before the first add, so a name that other holds twice keeps both
    // entries; one combined loop would leave just the last.
    for (const auto &entry : other.entries_)
        Remove(entry.first);
    for (const auto &entry : other.entries_)
        Add(entry.first, entry.second);
}

} // namespace Corvanel::Platform
