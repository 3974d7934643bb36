// SPDX-License-Identifier: MIT
#include "platform/Json/JsonReaderCore.h"

#include "platform/Json/JsonContractError.h"
#include "platform/Logging/ControlCharacters.h"

namespace Corvanel::Platform::JsonDetail {

namespace {

// Turns the parser's event stream into calls on a stack of frames and reports failures with the
// path of the value concerned. Scalar and Start first advance the index of an enclosing array,
// then either drop the value or pass it to the top frame. Start, Key and End keep the path and
// depth current even inside skipped containers, so both stay right once skipping ends. Events must
// arrive in document order, with an End for each Start.
bool IsPlainName(const std::string& key)
{
    if (key.empty())
        return false;
    for (const char c : key) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                           || c == '_' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

} // namespace

const char* DescribeScalar(JsonScalarKind kind) noexcept
{
    switch (kind) {
    case JsonScalarKind::Null: return "null";
    case JsonScalarKind::Bool: return "true/false";
    case JsonScalarKind::Integer:
    case JsonScalarKind::Unsigned:
    case JsonScalarKind::Float: return "a number";
    case JsonScalarKind::String: return "a string";
    }
    return "a value";
}

const char* DescribeContainer(JsonContainer kind) noexcept
{
    return kind == JsonContainer::Object ? "an object" : "an array";
}

std::string JsonReaderCore::Path() const
{
    std::string path = "$";
    for (const PathPart& part : _path) {
        // The innermost part has no position yet when a container itself is the problem.
        if (part.IsArray) {
            // The index stays -1 until the first entry arrives, so an array found where a string
            // was expected is reported as $.name, and its third entry as $.name[2].
            if (part.Index >= 0)
                path += '[' + std::to_string(part.Index) + ']';
        } else if (!part.Key.empty() || &part != &_path.back()) {
            if (IsPlainName(part.Key)) {
                path += '.';
                path += part.Key;
            } else {
                // The key comes from the document: quoted, and escaped so that it cannot end the
                // error's line when the error is logged.
                std::string quoted;
                for (const char c : part.Key) {
                    if (c == '\'' || c == '\\')
                        quoted += '\\';
                    quoted += c;
                }
                path += "['" + EscapeControlCharacters(quoted) + "']";
            }
        }
    }
    return path;
}

void JsonReaderCore::Fail(std::string_view reason) const
{
    throw JsonContractError(Path(), std::string(reason));
}

void JsonReaderCore::FailKind(const char* expected, JsonScalarKind found) const
{
    Fail(std::string("expected ") + expected + ", found " + DescribeScalar(found));
}

void JsonReaderCore::FailKind(const char* expected, JsonContainer found) const
{
    Fail(std::string("expected ") + expected + ", found " + DescribeContainer(found));
}

void JsonReaderCore::Scalar(const JsonScalar& value)
{
    EnterValue();
    if (_skipDepth > 0)
        return;
    if (_skipNext) {
        _skipNext = false;
        return;
    }
    _frames.Top().OnScalar(*this, value);
}

void JsonReaderCore::Start(JsonContainer kind)
{
    EnterValue();
    // Skipped containers count too, so the 65th open level fails whether or not its content is
    // wanted.
    if (++_depth > static_cast<std::size_t>(MaxDepth))
        Fail("nesting is deeper than 64 levels");
    _path.push_back({kind == JsonContainer::Array, -1, {}});
    if (_skipDepth > 0) {
        ++_skipDepth;
        return;
    }
    if (_skipNext) {
        _skipNext = false;
        // For a skipped [[1]] the depth goes 1, 2, 1, 0, and the frames see none of it.
        _skipDepth = 1;
        return;
    }
    _frames.Top().OnStart(*this, kind);
}

void JsonReaderCore::End()
{
    --_depth;
    if (_skipDepth > 0) {
        --_skipDepth;
        _path.pop_back();
        return;
    }
    // The frame finishes while its container is still on the path, so that an error raised here
    // names the right place.
    _frames.Top().OnEnd(*this);
    _path.pop_back();
    _frames.Pop();
    // A parent that returns true is finished along with its child and is popped as well; the loop
    // stops at the first frame that returns false.
    while (_frames.Top().OnChildEnd(*this))
        _frames.Pop();
}

void JsonReaderCore::Key(std::string& key)
{
    // Stored before the frame sees the key, so a failure in OnKey already names it.
    _path.back().Key.assign(key);
    if (_skipDepth == 0)
        _frames.Top().OnKey(*this, key);
}

} // namespace Corvanel::Platform::JsonDetail
