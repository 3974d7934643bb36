// SPDX-License-Identifier: MIT
#include "platform/Json/JsonObjectFrame.h"

#include "platform/Json/JsonReaderCore.h"

namespace Corvanel::Platform::JsonDetail {

// Passes an object's values to its members: a key selects the table entry, and the value after it
// goes through that entry's functions.
void JsonFrame::OnKey(JsonReaderCore& reader, std::string& /*key*/)
{
    reader.Fail("unexpected member name");
}

void JsonFrame::OnEnd(JsonReaderCore& /*reader*/)
{
}

bool JsonFrame::OnChildEnd(JsonReaderCore& /*reader*/)
{
    // Stays open by default, since more values may follow in the container.
    return false;
}

void JsonObjectFrame::OnKey(JsonReaderCore& reader, std::string& key)
{
    _current = _table.Find(key);
    // Without the skip, the value would reach OnScalar or OnStart with a null entry.
    if (_current == nullptr)
        reader.SkipNextValue();
}

void JsonObjectFrame::OnScalar(JsonReaderCore& reader, const JsonScalar& value)
{
    _current->Ops->Scalar(reader, _object, value);
}

void JsonObjectFrame::OnStart(JsonReaderCore& reader, JsonContainer kind)
{
    _current->Ops->Start(reader, _object, kind);
}

} // namespace Corvanel::Platform::JsonDetail
