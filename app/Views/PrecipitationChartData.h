// SPDX-License-Identifier: MIT
#pragma once

#include "app/ViewModels/Charts/ChartLabelers.h"
#include "app/ViewModels/Charts/DateTimePoint.h"
#include "app/ViewModels/Charts/RectangularSection.h"
#include "ui/Charts/ChartSeries.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace Corvanel::Weather::Views {

// The precipitation view model's chart members in the column chart's terms: points on the
// time axis in ticks, the highlight bands, and the label and tooltip callbacks.
class PrecipitationChartData
{
public:
    PrecipitationChartData() = delete;

    using Points = QList<ViewModels::Charts::DateTimePoint>;

    static std::vector<Ui::ChartColumn> Columns(const Points &points);
    static std::vector<Ui::ChartSection> Sections(const QList<ViewModels::Charts::RectangularSection> &sections);
    // An empty callback gives empty texts.
    static std::function<QString(double)> Labeler(const ViewModels::Charts::NumberLabeler &labeler);
    // The tooltip title of the point at an index of `points`; an index outside them gives an
    // empty text.
    static std::function<QString(int)> ToolTip(const ViewModels::Charts::PointLabeler &formatter,
                                               const Points &points);
};

} // namespace Corvanel::Weather::Views
