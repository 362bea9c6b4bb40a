#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "confdiff/confdifference.h"
#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {
class Unit;
}

// Collects differences while a comparison walks two configurations side by
// side: the walk enters and leaves items (Scope), and each setting compared
// on the way becomes a difference when the two sides disagree.
class ConfDiffRecorder
{
    Q_DECLARE_TR_FUNCTIONS(ConfDiffRecorder)
public:
    // Names the item the walk is in for as long as it lives.
    class Scope
    {
    public:
        Scope(ConfDiffRecorder &recorder, const QString &name);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        ConfDiffRecorder &m_recorder;
    };

    void text(const QString &field, const QString &a, const QString &b);
    // "on" / "off".
    void flag(const QString &field, bool a, bool b);
    // Two texts for the states, as the editors name them.
    void flag(const QString &field, bool a, bool b, const QString &offText, const QString &onText);
    // Compared by identity, shown by display text.
    void choice(const QString &field, const XwMeas::EnumNamedValue<QString> *a, const XwMeas::EnumNamedValue<QString> *b);
    // Equal as the model's setters see it; shown with as many digits as it
    // takes to tell the two apart.
    void number(const QString &field, double a, double b, const QString &unit = QString());
    void number(const QString &field, double a, double b, const XwMeas::Unit *unit);
    void integer(const QString &field, int a, int b, const QString &unit = QString());
    // An item on one side only: the other side's name is empty.
    void presence(const QString &field, const QString &a, const QString &b);
    // Any pair of texts the caller has already judged to differ.
    void add(const QString &field, const QString &a, const QString &b, const QString &unit = QString());

    const QStringList &where() const { return m_where; }
    const ConfDifferences &differences() const { return m_out; }

    static QString enumText(const XwMeas::EnumNamedValue<QString> *value);
    static QString numberText(double value, int precision = 7);

private:
    QStringList m_where;
    ConfDifferences m_out;
};
