// SPDX-License-Identifier: MIT
#include "app/Views/PrecipitationChartData.h"

namespace Corvanel::Weather::Views {

using ViewModels::Charts::ChartPoint;

// Converts the view model's chart values into the column chart's own types. Lists are converted
// element by element in their order, and the callbacks capture copies of what they are given, so
// they stay usable after the caller's objects are gone.
std::vector<Ui::ChartColumn> PrecipitationChartData::Columns(const Points &points)
{
    std::vector<Ui::ChartColumn> columns;
    columns.reserve(static_cast<size_t>(points.size()));
    for (const auto &point : points)
        columns.push_back({point.X(), point.Value});
    return columns;
}

std::vector<Ui::ChartSection>
PrecipitationChartData::Sections(const QList<ViewModels::Charts::RectangularSection> &sections)
{
    std::vector<Ui::ChartSection> bands;
    bands.reserve(static_cast<size_t>(sections.size()));
    // fromRgba keeps the alpha of the packed colour, which the plain QColor constructor would
    // drop, so a translucent band stays translucent.
    for (const auto &section : sections)
        bands.push_back({section.Xi, section.Xj, section.Yi, section.Yj, QColor::fromRgba(section.Fill)});
    return bands;
}

std::function<QString(double)> PrecipitationChartData::Labeler(const ViewModels::Charts::NumberLabeler &labeler)
{
    return [labeler](double value) { return labeler(value); };
}

std::function<QString(int)> PrecipitationChartData::ToolTip(const ViewModels::Charts::PointLabeler &formatter,
                                                             const Points &points)
{
    // The captured list keeps indexes matched to the points it was made with; copying a QList only
    // shares its data.
    return [formatter, points](int index) {
        if (index < 0 || index >= points.size())
            return QString();
        return formatter(ChartPoint{points[index]});
    };
}

} // namespace Corvanel::Weather::Views
