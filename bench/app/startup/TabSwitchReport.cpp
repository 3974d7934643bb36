// SPDX-License-Identifier: MIT
#include "TabSwitchReport.h"

#include <QList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Corvanel::Weather::Bench {

namespace {

// A click shows its selection within one frame at 60 Hz; the page is complete soon after.
constexpr double SelectionGoalMs = 16;
constexpr double CompleteGoalMs = 50;

// Takes a copy because it sorts. For an even count it picks the upper of the middle two: 10, 20,
// 30, 40 us give 30 us, or 0.03 ms. No samples give -1, which the table prints as it is.
double MedianMs(std::vector<long long> us)
{
    if (us.empty())
        return -1;
    std::sort(us.begin(), us.end());
    return static_cast<double>(us[us.size() / 2]) / 1000.0;
}

// Samples in microseconds, pooled over the runs and, for later showings, over the rounds too.
struct TabFigures
{
    std::vector<long long> Selection, Complete, Gap;
};

// "tabs-<TAB>-<round>-<figure>-us"
struct MarkName
{
    QByteArray Tab;
    int Round = -1;
    QByteArray Figure;

    // "tabs-Wind-0-gap-us" gives Wind, 0 and gap. Anything without exactly five parts, or with a
    // round that is no number, gives nothing.
    static std::optional<MarkName> Parse(const QByteArray &name)
    {
        const QList<QByteArray> parts = name.split('-');
        if (parts.size() != 5 || parts[0] != "tabs" || parts[4] != "us")
            return std::nullopt;
        bool ok = false;
        const int round = parts[2].toInt(&ok);
        if (!ok)
            return std::nullopt;
        return MarkName{parts[1], round, parts[3]};
    }
};

void PrintRow(const QByteArray &name, const TabFigures &f, double bareMs)
{
    std::printf("  %-42s %14.1f %14.1f %10.0f %14.1f %10.0f %14.1f\n", name.constData(), MedianMs(f.Selection), bareMs,
                SelectionGoalMs, MedianMs(f.Complete), CompleteGoalMs, MedianMs(f.Gap));
}

} // namespace

void PrintTabSwitchHeader(int runs)
{
    // The padding of 5 lines the columns up with PrintRow for a one-digit run count: 39 characters
    // plus 5 make 44, the same as two spaces and a 42-wide name.
    std::printf("\ntabs clicked in turn (median of %d runs)%*s %14s %14s %10s %14s %10s %14s\n", runs, 5, "", "selection ms",
                "bare click ms", "goal ms", "complete ms", "goal ms", "longest gap ms");
    std::fflush(stdout);
}

void ReportTabSwitches(const char *configuration, int runs, const ProbeRun &run)
{
    std::vector<long long> bare;
    // In the order the probe clicked them.
    std::vector<QByteArray> order;
    std::map<QByteArray, long long> position;
    std::map<QByteArray, TabFigures> first, again;
    // Counts failed probe processes, of which each pass starts two, so it can exceed `runs`.
    int failed = 0;
    for (int i = 0; i < runs; ++i) {
        if (const auto marks = run(QStringLiteral("bare-click"))) {
            for (const auto &[name, value] : *marks)
                if (name.startsWith("bare-click-"))
                    bare.push_back(value);
        } else {
            ++failed;
        }
        const auto marks = run(QStringLiteral("tabs"));
        if (!marks) {
            ++failed;
            continue;
        }
        for (const auto &[name, value] : *marks) {
            // These lines go on to Parse as well, which turns them down because they start with
            // "tab", not "tabs".
            if (name.startsWith("tab-order-"))
                position[name.mid(10)] = value;
            const auto mark = MarkName::Parse(name);
            if (!mark)
                continue;
            // The tab selected when the probe began has its rounds numbered from 1, so it only
            // gets an "again" row.
            TabFigures &figures = (mark->Round == 0 ? first : again)[mark->Tab];
            if (mark->Figure == "selection")
                figures.Selection.push_back(value);
            else if (mark->Figure == "complete")
                figures.Complete.push_back(value);
            else if (mark->Figure == "gap")
                figures.Gap.push_back(value);
            // The marks come from a map, so tabs are gathered by name here; the sort below puts
            // them in click order.
            if (std::find(order.begin(), order.end(), mark->Tab) == order.end())
                order.push_back(mark->Tab);
        }
    }
    std::printf("%s%s\n", configuration, failed > 0 ? qPrintable(QStringLiteral(" (%1 runs failed)").arg(failed)) : "");
    const double bareMs = MedianMs(bare);
    if (order.empty())
        std::printf("  %-42s %14s\n", "", "failed");
    std::stable_sort(order.begin(), order.end(), [&](const QByteArray &a, const QByteArray &b) { return position[a] < position[b]; });
    for (const QByteArray &tab : order) {
        // count() goes first because operator[] would insert an empty entry.
        if (first.count(tab) && !first[tab].Selection.empty())
            PrintRow(tab + ", first showing", first[tab], bareMs);
        if (again.count(tab) && !again[tab].Selection.empty())
            PrintRow(tab + ", again", again[tab], bareMs);
    }
    std::fflush(stdout);
}

} // namespace Corvanel::Weather::Bench
