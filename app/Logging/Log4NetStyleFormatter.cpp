// SPDX-License-Identifier: MIT
#include "app/Logging/Log4NetStyleFormatter.h"

#include "app/Logging/LogMessageRenderer.h"
#include "platform/Logging/ControlCharacters.h"

namespace Corvanel::Weather::Logging {

using Corvanel::Platform::EscapeControlCharacters;
using Corvanel::Platform::LogLevel;

QString Log4NetStyleFormatter::LevelText(LogLevel level) {
    switch (level) {
    case LogLevel::Trace:
        return QStringLiteral("TRACE");
    case LogLevel::Debug:
        return QStringLiteral("DEBUG");
    case LogLevel::Information:
        return QStringLiteral("INFO ");
    case LogLevel::Warning:
        return QStringLiteral("WARN ");
    case LogLevel::Error:
        return QStringLiteral("ERROR");
    case LogLevel::Critical:
        return QStringLiteral("FATAL");
    case LogLevel::None:
        return QStringLiteral("NONE");
    }
    return QString::number(static_cast<int>(level));
}

QString Log4NetStyleFormatter::Timestamp(const QDateTime &localTime) {
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d,%03d", date.year(), date.month(), date.day(),
                             time.hour(), time.minute(), time.second(), time.msec());
}

const QString &Log4NetStyleFormatter::LineEnd() {
#ifdef Q_OS_WIN
    static const QString lineEnd = QStringLiteral("\r\n");
#else
    static const QString lineEnd = QStringLiteral("\n");
#endif
    return lineEnd;
}

void Log4NetStyleFormatter::Format(const LogEvent &event, QString &output, const QLocale &locale) {
    output += Timestamp(event.Timestamp);
    output += QLatin1String(" [");
    output += LevelText(event.Level);
    output += QLatin1String("] ");
    if (!event.Category.isEmpty()) {
        output += LogMessageRenderer::RenderValue(event.Category, locale);
        output += QLatin1String(" - ");
    }
    // Values are escaped as they are rendered; a template put together from outside text is
    // not, so the rendered line is escaped once more (an escaped value has nothing left to escape).
    output += EscapeControlCharacters(LogMessageRenderer::Render(event.MessageTemplate, event.Args, locale));
    output += LineEnd();
    if (event.Exception) {
        // The exception's own layout is one line; its type and message may carry outside text.
        const auto &exception = *event.Exception;
        output += EscapeControlCharacters(exception.Type);
        if (!exception.Message.isEmpty()) {
            output += QLatin1String(": ");
            output += EscapeControlCharacters(exception.Message);
        }
        output += LineEnd();
    }
}

QString Log4NetStyleFormatter::Format(const LogEvent &event, const QLocale &locale) {
    QString output;
    Format(event, output, locale);
    return output;
}

} // namespace Corvanel::Weather::Logging
