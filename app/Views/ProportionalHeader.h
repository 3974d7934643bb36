// SPDX-License-Identifier: MIT
#pragma once

namespace Corvanel::Weather::Views {

// The header height of a page's tiles follows the page's height: 15 at the reference window
// height of 800, 6 at a height of 0, growing without a limit on taller screens.
struct ProportionalHeader
{
    static constexpr double ReferenceHeight = 800;
    static constexpr int MinLabelHeight = 6;
    static constexpr int MaxLabelHeight = 15;
    // The height before the page is first laid out.
    static constexpr double InitialHeight = MaxLabelHeight;

    static double CalculateProportionalValue(double pageHeight)
    {
        return pageHeight / ReferenceHeight * (MaxLabelHeight - MinLabelHeight) + MinLabelHeight;
    }
};

} // namespace Corvanel::Weather::Views
