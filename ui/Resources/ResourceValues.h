// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>

namespace Corvanel::Ui {

// Entries whose behaviour lives elsewhere (converters, control themes, templates): the
// dictionary keeps what they are, so lookups and identity can be checked before the
// controls that use them exist.
struct ResourceDescriptor
{
    enum class Kind { Converter, ControlTheme, ControlTemplate, DataTemplate };
    Kind Type = Kind::Converter;
    QString Name;       // converter class or the theme's key
    QString TargetType; // control type of a control theme or control template
    QString BasedOn;    // key of the base theme, empty when none
};

// A font family made of the built-in files that matched its source text.
struct FontFamilyResource
{
    QString FamilyName;
    QStringList Files;
    QList<int> FontIds; // from the application font database; -1 for a file it refused
};

using BitmapPtr = std::shared_ptr<const QImage>;
using ResourceDescriptorPtr = std::shared_ptr<const ResourceDescriptor>;
using FontFamilyPtr = std::shared_ptr<const FontFamilyResource>;

} // namespace Corvanel::Ui

Q_DECLARE_METATYPE(Corvanel::Ui::BitmapPtr)
Q_DECLARE_METATYPE(Corvanel::Ui::ResourceDescriptorPtr)
Q_DECLARE_METATYPE(Corvanel::Ui::FontFamilyPtr)
