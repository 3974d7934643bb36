// SPDX-License-Identifier: MIT
#pragma once

#include "app/Widgets/SunMoon/SunMoonWidgetViewModel.h"

#include <QColor>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Corvanel::Weather::Widgets {

// One arc of the dial as its ring gauge draws it: where it starts (degrees clockwise from
// 3 o'clock), its length in percent of the turn, its colour and the ring's background colour.
// Not drawn until a range and both colours exist.
struct SunMoonArc
{
    bool Drawn = false;
    double StartAngle = 0;
    double Value = 0;
    QColor Fill = QColor::fromRgba(0);
    QColor Background = QColor::fromRgba(0);
};

// The sun-and-moon tile's item: it owns the tile's view model, hands it the record and the
// clock, and turns the view model's two ranges into the dial's two arcs. SunMoonWidget.qml is
// its layout; each ring gauge binds to one arc.
class SunMoonWidgetBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Inputs: today's sun and moon record (null when there is none), whether it is valid, the
    // message shown when it is not, the time format (null while unset) and the gauges' colours
    // (all zero, transparent black, until set: such a gauge stays empty).
    Q_PROPERTY(QVariant sunMoonPoint READ sunMoonPoint WRITE setSunMoonPoint NOTIFY sunMoonPointChanged)
    Q_PROPERTY(bool isSunMoonPointValid READ isSunMoonPointValid WRITE setIsSunMoonPointValid NOTIFY isSunMoonPointValidChanged)
    Q_PROPERTY(QString sunMoonStatusMessage READ sunMoonStatusMessage WRITE setSunMoonStatusMessage NOTIFY sunMoonStatusMessageChanged)
    Q_PROPERTY(QVariant timeUnit READ timeUnit WRITE setTimeUnit NOTIFY timeUnitChanged)
    Q_PROPERTY(QColor sunFillColor READ sunFillColor WRITE setSunFillColor NOTIFY sunColorsChanged)
    Q_PROPERTY(QColor sunBackgroundColor READ sunBackgroundColor WRITE setSunBackgroundColor NOTIFY sunColorsChanged)
    Q_PROPERTY(QColor moonFillColor READ moonFillColor WRITE setMoonFillColor NOTIFY moonColorsChanged)
    Q_PROPERTY(QColor moonBackgroundColor READ moonBackgroundColor WRITE setMoonBackgroundColor NOTIFY moonColorsChanged)
    Q_PROPERTY(Corvanel::Weather::Widgets::SunMoonWidgetViewModel *viewModel READ viewModel CONSTANT)
    // The arcs as drawn.
    Q_PROPERTY(bool sunArcDrawn READ sunArcDrawn NOTIFY sunArcChanged)
    Q_PROPERTY(double sunArcStart READ sunArcStart NOTIFY sunArcChanged)
    Q_PROPERTY(double sunArcValue READ sunArcValue NOTIFY sunArcChanged)
    Q_PROPERTY(QColor sunArcFill READ sunArcFill NOTIFY sunArcChanged)
    Q_PROPERTY(QColor sunArcBackground READ sunArcBackground NOTIFY sunArcChanged)
    Q_PROPERTY(bool moonArcDrawn READ moonArcDrawn NOTIFY moonArcChanged)
    Q_PROPERTY(double moonArcStart READ moonArcStart NOTIFY moonArcChanged)
    Q_PROPERTY(double moonArcValue READ moonArcValue NOTIFY moonArcChanged)
    Q_PROPERTY(QColor moonArcFill READ moonArcFill NOTIFY moonArcChanged)
    Q_PROPERTY(QColor moonArcBackground READ moonArcBackground NOTIFY moonArcChanged)

public:
    explicit SunMoonWidgetBase(QQuickItem *parent = nullptr);

    QVariant sunMoonPoint() const { return m_sunMoonPoint; }
    void setSunMoonPoint(const QVariant &value);
    bool isSunMoonPointValid() const { return m_isValid; }
    void setIsSunMoonPointValid(bool value);
    QString sunMoonStatusMessage() const { return m_statusMessage; }
    void setSunMoonStatusMessage(const QString &value);
    QVariant timeUnit() const { return m_timeUnit; }
    void setTimeUnit(const QVariant &value);
    QColor sunFillColor() const { return m_sunFill; }
    void setSunFillColor(const QColor &value);
    QColor sunBackgroundColor() const { return m_sunBackground; }
    void setSunBackgroundColor(const QColor &value);
    QColor moonFillColor() const { return m_moonFill; }
    void setMoonFillColor(const QColor &value);
    QColor moonBackgroundColor() const { return m_moonBackground; }
    void setMoonBackgroundColor(const QColor &value);
    SunMoonWidgetViewModel *viewModel() const { return m_viewModel.get(); }

    const SunMoonArc &SunArc() const { return m_sunArc; }
    const SunMoonArc &MoonArc() const { return m_moonArc; }
    bool sunArcDrawn() const { return m_sunArc.Drawn; }
    double sunArcStart() const { return m_sunArc.StartAngle; }
    double sunArcValue() const { return m_sunArc.Value; }
    QColor sunArcFill() const { return m_sunArc.Fill; }
    QColor sunArcBackground() const { return m_sunArc.Background; }
    bool moonArcDrawn() const { return m_moonArc.Drawn; }
    double moonArcStart() const { return m_moonArc.StartAngle; }
    double moonArcValue() const { return m_moonArc.Value; }
    QColor moonArcFill() const { return m_moonArc.Fill; }
    QColor moonArcBackground() const { return m_moonArc.Background; }

    // The view model from the record, then both arcs; nothing without a record.
    void Update();

    // The arc of a range in the given colours; an arc that cannot be drawn yet (no range, or a
    // colour still all zero) is none, and the gauge keeps what it showed.
    static std::optional<SunMoonArc> ArcOf(const OptionalDoubleRange &range, const QColor &fill,
                                           const QColor &background);

signals:
    void sunMoonPointChanged();
    void isSunMoonPointValidChanged();
    void sunMoonStatusMessageChanged();
    void timeUnitChanged();
    void sunColorsChanged();
    void moonColorsChanged();
    void sunArcChanged();
    void moonArcChanged();

protected:
    void componentComplete() override;

private:
    void UpdateSunChart();
    void UpdateMoonChart();

    std::shared_ptr<SunMoonWidgetViewModel> m_viewModel;
    QVariant m_sunMoonPoint;
    bool m_isValid = false;
    QString m_statusMessage = QStringLiteral("");
    QVariant m_timeUnit;
    QColor m_sunFill = QColor::fromRgba(0);
    QColor m_sunBackground = QColor::fromRgba(0);
    QColor m_moonFill = QColor::fromRgba(0);
    QColor m_moonBackground = QColor::fromRgba(0);
    SunMoonArc m_sunArc;
    SunMoonArc m_moonArc;
};

} // namespace Corvanel::Weather::Widgets
