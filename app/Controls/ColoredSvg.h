// SPDX-License-Identifier: MIT
#pragma once

#include "app/Controls/ColoredSvgStyleSheet.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QSvgRenderer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Corvanel::Weather::Controls {

// An SVG icon, optionally recoloured: with `fill` every shape's outline takes the colour, with
// `fillEntireSvg` its fill too (alpha ignored). `path` is a built-in resource path such as
// "/Resources/arrow-up.svg" (or a qrc: or file: address, or a path relative to the layout). The drawing is scaled by `stretch`;
// its implicit size follows the Element width or height a layout gives it, keeping the
// drawing's proportions. Pointer input passes through to what lies below.
class ColoredSvg : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QVariant fill READ fill WRITE setFill NOTIFY fillChanged)
    Q_PROPERTY(bool fillEntireSvg READ fillEntireSvg WRITE setFillEntireSvg NOTIFY fillEntireSvgChanged)
    Q_PROPERTY(int stretch READ stretch WRITE setStretch NOTIFY stretchChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    enum StretchValue { None = 0, Fill = 1, Uniform = 2, UniformToFill = 3 };
    Q_ENUM(StretchValue)

    explicit ColoredSvg(QQuickItem *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    // A colour, or null for the drawing's own colours.
    QVariant fill() const;
    void setFill(const QVariant &fill);
    bool fillEntireSvg() const { return m_fillEntireSvg; }
    void setFillEntireSvg(bool value);
    int stretch() const { return m_stretch; }
    void setStretch(int stretch);
    bool loaded() const { return m_renderer && m_renderer->isValid(); }

    // The file a path names: "/Resources/x.svg" → ":/Resources/x.svg".
    static QString FileOf(const QString &path);

    void paint(QPainter *painter) override;

signals:
    void pathChanged();
    void fillChanged();
    void fillEntireSvgChanged();
    void stretchChanged();
    void loadedChanged();

protected:
    void componentComplete() override;

private:
    void ApplyCss();
    void Reload();
    void UpdateImplicitSize();

    QString m_path;
    QByteArray m_document;
    std::optional<QColor> m_fill;
    bool m_fillEntireSvg = false;
    int m_stretch = Uniform;
    ColoredSvgStyleSheet m_sheet;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QPointer<QObject> m_element;
};

} // namespace Corvanel::Weather::Controls
