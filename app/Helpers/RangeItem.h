// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace Corvanel::Weather::Models {

// One labelled band of a scale with the resource key of the brush that paints it. Built once per
// band; no change notification. A gadget so that QML can read the bands it is given.
class RangeItem {
    Q_GADGET
    Q_PROPERTY(QString Label READ Label WRITE SetLabel)
    Q_PROPERTY(QList<double> Range READ Range WRITE SetRange)
    Q_PROPERTY(QString BrushKey READ BrushKey WRITE SetBrushKey)

public:
    RangeItem() = default;
    // range: the lower and the upper bound, both inclusive.
    RangeItem(QString label, QList<double> range, QString brushKey);

    const QString &Label() const { return label_; }
    void SetLabel(QString label) { label_ = std::move(label); }
    const QList<double> &Range() const { return range_; }
    void SetRange(QList<double> range) { range_ = std::move(range); }
    const QString &BrushKey() const { return brushKey_; }
    void SetBrushKey(QString brushKey) { brushKey_ = std::move(brushKey); }

private:
    QString label_;
    QList<double> range_;
    QString brushKey_;
};

} // namespace Corvanel::Weather::Models

Q_DECLARE_METATYPE(Corvanel::Weather::Models::RangeItem)
