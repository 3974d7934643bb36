// SPDX-License-Identifier: MIT
#include "platform/Logging/MessageTemplate.h"

namespace Corvanel::Platform {
namespace {

// Walks the template once; calls onText for literal runs and onHole(name, rawText) per placeholder.
template <typename OnText, typename OnHole>
void Scan(const QString &text, OnText onText, OnHole onHole) {
    // Each pass of the loop consumes at least one character, and the views handed to the callbacks
    // point into text, or into a literal for an escaped brace.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        // Doubled braces are tested before a single one, or "{{x}}" would open a placeholder. It
        // yields "{", "x" and "}" as three literal runs.
        if (c == u'{' && i + 1 < n && text[i + 1] == u'{') {
            onText(QStringView(u"{"));
            i += 2;
        } else if (c == u'}' && i + 1 < n && text[i + 1] == u'}') {
            onText(QStringView(u"}"));
            i += 2;
        } else if (c == u'{') {
            const qsizetype close = text.indexOf(u'}', i + 1);
            // Without a closing brace the rest is literal: "a {b" gives "a " and then "{b".
            if (close < 0) {
                onText(QStringView(text).mid(i));
                return;
            }
            const QStringView raw = QStringView(text).mid(i, close - i + 1);
            QStringView name = raw.mid(1, raw.size() - 2);
            // Finds where a format or alignment starts. For "{Lat:F2}" the name is "Lat:F2", cut
            // is 3 and "Lat" remains, while raw keeps the full text with its braces.
            const qsizetype cut = [&] {
                for (qsizetype k = 0; k < name.size(); ++k)
                    if (name[k] == u':' || name[k] == u',')
                        return k;
                return name.size();
            }();
            name = name.left(cut).trimmed();
            if (name.startsWith(u'@') || name.startsWith(u'$'))
                name = name.mid(1);
            onHole(name, raw);
            i = close + 1;
        } else {
            qsizetype end = i;
            while (end < n && text[end] != u'{' && text[end] != u'}')
                ++end;
            // Without this step a single '}' would give an empty run and the loop would never
            // advance.
            if (end == i) // a lone '}'
                ++end;
            onText(QStringView(text).mid(i, end - i));
            i = end;
        }
    }
}

} // namespace

// Index k in the result belongs to argument k in Render, since both rely on the same scan.
QStringList MessageTemplate::PlaceholderNames(const QString &messageTemplate) {
    QStringList names;
    Scan(messageTemplate, [](QStringView) {}, [&](QStringView name, QStringView) { names << name.toString(); });
    return names;
}

QString MessageTemplate::Render(const QString &messageTemplate, const std::vector<LogValue> &args,
                                const ValueRenderer &renderer) {
    QString out;
    out.reserve(messageTemplate.size() + 16 * qsizetype(args.size()));
    std::size_t next = 0;
    // Only the template is scanned, so braces inside a rendered value are not expanded. The name
    // is ignored: a name used twice takes two arguments.
    Scan(
        messageTemplate, [&](QStringView text) { out += text; },
        [&](QStringView, QStringView raw) {
            // With the single argument 5, "{A} and {B}" becomes "5 and {B}"; surplus arguments are
            // dropped.
            if (next < args.size()) {
                out += renderer ? renderer(args[next]) : args[next].ToString();
                ++next;
            } else {
                out += raw;
            }
        });
    return out;
}

} // namespace Corvanel::Platform
