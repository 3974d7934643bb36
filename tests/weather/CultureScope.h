// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

// Sets the process's current culture for one test and restores the previous one.
class CultureScope
{
public:
    explicit CultureScope(const QString &name)
        : _previous(QLocale())
    {
        QLocale::setDefault(QLocale(QString(name).replace(u'-', u'_')));
    }
    ~CultureScope() { QLocale::setDefault(_previous); }

    CultureScope(const CultureScope &) = delete;
    CultureScope &operator=(const CultureScope &) = delete;

private:
    QLocale _previous;
};
