// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace Corvanel::Weather::Views {

// The window icon from an .ico file, read without Qt's image plugins. Handed the file name, Qt
// loads its ico plugin, and the PNG images inside make it load every other image plugin to ask
// whether it reads "png" before it takes its own decoder. Here the icon's directory is read
// directly and each image stored as PNG (as the built-in icon's are) goes to Qt's own PNG decoder;
// images in the older bitmap form are skipped.
class WindowIcon
{
public:
    // The images of the icon in directory order; none for data that is not an icon.
    static QList<QImage> ReadIco(const QByteArray &data);
    // A null icon when the file cannot be read or holds no image.
    static QIcon FromIcoFile(const QString &path);
};

} // namespace Corvanel::Weather::Views
