// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace Corvanel::Platform {

// A JSON object read as a dictionary from text keys (compared exactly, letter case included) to
// values of one kind. Entries keep the order in which their keys first appeared; a repeated key
// replaces its value in place, as a dictionary filled in document order does.
template <class V>
class JsonDictionary
{
public:
    using Entry = std::pair<QString, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The value stored under key, added (default-constructed) at the end when absent.
    V& operator[](const QString& key)
    {
        const auto found = _index.constFind(key);
        if (found != _index.constEnd())
            return _entries[static_cast<std::size_t>(*found)].second;
        _index.insert(key, static_cast<qsizetype>(_entries.size()));
        return _entries.emplace_back(key, V{}).second;
    }

    const V* Find(const QString& key) const
    {
        const auto found = _index.constFind(key);
        return found == _index.constEnd() ? nullptr : &_entries[static_cast<std::size_t>(*found)].second;
    }
    bool Contains(const QString& key) const { return _index.contains(key); }

    void Clear()
    {
        _entries.clear();
        _index.clear();
    }

    std::size_t Size() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }
    const std::vector<Entry>& Entries() const { return _entries; }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    QHash<QString, qsizetype> _index;
};

} // namespace Corvanel::Platform
