// SPDX-License-Identifier: MIT
#include "platform/Xml/XmlDocument.h"

#include "platform/Xml/XmlCharacterData.h"
#include "platform/Xml/XmlContractError.h"

#include <QSet>

#include <pugixml.hpp>

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Corvanel::Platform {

namespace {

// Turns bytes into a tree of XmlElement with namespaces resolved and references decoded, refusing
// whatever breaks the document rules. pugixml handles the syntax; RootOf then checks the top
// level, and Parse walks the nodes with an explicit stack of frames. Open fills each element's
// name and attributes on entry, after NamespaceScope has taken in its declarations; those bindings
// are dropped again when the frame is popped. A refused document throws XmlContractError, so no
// partial tree is returned.
constexpr std::string_view XmlNamespace = "http://www.w3.org/XML/1998/namespace";

// No parse_escapes: references are decoded by our own code, which knows only the built-in ones.
// parse_doctype keeps the declaration in the tree so that it can be refused; parse_fragment
// keeps text outside the root element so that it can be refused as well.
constexpr unsigned ParseOptions = pugi::parse_cdata | pugi::parse_wconv_attribute | pugi::parse_eol
    | pugi::parse_ws_pcdata | pugi::parse_doctype | pugi::parse_declaration | pugi::parse_fragment;

// Being noreturn matters: Resolve ends in this call without a return, and switch cases in RootOf
// rely on it not to fall through.
[[noreturn]] void Fail(const std::string& reason)
{
    throw XmlContractError(reason);
}

bool IsWhiteSpace(const char* text)
{
    return std::strspn(text, " \t\r\n") == std::strlen(text);
}

struct QualifiedName
{
    std::string_view Prefix;
    std::string_view Local;
};

// "a:b" gives "a" and "b", and "b" alone an empty prefix; ":b", "a:" and "a:b:c" are refused. The
// parts are views into name and must not outlive it.
QualifiedName Split(std::string_view name)
{
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos)
        return {{}, name};
    const QualifiedName parts{name.substr(0, colon), name.substr(colon + 1)};
    if (parts.Prefix.empty() || parts.Local.empty() || parts.Local.find(':') != std::string_view::npos)
        Fail("a malformed qualified name '" + std::string(name) + "'");
    return parts;
}

// The namespace bindings in scope: per prefix a stack of URIs, innermost last, so that a lookup
// costs the same however many declarations a document makes.
class NamespaceScope
{
public:
    // A mark is the number of bindings in scope. If an element is entered at 2 and declares two
    // more, Restore(2) pops exactly those two.
    std::size_t Mark() const { return _declared.size(); }
    void Restore(std::size_t mark)
    {
        while (_declared.size() > mark) {
            auto found = _byPrefix.find(_declared.back());
            found->second.pop_back();
            _declared.pop_back();
        }
    }

    // Takes the xmlns declarations among an element's attributes into scope.
    void Declare(const pugi::xml_node& element)
    {
        // Covers one element only: an inner element may rebind a prefix, but a second declaration
        // on the same element is refused.
        std::unordered_set<std::string> declaredHere;
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "xmlns") {
                // An empty URI is allowed here: xmlns="" hides an outer default namespace, and
                // Resolve then returns the empty string.
                Bind(declaredHere, std::string(), XmlDetail::DecodeCharacterData(attribute.value()));
            } else if (name.starts_with("xmlns:")) {
                const std::string_view prefix = name.substr(6);
                if (prefix.empty() || prefix.find(':') != std::string_view::npos || prefix == "xmlns")
                    Fail("a malformed namespace declaration '" + std::string(name) + "'");
                QString uri = XmlDetail::DecodeCharacterData(attribute.value());
                if (uri.isEmpty())
                    Fail("the namespace prefix '" + std::string(prefix) + "' is declared empty");
                if (prefix == "xml" && uri != QLatin1StringView(XmlNamespace.data(), XmlNamespace.size()))
                    Fail("the prefix 'xml' is bound to another namespace");
                Bind(declaredHere, std::string(prefix), std::move(uri));
            }
        }
    }

    // An unprefixed element name takes the default namespace; an unprefixed attribute none.
    QString Resolve(std::string_view prefix, bool isAttribute) const
    {
        if (prefix.empty() && isAttribute)
            return QString();
        if (prefix == "xml")
            return QString::fromLatin1(XmlNamespace.data(), static_cast<qsizetype>(XmlNamespace.size()));
        const auto found = _byPrefix.find(std::string(prefix));
        // Restore leaves empty stacks in the map, so finding the key does not prove that the
        // prefix is bound.
        if (found != _byPrefix.end() && !found->second.empty())
            return found->second.back();
        if (prefix.empty())
            return QString();
        Fail("the namespace prefix '" + std::string(prefix) + "' is not declared");
    }

private:
    void Bind(std::unordered_set<std::string>& declaredHere, std::string prefix, QString uri)
    {
        if (!declaredHere.insert(prefix).second)
            Fail("the namespace prefix '" + prefix + "' is declared twice on one element");
        _byPrefix[prefix].push_back(std::move(uri));
        _declared.push_back(std::move(prefix));
    }

    std::unordered_map<std::string, std::vector<QString>> _byPrefix;
    std::vector<std::string> _declared; // every binding in scope, in order, by prefix
};

