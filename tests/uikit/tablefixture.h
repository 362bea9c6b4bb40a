/*
 * Builds a test table model over one in-memory record type. Each column class reads and writes one
 * field of a FixtureRecord through a raw pointer, and every setter bumps the record's write
 * counter so a test can see whether an edit reached the record. The FixtureColumn mixin answers
 * the enabled, read-only, shaded and background questions from the record's own flags, so a test
 * flips a flag instead of writing a subclass. FixtureModel adds the five columns in the same order
 * as FixtureColumnIndex, which lets tests address cells by NameColumn through ChoiceColumn.
 */
#pragma once

#include <QList>
#include <QString>

#include <cmath>

#include "uikit/tableparameter.h"
#include "uikit/tableparameterbool.h"
#include "uikit/tableparametercomboboxvals.h"
#include "uikit/tableparameterdouble.h"
#include "uikit/tableparameterint.h"
#include "uikit/tableparamsmodel.h"

// A small record type for the table tests: a name, a number, a level, a
// switch and a choice, plus the states that change how cells behave. Every
// accepted write is counted, so a test can tell "nothing written".
struct FixtureRecord
{
    QString name = QStringLiteral("Pump");
    int number = 7;
    // Six decimal places against levelDecimals of 3, so the stored value has more digits than
    // three decimals can show. A NaN here makes FixtureLevelParam::hasValue false.
    double level = 0.874841;
    int levelDecimals = 3;
    bool on = true;
    int choice = 2;
    // Item values are ints compared against choice, so the default choice 2 selects "Two".
    QList<ComboBoxValsEditorDelegate::Item> choices = {
        {QStringLiteral("One"), 1}, {QStringLiteral("Two"), 2}, {QStringLiteral("Three"), 3}};

    bool enabled = true;
    bool readOnly = false;
    bool shaded = false;
    bool keepsBackground = false;
    // Every setter below increments this, even when it writes the value already stored. Nothing in
    // the fixture resets it.
    int writes = 0;
};

using FixtureRecordPtr = FixtureRecord *;

// What every fixture column shares: the record's enabled, read-only and shaded states.
template<class Base>
class FixtureColumn : public Base
{
public:
    // Base must declare these four as virtual functions taking FixtureRecordPtr, or the override
    // specifiers fail to compile.
    bool isEnabled(FixtureRecordPtr record) const override { return record->enabled; }
    bool isReadOnly(FixtureRecordPtr record) const override { return record->readOnly; }
    bool isShaded(FixtureRecordPtr record) const override { return record->shaded; }
    bool keepsBackground(FixtureRecordPtr record) const override { return record->keepsBackground; }
};

class FixtureNameParam : public FixtureColumn<TableParameter<FixtureRecordPtr>>
{
public:
    QString name() const override { return QStringLiteral("Name"); }
    QString headerToolTip() const override { return QStringLiteral("What the row is called"); }
    QString toolTip(FixtureRecordPtr record) const override
    {
        // The tooltip is non-empty exactly when isValid is false, so the hint and the validity
        // background appear together.
        return record->name.isEmpty() ? QStringLiteral("A name is needed") : QString();
    }
    int width() const override { return 140; }
    bool changesRow() const override { return true; }
    bool isValid(FixtureRecordPtr record) const override { return !record->name.isEmpty(); }
    // Display and edit roles both return the stored name, and the background role defers to
    // validityBackground. Any other role yields an empty QVariant.
    QVariant displayData(FixtureRecordPtr record, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return record->name;
        if (role == Qt::BackgroundRole)
            return validityBackground(record);
        return QVariant();
    }
    // Only Qt::EditRole is accepted. Any other role returns false without touching the name or the
    // write counter.
    bool setEditData(FixtureRecordPtr record, const QVariant &value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        record->name = value.toString();
        ++record->writes;
        return true;
    }
};

