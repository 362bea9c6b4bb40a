#pragma once

#include "editors/hlbasewidget.h"

class QLabel;

namespace XwMeas {
class ZvLogicElementType;
}

// The box of a logic gate in the scheme: its operation ("AND", "OR",
// "NOT") in large bold letters.
class LogicOpWidgetItem : public HLBaseWidget
{
    Q_OBJECT
public:
    explicit LogicOpWidgetItem(const XwMeas::ZvLogicElementType *type, QWidget *parent = nullptr);

    QLabel *opLabel() const { return m_label; }

protected:
    void retranslateUi() override;

private:
    const XwMeas::ZvLogicElementType *m_type;
    QLabel *m_label;
};
