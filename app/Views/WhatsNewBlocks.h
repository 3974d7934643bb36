// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace Corvanel::Weather::Views {

// The pieces of the what's-new document as values its layout reads by name. Margins and
// paddings are [left, top, right, bottom].

// A contents button: its text and the anchor (block name) it jumps to.
struct WhatsNewContentsEntry
{
    Q_GADGET
    Q_PROPERTY(QString text MEMBER Text FINAL)
    Q_PROPERTY(QString anchor MEMBER Anchor FINAL)

public:
    QString Text;
    QString Anchor;
    friend bool operator==(const WhatsNewContentsEntry &, const WhatsNewContentsEntry &) = default;
};

// A bold title over its wrapped description.
struct WhatsNewItem
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER Title FINAL)
    Q_PROPERTY(QString description MEMBER Description FINAL)
    Q_PROPERTY(QList<double> titleMargin MEMBER TitleMargin FINAL)
    Q_PROPERTY(QList<double> descriptionMargin MEMBER DescriptionMargin FINAL)
    Q_PROPERTY(double spacing MEMBER Spacing FINAL)

public:
    QString Title;
    QString Description;
    QList<double> TitleMargin;
    QList<double> DescriptionMargin;
    double Spacing = 0;
    friend bool operator==(const WhatsNewItem &, const WhatsNewItem &) = default;
};

// The rule under a table's header row.
struct WhatsNewRule
{
    Q_GADGET
    Q_PROPERTY(int row MEMBER Row FINAL)
    Q_PROPERTY(int column MEMBER Column FINAL)
    Q_PROPERTY(int columnSpan MEMBER ColumnSpan FINAL)
    Q_PROPERTY(QList<double> margin MEMBER Margin FINAL)

public:
    int Row = 0;
    int Column = 0;
    int ColumnSpan = 1;
    QList<double> Margin;
    friend bool operator==(const WhatsNewRule &, const WhatsNewRule &) = default;
};

// One cell of a table.
struct WhatsNewCell
{
    Q_GADGET
    Q_PROPERTY(QString text MEMBER Text FINAL)
    Q_PROPERTY(int row MEMBER Row FINAL)
    Q_PROPERTY(int column MEMBER Column FINAL)
    Q_PROPERTY(bool bold MEMBER Bold FINAL)
    Q_PROPERTY(QList<double> margin MEMBER Margin FINAL)

public:
    QString Text;
    int Row = 0;
    int Column = 0;
    bool Bold = false;
    QList<double> Margin;
    friend bool operator==(const WhatsNewCell &, const WhatsNewCell &) = default;
};

// One block of the document, top to bottom. `kind` is "contents", "heading", "subheading",
// "paragraph", "list", "items", "rule", "table" or "card"; each kind fills what it needs:
// - heading, subheading, paragraph: `text`; a heading or sub-heading may carry its anchor `name`;
// - list: `lines`, `spacing`; items: `items`, `spacing`;
// - table: `padding`, `columns` and `rows` (the grid's definitions), `rules`, `cells`;
// - card: `name`, `padding`, `title`, `address`, `description`, `lines`;
// - contents: `entries`.
struct WhatsNewBlock
{
    Q_GADGET
    Q_PROPERTY(QString kind MEMBER Kind FINAL)
    Q_PROPERTY(QList<double> margin MEMBER Margin FINAL)
    Q_PROPERTY(QString name MEMBER Name FINAL)
    Q_PROPERTY(QString text MEMBER Text FINAL)
    Q_PROPERTY(QStringList lines MEMBER Lines FINAL)
    Q_PROPERTY(double spacing MEMBER Spacing FINAL)
    Q_PROPERTY(QList<Corvanel::Weather::Views::WhatsNewItem> items MEMBER Items FINAL)
    Q_PROPERTY(QList<double> padding MEMBER Padding FINAL)
    Q_PROPERTY(QString columns MEMBER Columns FINAL)
    Q_PROPERTY(QString rows MEMBER Rows FINAL)
    Q_PROPERTY(QList<Corvanel::Weather::Views::WhatsNewRule> rules MEMBER Rules FINAL)
    Q_PROPERTY(QList<Corvanel::Weather::Views::WhatsNewCell> cells MEMBER Cells FINAL)
    Q_PROPERTY(QString title MEMBER Title FINAL)
    Q_PROPERTY(QString address MEMBER Address FINAL)
    Q_PROPERTY(QString description MEMBER Description FINAL)
    Q_PROPERTY(QList<Corvanel::Weather::Views::WhatsNewContentsEntry> entries MEMBER Entries FINAL)

public:
    QString Kind;
    QList<double> Margin;
    QString Name;
    QString Text;
    QStringList Lines;
    double Spacing = 0;
    QList<WhatsNewItem> Items;
    QList<double> Padding;
    QString Columns;
    QString Rows;
    QList<WhatsNewRule> Rules;
    QList<WhatsNewCell> Cells;
    QString Title;
    QString Address;
    QString Description;
    QList<WhatsNewContentsEntry> Entries;
    friend bool operator==(const WhatsNewBlock &, const WhatsNewBlock &) = default;
};

using WhatsNewBlocks = QList<WhatsNewBlock>;

} // namespace Corvanel::Weather::Views