class FixtureNumberParam : public FixtureColumn<TableParameterInt<FixtureRecordPtr>>
{
public:
    QString name() const override { return QStringLiteral("Number"); }
    int width() const override { return 90; }
    bool changesCell() const override { return true; }
    // 13 is allowed by the spin box but not by the record's rules.
    bool isValid(FixtureRecordPtr record) const override { return record->number != 13; }
    int value(FixtureRecordPtr record) const override { return record->number; }
    // No range check here: the 0 to 100 limits and isValid's ban on 13 are separate, so a 13 is
    // stored and counted like any other value.
    bool setValue(FixtureRecordPtr record, int value) override
    {
        record->number = value;
        ++record->writes;
        return true;
    }
    // These editor settings ignore the record, so every row gets the same step, limits, special
    // text, prefix and suffix.
    int step(FixtureRecordPtr) const override { return 5; }
    int maximum(FixtureRecordPtr) const override { return 100; }
    int minimum(FixtureRecordPtr) const override { return 0; }
    QString specialValueText(FixtureRecordPtr) const override { return QStringLiteral("Off"); }
    QString prefix(FixtureRecordPtr) const override { return QStringLiteral("#"); }
    QString suffix(FixtureRecordPtr) const override { return QStringLiteral(" pcs"); }
};

class FixtureLevelParam : public FixtureColumn<TableParameterDouble<FixtureRecordPtr>>
{
public:
    QString name() const override { return QStringLiteral("Level"); }
    double value(FixtureRecordPtr record) const override { return record->level; }
    bool setValue(FixtureRecordPtr record, double value) override
    {
        record->level = value;
        ++record->writes;
        return true;
    }
    // Precision comes from the record, so a test can change it per row. With the default 3, the
    // stored 0.874841 has more digits than the editor shows.
    int decimals(FixtureRecordPtr record) const override { return record->levelDecimals; }
    double maximum(FixtureRecordPtr) const override { return 10.0; }
    double minimum(FixtureRecordPtr) const override { return 0.0; }
    QString suffix(FixtureRecordPtr) const override { return QStringLiteral(" V"); }
    // NaN in level is the only case reported as having no value.
    bool hasValue(FixtureRecordPtr record) const override { return !std::isnan(record->level); }
    QString noValueText(FixtureRecordPtr) const override { return QStringLiteral("n/a"); }
};

class FixtureOnParam : public FixtureColumn<TableParameterBool<FixtureRecordPtr>>
{
public:
    QString name() const override { return QStringLiteral("On"); }
    bool value(FixtureRecordPtr record) const override { return record->on; }
    bool setValue(FixtureRecordPtr record, bool value) override
    {
        record->on = value;
        ++record->writes;
        return true;
    }
};

class FixtureChoiceParam : public FixtureColumn<TableParameterComboBoxVals<FixtureRecordPtr>>
{
public:
    QString name() const override { return QStringLiteral("Choice"); }
    // Returns the record's list by value, so changes to the result do not reach the record.
    QList<Item> items(FixtureRecordPtr record) const override { return record->choices; }
    // Looks the text up by value. If choice matches no item, for example 4, the text is empty
    // while currentValue still reports 4.
    QString currentText(FixtureRecordPtr record) const override
    {
        for (const Item &item : record->choices) {
            if (item.value.toInt() == record->choice)
                return item.text;
        }
        return QString();
    }
    QVariant currentValue(FixtureRecordPtr record) const override { return record->choice; }
    bool setCurrent(FixtureRecordPtr record, const QVariant &value) override
    {
        // A QVariant that does not convert gives 0 from toInt, and 0 matches none of the default
        // items.
        record->choice = value.toInt();
        ++record->writes;
        return true;
    }
};

// Indices follow the addParameter order in FixtureModel; FixtureColumnCount is the total, 5.
enum FixtureColumnIndex { NameColumn, NumberColumn, LevelColumn, OnColumn, ChoiceColumn, FixtureColumnCount };

class FixtureModel : public TableParamsModel<FixtureRecord>
{
public:
    explicit FixtureModel(QObject *parent = nullptr)
        : TableParamsModel<FixtureRecord>(parent)
    {
        // The order of these calls defines the column indices used through FixtureColumnIndex.
        addParameter(new FixtureNameParam);
        addParameter(new FixtureNumberParam);
        addParameter(new FixtureLevelParam);
        addParameter(new FixtureOnParam);
        addParameter(new FixtureChoiceParam);
    }
};
