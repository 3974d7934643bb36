// SPDX-License-Identifier: MIT
#include "ui/Drawing/BoxShadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Corvanel::Ui {

// Numbers are taken in order, while a colour starting with # may stand anywhere among them. "0 4 8
// #40000000" gives offsets 0 and 4, blur 8 and spread 0. Without a colour the shadow is black, and
// a colour name fails the number conversion, which rejects the whole text.
std::optional<BoxShadow> BoxShadow::Parse(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList parts = text.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return std::nullopt;
    QList<double> numbers;
    QColor color(Qt::black);
    for (const QString &part : parts) {
        if (part.startsWith(u'#')) {
            color = QColor::fromString(part); // #AARRGGBB reads alpha first
            if (!color.isValid())
                return std::nullopt;
            continue;
        }
        bool ok = false;
        numbers.append(part.toDouble(&ok));
        if (!ok)
            return std::nullopt;
    }
    if (numbers.size() < 2 || numbers.size() > 4)
        return std::nullopt;
    BoxShadow shadow;
    shadow.OffsetX = numbers[0];
    shadow.OffsetY = numbers[1];
    shadow.Blur = numbers.size() > 2 ? std::max(0.0, numbers[2]) : 0;
    shadow.Spread = numbers.size() > 3 ? numbers[3] : 0;
    shadow.Color = color;
    return shadow;
}

int BoxShadow::Reach(double blur)
{
    // With sigma at half the blur, 1.5 times the blur is three sigma. Blur 8 reaches 12 pixels.
    return int(std::ceil(1.5 * std::max(0.0, blur)));
}

int BoxShadow::SliceMargin(double blur, double cornerRadius)
{
    // Blur 8 with corner 4 gives 12 + 12 + 1 = 25; with corner 20 the corner decides and the
    // result is 33.
    return Reach(blur) + int(std::ceil(std::max(std::max(0.0, cornerRadius), 1.5 * std::max(0.0, blur)))) + 1;
}

namespace {

// One horizontal then one vertical box blur of the alpha channel.
void BoxBlur(std::vector<float> &alpha, int w, int h, int radius)
{
    if (radius <= 0)
        return;
    // The horizontal pass writes to a second buffer, so each sum reads values that this pass has
    // not changed yet.
    std::vector<float> tmp(alpha.size());
    const float norm = 1.0f / float(2 * radius + 1);
    auto at = [](const std::vector<float> &a, int w, int x, int y, int h) {
        // Pixels outside the image count as transparent while the divisor stays the full box
        // width, so the alpha fades towards the image edge.
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0.0f;
        return a[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += at(alpha, w, x + k, y, h);
            tmp[std::size_t(y) * std::size_t(w) + std::size_t(x)] = sum * norm;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += at(tmp, w, x, y + k, h);
            alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)] = sum * norm;
        }
}

} // namespace

// Offsets and spread play no part in the image, so the caller has to apply them when placing it.
QImage BoxShadow::NineSlice(double blur, double cornerRadius, QColor color)
{
    const int margin = SliceMargin(blur, cornerRadius);
    // The extra pixel is the stretchable middle between the two margins; a margin of 25 gives a 51
    // pixel square.
    const int size = 2 * margin + 1;
    const int inset = Reach(blur);

    QImage shape(size, size, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read back.
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), cornerRadius, cornerRadius);
        p.fillPath(path, Qt::black);
    }
    std::vector<float> alpha(std::size_t(size) * std::size_t(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            alpha[std::size_t(y) * std::size_t(size) + std::size_t(x)] = float(qAlpha(shape.pixel(x, y))) / 255.0f;
    // Three box blurs of width w approximate a Gaussian with sigma^2 = (w^2 - 1) / 4.
    const double sigma = blur / 2;
    // Solves the formula above for w = 2 * radius + 1. Blur 8 has sigma 4 and rounds 3.53 up to 4,
    // so three passes spread 12 pixels, the same as Reach. Blur 1 rounds to radius 0 and leaves
    // the shape unblurred.
    const int radius = int(std::round((std::sqrt(4 * sigma * sigma + 1) - 1) / 2));
    for (int pass = 0; pass < 3; ++pass)
        BoxBlur(alpha, size, size, radius);

    // Each pixel carries the full colour beside its alpha, so this image is not premultiplied,
    // unlike the shape.
    QImage out(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The colour's own alpha scales the blurred coverage, so a half transparent colour
            // also halves the darkest part.
            const float a = alpha[std::size_t(y) * std::size_t(size) + std::size_t(x)] * float(color.alphaF());
            out.setPixel(x, y, qRgba(color.red(), color.green(), color.blue(), std::clamp(int(std::lround(a * 255)), 0, 255)));
        }
    return out;
}

} // namespace Corvanel::Ui
