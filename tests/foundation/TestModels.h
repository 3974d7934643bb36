// SPDX-License-Identifier: MIT
#pragma once

#include "foundation/Models/ModelBase.h"
#include "foundation/Models/ObservableCollection.h"

#include <QDateTime>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>

namespace FoundationTests {

namespace MVVM = Corvanel::Extensions::MVVM::V2;

// The small element type of the collection tests; its two properties give them a text and a number
// to change.
class ChildModel : public MVVM::ModelBase
{
    Q_OBJECT
public:
    TAVELO_PROPERTY(QString, Title)
    TAVELO_PROPERTY(int, Rank, 0)
};

using ChildList = MVVM::ObservableCollection<std::shared_ptr<ChildModel>>;
using TextList = MVVM::ObservableCollection<QString>;

// One property for each kind of value whose equality, conversion or announcement the tests
// examine. Count starts at 3 so that its initial value can be told from a default zero.
class SampleModel : public MVVM::ModelBase
{
    Q_OBJECT
public:
    TAVELO_PROPERTY(QString, Name)
    TAVELO_PROPERTY(int, Count, 3)
    TAVELO_PROPERTY(double, Ratio, 0.0)
    TAVELO_PROPERTY_AS(std::optional<double>, QVariant, Temperature)
    TAVELO_PROPERTY(QDateTime, When)
    TAVELO_PROPERTY(QPointF, Offset)
    TAVELO_PROPERTY_AS(std::shared_ptr<ChildModel>, FoundationTests::ChildModel*, Child)
    TAVELO_PROPERTY_AS(std::shared_ptr<ChildList>, Corvanel::Extensions::MVVM::V2::ObservableCollectionBase*, Children)
    TAVELO_PROPERTY_AS(std::shared_ptr<TextList>, Corvanel::Extensions::MVVM::V2::ObservableCollectionBase*, Texts)
    TAVELO_LIST_PROPERTY(FoundationTests::ChildModel, Records)

    // A computed getter: subscribers see the getter's value, not the setter's argument.
    TAVELO_PROPERTY_CUSTOM(int, Doubled, 0)
    int Doubled() const { return m_Doubled * 2; }
    // Comparison and storage use the raw value, while subscribers read the getter: assigning 3
    // stores 3 and delivers 6.
    void SetDoubled(int value) { NotifyOfChange(DoubledProperty, value, m_Doubled); }

    TAVELO_READONLY_PROPERTY(QString, Summary)
    QString Summary() const { return Name() + QStringLiteral("!"); }

    // A setter whose name is not a property: stores, announces nothing.
    void SetHidden(int value) { NotifyOfChange(QStringLiteral("Hidden"), value, _hidden); }
    int Hidden() const { return _hidden; }

    // Exposes the follow-up argument of NotifyOfChange to the tests. It runs last, after the
    // subscribers, and only if the value has changed.
    void SetNameThen(const QString& value, const std::function<void()>& then)
    {
        NotifyOfChange(NameProperty, value, m_Name, then);
    }

private:
    int _hidden = 0;
};

using SampleList = MVVM::ObservableCollection<std::shared_ptr<SampleModel>>;

// Adds a second level, a collection of models that own collections themselves, to show changes
// climbing more than one step.
class NestModel : public MVVM::ModelBase
{
    Q_OBJECT
public:
    TAVELO_PROPERTY_AS(std::shared_ptr<FoundationTests::SampleList>, Corvanel::Extensions::MVVM::V2::ObservableCollectionBase*, Samples)
};

} // namespace FoundationTests
