// SPDX-License-Identifier: MIT
#include "app/Views/WindowIcon.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

namespace Corvanel::Weather::Views {

namespace {

// Turns the bytes of an .ico file into a QIcon by walking the icon's directory by hand.
// FromIcoFile reads the whole file and passes it to ReadIco, which checks the header, follows each
// directory entry to its image data and decodes what starts as a PNG. Each decoded image then
// becomes one pixmap of the icon. An entry that cannot be used is skipped alone, while a directory
// cut short ends the walk and keeps the images found so far.
constexpr qsizetype HeaderSize = 6;
constexpr qsizetype EntrySize = 16;
// The array also holds a terminating zero, so comparisons take sizeof minus 1, which is 8 bytes.
constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";

// Goes from the last byte down, so the bytes 0x34 0x12 give 0x12 and then 0x1234. The caller must
// have checked that the range lies inside the data.
quint32 LittleEndian(const QByteArray &data, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(data[at + i]);
    return value;
}

} // namespace

QList<QImage> WindowIcon::ReadIco(const QByteArray &data)
{
    QList<QImage> images;
    // Reserved 0, type 1 (icon), then the number of images.
    if (data.size() < HeaderSize || LittleEndian(data, 0, 2) != 0 || LittleEndian(data, 2, 2) != 1)
        return images;
    const qsizetype count = LittleEndian(data, 4, 2);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = HeaderSize + i * EntrySize;
        if (entry + EntrySize > data.size())
            break;
        // Both fields are 32 bits wide; held as 64-bit values, their sum cannot wrap around and
        // slip past the size check.
        const qint64 size = LittleEndian(data, entry + 8, 4);
        const qint64 offset = LittleEndian(data, entry + 12, 4);
        if (offset + size > data.size())
            continue;
        // This refers to the bytes inside data without copying them, so it must not outlive data.
        const QByteArray image = QByteArray::fromRawData(data.constData() + offset, static_cast<qsizetype>(size));
        if (!image.startsWith(QByteArrayView(PngSignature, sizeof PngSignature - 1)))
            continue;
        QBuffer buffer;
        buffer.setData(image);
        QImageReader reader(&buffer, "png");
        reader.setAutoDetectImageFormat(false);
        if (QImage decoded = reader.read(); !decoded.isNull())
            images.append(std::move(decoded));
    }
    return images;
}

QIcon WindowIcon::FromIcoFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QIcon icon;
    // QPixmap needs a running QGuiApplication, which the QImage work in ReadIco does not.
    for (const QImage &image : ReadIco(file.readAll()))
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

} // namespace Corvanel::Weather::Views
