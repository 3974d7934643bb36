// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace Corvanel::Platform {

// An ordered header list; names compare case-insensitively, a name may occur more than once.
class HttpHeaders {
public:
    using Entry = std::pair<QString, QString>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Entry> entries) : entries_(entries) {}

    void Add(const QString &name, const QString &value);
    // Replaces every entry of that name by one.
    void Set(const QString &name, const QString &value);
    // Adds only when the name is not present yet; true when added.
    bool TryAdd(const QString &name, const QString &value);
    void Remove(const QString &name);
    bool Contains(const QString &name) const;
    // The first value of that name.
    std::optional<QString> Value(const QString &name) const;

    // Appends other's entries, replacing entries of the same names here.
    void Merge(const HttpHeaders &other);

    const std::vector<Entry> &Entries() const { return entries_; }
    bool IsEmpty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }

    friend bool operator==(const HttpHeaders &, const HttpHeaders &) = default;

private:
    std::vector<Entry> entries_;
};

} // namespace Corvanel::Platform
