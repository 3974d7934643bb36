// SPDX-License-Identifier: MIT
#include "app/Logging/QtMessageRouter.h"

#include "app/Logging/LogCategories.h"
#include "app/Logging/LogMessageRenderer.h"
#include "app/Logging/LoggingCore.h"

#include <cstdio>
#include <mutex>

namespace Corvanel::Weather::Logging {
namespace {

using Corvanel::Platform::LogLevel;

std::mutex g_mutex;
std::shared_ptr<LoggingCore> g_core;
QtMessageHandler g_previous = nullptr;
bool g_installed = false;
thread_local bool t_inHandler = false;

LogLevel LevelFor(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return LogLevel::Debug;
    case QtInfoMsg:
        return LogLevel::Information;
    case QtWarningMsg:
        return LogLevel::Warning;
    case QtCriticalMsg:
        return LogLevel::Error;
    case QtFatalMsg:
        return LogLevel::Critical;
    }
    return LogLevel::Warning;
}

// Qt aborts the process as soon as the handler returns from a fatal message: the message goes to
// the terminal as well, and the log is closed, which waits for a line that another thread is
// writing and drops every later one, so the file ends with whole lines.
void EndWithFatal(const std::shared_ptr<LoggingCore> &core, const QString &message, bool writingTheLog) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    // Raised while this thread writes the log: its sink is held here, and closing would wait forever.
    if (core && !writingTheLog)
        core->CloseAndFlush();
}

void Handle(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    const bool writingTheLog = t_inHandler;
    std::shared_ptr<LoggingCore> core;
    {
        const std::lock_guard lock(g_mutex);
        core = g_core;
    }
    // A diagnostic raised while writing the log must not come back into the log.
    if (!writingTheLog && core) {
        t_inHandler = true;
        LogEvent event;
        event.Level = LevelFor(type);
        event.Category = QtMessageRouter::CategoryFor(context.category);
        if (core->IsEnabled(event.Category, event.Level)) {
            event.MessageTemplate = QtMessageRouter::TemplateFor(message);
            core->Write(std::move(event));
        }
        t_inHandler = false;
    }
    if (type == QtFatalMsg)
        EndWithFatal(core, message, writingTheLog);
}

} // namespace

QString QtMessageRouter::CategoryFor(const char *qtCategory) {
    if (!qtCategory || !*qtCategory || qstrcmp(qtCategory, "default") == 0)
        return LogCategories::QtDiagnostics;
    return LogCategories::QtDiagnostics + QLatin1Char('.') + QString::fromUtf8(qtCategory);
}

QString QtMessageRouter::TemplateFor(const QString &message) {
    // The text is literal: braces doubled so nothing reads as a placeholder, line breaks escaped
    // so a message cannot forge a line.
    QString text = LogMessageRenderer::Escape(message, false);
    text.replace(QLatin1Char('{'), QLatin1String("{{"));
    text.replace(QLatin1Char('}'), QLatin1String("}}"));
    return text;
}

void QtMessageRouter::Install(std::shared_ptr<LoggingCore> core) {
    const std::lock_guard lock(g_mutex);
    g_core = std::move(core);
    if (!g_installed) {
        g_previous = qInstallMessageHandler(&Handle);
        g_installed = true;
    }
}

void QtMessageRouter::Uninstall() {
    const std::lock_guard lock(g_mutex);
    if (g_installed) {
        qInstallMessageHandler(g_previous);
        g_previous = nullptr;
        g_installed = false;
    }
    g_core.reset();
}

} // namespace Corvanel::Weather::Logging
