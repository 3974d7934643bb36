// SPDX-License-Identifier: MIT
#include "platform/Json/JsonReaderCore.h"

#include "platform/Json/JsonContractError.h"
#include "platform/Logging/ControlCharacters.h"

namespace Corvanel::Platform::JsonDetail {

namespace {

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
    if (++_depth > static_cast<std::size_t>(MaxDepth))
        Fail("nesting is deeper than 64 levels");
    _path.push_back({kind == JsonContainer::Array, -1, {}});
    if (_skipDepth > 0) {
        ++_skipDepth;
        return;
    }
    if (_skipNext) {
        _skipNext = false;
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
    _frames.Top().OnEnd(*this);
    _path.pop_back();
    _frames.Pop();
    while (_frames.Top().OnChildEnd(*this))
        _frames.Pop();
}

bool JsonReaderCore::null()
{
    Scalar({JsonScalarKind::Null});
    return true;
}

bool JsonReaderCore::boolean(bool value)
{
    JsonScalar scalar{JsonScalarKind::Bool};
    scalar.Bool = value;
    Scalar(scalar);
    return true;
}

bool JsonReaderCore::number_integer(std::int64_t value)
{
    JsonScalar scalar{JsonScalarKind::Integer};
    scalar.Integer = value;
    Scalar(scalar);
    return true;
}

bool JsonReaderCore::number_unsigned(std::uint64_t value)
{
    JsonScalar scalar{JsonScalarKind::Unsigned};
    scalar.Unsigned = value;
    Scalar(scalar);
    return true;
}

bool JsonReaderCore::number_float(double value, const std::string& text)
{
    JsonScalar scalar{JsonScalarKind::Float};
    scalar.Float = value;
    scalar.NumberText = &text;
    Scalar(scalar);
    return true;
}

bool JsonReaderCore::string(std::string& value)
{
    JsonScalar scalar{JsonScalarKind::String};
    scalar.Text = &value;
    Scalar(scalar);
    return true;
}

bool JsonReaderCore::binary(nlohmann::json::binary_t& /*value*/)
{
    Fail("binary values are not JSON"); // only the binary formats produce this event
}

bool JsonReaderCore::start_object(std::size_t /*elements*/)
{
    Start(JsonContainer::Object);
    return true;
}

bool JsonReaderCore::key(std::string& value)
{
    _path.back().Key.assign(value);
    if (_skipDepth == 0)
        _frames.Top().OnKey(*this, value);
    return true;
}

bool JsonReaderCore::end_object()
{
    End();
    return true;
}

bool JsonReaderCore::start_array(std::size_t /*elements*/)
{
    Start(JsonContainer::Array);
    return true;
}

bool JsonReaderCore::end_array()
{
    End();
    return true;
}

bool JsonReaderCore::parse_error(std::size_t /*position*/, const std::string& /*lastToken*/,
                                 const nlohmann::detail::exception& error)
{
    // nlohmann's text already names the byte position and the token.
    Fail(error.what());
}

} // namespace Corvanel::Platform::JsonDetail
