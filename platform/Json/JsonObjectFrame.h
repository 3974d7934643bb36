// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonFrame.h"
#include "platform/Json/JsonMemberTable.h"

namespace Corvanel::Platform::JsonDetail {

// Reads the members of one object into an instance (or into creation slots) through its table;
// keys without a member are skipped with their whole value.
class JsonObjectFrame : public JsonFrame
{
public:
    JsonObjectFrame(void* object, const JsonMemberTable& table) noexcept
        : _object(object)
        , _table(table)
    {
    }

    void OnKey(JsonReaderCore& reader, std::string& key) override;
    void OnScalar(JsonReaderCore& reader, const JsonScalar& value) override;
    void OnStart(JsonReaderCore& reader, JsonContainer kind) override;

private:
    void* _object;
    const JsonMemberTable& _table;
    const JsonMemberEntry* _current = nullptr;
};

} // namespace Corvanel::Platform::JsonDetail
