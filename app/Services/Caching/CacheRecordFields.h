// SPDX-License-Identifier: MIT
#pragma once

#include "app/Services/Caching/CacheJsonReader.h"
#include "app/Services/Caching/CacheJsonWriter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvanel::Weather::Services::Caching {

// One member of a record's cache form: its name in the file, how it is written, and how it is
// read back (no reader: the member is written only, such as Identifier).
template <typename R>
struct CacheField {
    const char *Name;
    std::function<void(CacheJsonWriter &, const R &)> Write;
    std::function<void(R &, const CacheJsonReader::Json &, const std::string &)> Read;
};

// A record's members in file order.
template <typename R>
using CacheFields = std::vector<CacheField<R>>;

namespace Fields {

// Getter and setter are member pointers of R or of one of its bases.
#define TAVELO_CACHE_FIELD_(Kind)                                                                 \
    template <typename R, typename Get, typename Set>                                             \
    CacheField<R> Kind(const char *name, Get get, Set set)                                        \
    {                                                                                             \
        return {name,                                                                             \
                [get](CacheJsonWriter &w, const R &r) { w.Kind(std::invoke(get, r)); },          \
                [set](R &r, const CacheJsonReader::Json &v, const std::string &path) {            \
                    std::invoke(set, r, CacheJsonReader::Kind(v, path));                          \
                }};                                                                               \
    }
TAVELO_CACHE_FIELD_(Text)
TAVELO_CACHE_FIELD_(Number)
TAVELO_CACHE_FIELD_(WholeNumber)
TAVELO_CACHE_FIELD_(Flag)
TAVELO_CACHE_FIELD_(Date)
TAVELO_CACHE_FIELD_(DateTime)
#undef TAVELO_CACHE_FIELD_

} // namespace Fields

template <typename R>
void WriteRecord(CacheJsonWriter &writer, const CacheFields<R> &fields, const R &record)
{
    writer.BeginObject();
    for (const auto &field : fields) {
        writer.Name(field.Name);
        field.Write(writer, record);
    }
    writer.EndObject();
}

// Members are matched by exact name; members the record does not have are skipped, and a
// member missing from the file keeps what the record's constructor gave it.
template <typename R>
void ReadRecord(R &record, const CacheFields<R> &fields, const CacheJsonReader::Json &value,
                const std::string &path)
{
    for (const auto &[name, member] : CacheJsonReader::Object(value, path)) {
        for (const auto &field : fields) {
            if (name == field.Name) {
                if (field.Read)
                    field.Read(record, member, CacheJsonReader::Member(path, name));
                break;
            }
        }
    }
}

// A list of shared records; an empty entry is written as null. Reading refuses a null entry:
// the readers of these lists expect every entry to be a record.
template <typename R>
void WriteRecordList(CacheJsonWriter &writer, const CacheFields<R> &fields,
                     const std::vector<std::shared_ptr<R>> &records)
{
    writer.BeginArray();
    for (const auto &record : records) {
        if (record)
            WriteRecord(writer, fields, *record);
        else
            writer.Null();
    }
    writer.EndArray();
}

template <typename R>
std::vector<std::shared_ptr<R>> ReadRecordList(const CacheFields<R> &fields, const CacheJsonReader::Json &value,
                                               const std::string &path)
{
    std::vector<std::shared_ptr<R>> records;
    const auto *array = CacheJsonReader::Array(value, path);
    if (!array)
        return records;
    records.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i) {
        const auto &entry = (*array)[i];
        const std::string entryPath = CacheJsonReader::Element(path, i);
        if (entry.is_null())
            CacheJsonReader::Fail(entryPath, "a record");
        auto record = std::make_shared<R>();
        ReadRecord(*record, fields, entry, entryPath);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace Corvanel::Weather::Services::Caching
