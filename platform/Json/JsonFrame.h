// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Json/JsonScalar.h"

#include <string>

namespace Corvanel::Platform::JsonDetail {

class JsonReaderCore;

// One open container (or a pending assignment) on the reader's stack. A frame receives the
// values that appear directly inside its container.
class JsonFrame
{
public:
    virtual ~JsonFrame() = default;

    virtual void OnKey(JsonReaderCore& reader, std::string& key);
    virtual void OnScalar(JsonReaderCore& reader, const JsonScalar& value) = 0;
    // A nested container opens as the next value; the callee pushes the frame that reads it.
    virtual void OnStart(JsonReaderCore& reader, JsonContainer kind) = 0;
    // This frame's own container closed.
    virtual void OnEnd(JsonReaderCore& reader);
    // The frame above this one finished; true when this frame is complete as well.
    virtual bool OnChildEnd(JsonReaderCore& reader);
};

} // namespace Corvanel::Platform::JsonDetail
