// SPDX-License-Identifier: MIT
#include "ui/Resources/FontFamilies.h"

#include "ui/Resources/ResourceValues.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QResource>

namespace Corvanel::Ui {

// Turns a family source text into a file rule and registers the fonts that fit it. FillFonts only
// parses the texts and stores recipes; the first lookup of a family filters the font files,
// registers the hits and keeps the resulting FontFamilyResource. The list of candidate files comes
// from the caller, for instance from FindBuiltInFontFiles.
FontFamilySource FontFamilySource::Parse(const QString &sourceText)
{
    FontFamilySource source;
    // "Resources\Fonts\InriaSans.ttf#Inria Sans" gives Folder "Resources/Fonts", Stem "InriaSans",
    // Extension ".ttf" and FamilyName "Inria Sans". A part that is absent stays empty.
    const qsizetype hash = sourceText.indexOf(u'#');
    QString location = hash < 0 ? sourceText : sourceText.left(hash);
    source.FamilyName = hash < 0 ? QString() : sourceText.mid(hash + 1);
    location.replace(u'\\', u'/');
    const qsizetype slash = location.lastIndexOf(u'/');
    source.Folder = slash < 0 ? QString() : location.left(slash);
    const QString file = location.mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    source.Stem = dot < 0 ? file : file.left(dot);
    source.Extension = dot < 0 ? QString() : file.mid(dot);
    return source;
}

bool FontFamilySource::Matches(const QString &fileName) const
{
    // The length test stops stem and extension from sharing characters: with stem "A.ttf" and
    // extension ".ttf", the name "A.ttf" passes both other tests but has 5 characters where 9 are
    // needed.
    return fileName.size() >= Stem.size() + Extension.size()
        && fileName.startsWith(Stem, Qt::CaseSensitive)
        && fileName.endsWith(Extension, Qt::CaseInsensitive);
}

// Folder plays no part here: a file in any folder is taken if its name fits, so
// "InriaSans-Bold.ttf" joins the InriaSans family.
QStringList FontFamilySource::SelectFiles(const QStringList &resourcePaths) const
{
    QStringList selected;
    for (const QString &path : resourcePaths)
        if (Matches(QFileInfo(path).fileName()))
            selected.append(path);
    return selected;
}

namespace {

// A built-in font stored uncompressed is handed over as the bytes it already is in the program's
// read-only data. Given only a resource's name, Qt reads a copy into the heap to register it, and
// FreeType another for each face it opens; a file on disk is opened by name, without copies.
int RegisterFont(const QString &file)
{
    if (file.startsWith(u':')) {
        const QResource resource(file);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data() != nullptr)
            return QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()));
    }
    return QFontDatabase::addApplicationFont(file);
}

void AddFamily(ResourceDictionary &fonts, const char *key, const char *sourceText, const QStringList &fontFiles)
{
    const FontFamilySource source = FontFamilySource::Parse(QString::fromUtf8(sourceText));
    // The recipe runs after this call has returned, so it holds its own copies of the source and
    // the file list.
    fonts.AddDeferred(QString::fromLatin1(key), [source, fontFiles] {
        auto family = std::make_shared<FontFamilyResource>();
        family->FamilyName = source.FamilyName;
        family->Files = source.SelectFiles(fontFiles);
        // One id is appended per file, refused ones included, so FontIds and Files stay parallel
        // by index.
        for (const QString &file : family->Files)
            family->FontIds.append(RegisterFont(file));
        return QVariant::fromValue(FontFamilyPtr(std::move(family)));
    });
}

} // namespace

void FillFonts(ResourceDictionary &fonts, const QStringList &fontFiles)
{
    fonts.Reserve(2);
    AddFamily(fonts, "Inria", "Resources\\Fonts\\InriaSans.ttf#Inria Sans", fontFiles);
    AddFamily(fonts, "OpenSans", "Resources\\Fonts\\OpenSans.ttf#Open Sans", fontFiles);
}

QStringList FindBuiltInFontFiles(const QString &root)
{
    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.woff"),
                           QStringLiteral("*.woff2"), QStringLiteral("*.TTF")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // Directory iteration promises no order; sorting fixes the order in which files are later
    // selected and registered.
    files.sort();
    return files;
}

} // namespace Corvanel::Ui