bool IsNamespaceDeclaration(std::string_view name)
{
    return name == "xmlns" || name.starts_with("xmlns:");
}

// Fills target from element: name, attributes and an empty text; children come later.
void Open(const pugi::xml_node& element, XmlElement& target, NamespaceScope& scope)
{
    // Comes first because the element's own name and attributes may use prefixes declared on it,
    // in any position among the attributes.
    scope.Declare(element);
    const QualifiedName name = Split(element.name());
    target.LocalName = QString::fromUtf8(name.Local.data(), static_cast<qsizetype>(name.Local.size()));
    target.NamespaceUri = scope.Resolve(name.Prefix, false);
    // Empty but not null, so an element without text differs from a QString that was never
    // assigned.
    target.Text = QString::fromUtf8("", 0);
    QSet<std::pair<QString, QString>> seen; // namespace and local name, so a check costs the same for any count
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        if (IsNamespaceDeclaration(attribute.name()))
            continue;
        const QualifiedName attributeName = Split(attribute.name());
        XmlAttribute resolved{QString::fromUtf8(attributeName.Local.data(), static_cast<qsizetype>(attributeName.Local.size())),
                              scope.Resolve(attributeName.Prefix, true),
                              XmlDetail::DecodeCharacterData(attribute.value())};
        // Compared by namespace, not as written: a:x and b:x are duplicates when both prefixes are
        // bound to the same URI.
        const std::pair<QString, QString> expanded{resolved.NamespaceUri, resolved.LocalName};
        if (seen.contains(expanded))
            Fail("the attribute '" + std::string(attribute.name()) + "' occurs twice");
        seen.insert(expanded);
        target.Attributes.push_back(std::move(resolved));
    }
}

pugi::xml_node RootOf(const pugi::xml_document& document)
{
    pugi::xml_node root;
    for (const pugi::xml_node& node : document.children()) {
        switch (node.type()) {
        case pugi::node_element:
            if (root)
                Fail("more than one root element");
            root = node;
            break;
        case pugi::node_doctype:
            Fail("a document type declaration is not accepted");
        case pugi::node_declaration:
            // Text nodes count too: because white space is kept, a blank line ahead of the
            // declaration also makes it fail.
            if (node != document.first_child())
                Fail("an XML declaration after the start of the document");
            break;
        case pugi::node_pcdata:
            // Line breaks around the root are normal and pass; a CDATA section is refused below
            // even if blank.
            if (!IsWhiteSpace(node.value()))
                Fail("text outside the root element");
            break;
        case pugi::node_cdata:
            Fail("text outside the root element");
        default: // comments and processing instructions
            break;
        }
    }
    if (!root)
        Fail("no root element");
    return root;
}

} // namespace

XmlElement XmlDocument::Parse(QByteArrayView bytes)
{
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), static_cast<std::size_t>(bytes.size()), ParseOptions, pugi::encoding_auto);
    if (!parsed)
        Fail(std::string("malformed XML: ") + parsed.description() + " at offset " + std::to_string(parsed.offset));

    // Walks the tree without recursion, so that a deep document cannot exhaust the stack.
    struct Frame
    {
        // Stays valid while children are appended: the open frames are the current element and its
        // ancestors, and an element gains a later sibling only after its own frame is popped.
        XmlElement* Target;
        std::size_t ScopeMark;
        pugi::xml_node Next;
    };
    NamespaceScope scope;
    XmlElement root;
    const pugi::xml_node rootNode = RootOf(document);
    // The mark is taken before Open declares the root's namespaces, so popping the frame drops
    // them; the element case below keeps the same order.
    std::vector<Frame> open{{&root, scope.Mark(), rootNode.first_child()}};
    Open(rootNode, root, scope);
    while (!open.empty()) {
        const pugi::xml_node node = open.back().Next;
        if (!node) {
            scope.Restore(open.back().ScopeMark);
            open.pop_back();
            continue;
        }
        // Advanced before a child frame is pushed, since push_back may move the frames; parent
        // refers to the XmlElement, not to the frame, and survives that.
        open.back().Next = node.next_sibling();
        XmlElement& parent = *open.back().Target;
        switch (node.type()) {
        case pugi::node_pcdata: parent.Text += XmlDetail::DecodeCharacterData(node.value()); break;
        // No decoding here: "&lt;" inside CDATA stays four characters. Text around child elements
        // and CDATA sections is joined into one string.
        case pugi::node_cdata: parent.Text += QString::fromUtf8(node.value()); break;
        case pugi::node_element: {
            // open.size() is the parent's depth, with the root at 1, so the deepest element
            // accepted sits at MaxDepth.
            if (open.size() >= static_cast<std::size_t>(MaxDepth))
                Fail("elements nested deeper than " + std::to_string(MaxDepth));
            XmlElement& child = parent.Children.emplace_back();
            open.push_back({&child, scope.Mark(), node.first_child()});
            Open(node, child, scope);
            break;
        }
        default: break; // comments, processing instructions
        }
    }
    return root;
}

} // namespace Corvanel::Platform
