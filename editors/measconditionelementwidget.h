#pragma once

#include <QPointer>

#include "editors/hlbasewidget.h"
#include "xwmeas/zvmeascondtype.h"

class HLConfigChannelZvRefMeas;
class QComboBox;
class QLabel;
class QLineEdit;

namespace XwMeas {
class ZvLogicElementConfigMeasCond;
}

// The box of a measurement condition: the module and measurement it tests
// (read-only; a click, or Enter in either field, asks for another
// measurement) and the condition. A reference that names no existing
// measurement is shown in red.
class MeasConditionElementWidget : public HLBaseWidget
{
    Q_OBJECT
public:
    MeasConditionElementWidget(XwMeas::ZvLogicElementConfigMeasCond *element, HLConfigChannelZvRefMeas *ref,
                               QWidget *parent = nullptr);

    QLineEdit *deviceEdit() const { return m_device; }
    QLineEdit *measEdit() const { return m_meas; }
    QComboBox *conditionBox() const { return m_condition; }

Q_SIGNALS:
    // The person asks to choose the measurement.
    void measSelectionRequested();
    // The person chose a condition in the combo box.
    void condTypeChosen(const XwMeas::ZvMeasCondType *type);

public Q_SLOTS:
    void startMeasSelection();
    void setMeasCond(const XwMeas::ZvMeasCondType *type);
    void uiUpdate() override;
    void showMeasInfo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslateUi() override;

private:
    void fillConditions();

    QPointer<XwMeas::ZvLogicElementConfigMeasCond> m_element;
    QPointer<HLConfigChannelZvRefMeas> m_ref;
    QLabel *m_deviceLabel;
    QLabel *m_measLabel;
    QLabel *m_conditionLabel;
    QLineEdit *m_device;
    QLineEdit *m_meas;
    QComboBox *m_condition;
    // Set while the element's condition is shown, so that it is not echoed back.
    bool m_showing = false;
};
