// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Resources/ResourceDictionary.h"

#include <QString>
#include <QStringList>

namespace Corvanel::Ui {

// A family source text such as "Resources\Fonts\InriaSans.ttf#Inria Sans": the folder, the
// file stem and extension that select the family's files, and the family name in them.
struct FontFamilySource
{
    QString Folder;
    QString Stem;
    QString Extension; // with its dot
    QString FamilyName;

    static FontFamilySource Parse(const QString &sourceText);
    // The stem rule: the file name begins with the stem and ends with the extension, letter
    // case ignored in the extension only.
    bool Matches(const QString &fileName) const;
    QStringList SelectFiles(const QStringList &resourcePaths) const;
};

// Fills the fonts dictionary: Inria and OpenSans, each deferred; the first lookup registers
// the matching files among fontFiles with the application font database.
void FillFonts(ResourceDictionary &fonts, const QStringList &fontFiles);

// Every font file (ttf, otf, woff, woff2) under a resource folder, e.g. ":/".
QStringList FindBuiltInFontFiles(const QString &root = QStringLiteral(":/"));

} // namespace Corvanel::Ui
