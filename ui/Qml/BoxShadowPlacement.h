// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Corvanel::Ui {

// How the Border component draws a box shadow: the nine-slice image `source` covers the box
// moved by (x, y) and grown by `grow` on every side, with fixed edges `slice` wide. Not valid
// for no shadow (an empty or unreadable text, or a transparent colour).
struct BoxShadowPlacement
{
    Q_GADGET
    QML_VALUE_TYPE(boxShadowPlacement)
    QML_UNCREATABLE("Made by Theme.boxShadow.")
    Q_PROPERTY(bool valid MEMBER Valid FINAL)
    Q_PROPERTY(QString source MEMBER Source FINAL)
    Q_PROPERTY(double x MEMBER X FINAL)
    Q_PROPERTY(double y MEMBER Y FINAL)
    Q_PROPERTY(double grow MEMBER Grow FINAL)
    Q_PROPERTY(double slice MEMBER Slice FINAL)

public:
    bool Valid = false;
    QString Source;
    double X = 0;
    double Y = 0;
    double Grow = 0;
    double Slice = 0;

    friend bool operator==(const BoxShadowPlacement &, const BoxShadowPlacement &) = default;
};

} // namespace Corvanel::Ui
