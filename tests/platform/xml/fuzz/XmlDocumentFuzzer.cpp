// SPDX-License-Identifier: MIT
// Feeds bytes to the XML document reader. It may refuse them (XmlContractError); a tree it gives
// must keep the reader's promises: no element deeper than MaxDepth, every element and attribute
// named by a non-empty local name without a prefix, every element's text empty rather than null.
// Anything else thrown, a crash, or a tree that breaks them is a finding.
#include "platform/Xml/XmlContractError.h"
#include "platform/Xml/XmlDocument.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Corvanel::Platform::XmlContractError;
using Corvanel::Platform::XmlDocument;
using Corvanel::Platform::XmlElement;

bool IsLocalName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char(':'));
}

// Without recursion, as the reader builds it.
void CheckTree(const XmlElement &root)
{
    std::vector<std::pair<const XmlElement *, int>> pending{{&root, 1}};
    while (!pending.empty()) {
        const auto [element, depth] = pending.back();
        pending.pop_back();
        if (depth > XmlDocument::MaxDepth || !IsLocalName(element->LocalName) || element->Text.isNull())
            std::abort();
        for (const auto &attribute : element->Attributes) {
            if (!IsLocalName(attribute.LocalName))
                std::abort();
        }
        for (const XmlElement &child : element->Children)
            pending.emplace_back(&child, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    XmlElement root;
    try {
        root = XmlDocument::Parse(QByteArrayView(data, static_cast<qsizetype>(size)));
    } catch (const XmlContractError &) {
        return 0;
    }
    CheckTree(root);
    return 0;
}
