#pragma once

#include <QPointer>

#include "editors/hlbasewidget.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace XwMeas {
class ZvEventConfig;
}

// The event at the root of the scheme: its title, its name and whether it
// is enabled. The person's edits are written to the event through
// nameEdited and enabledToggled; changes of the event are shown without
// being written back.
class SchemeEventRootElementWidget : public HLBaseWidget
{
    Q_OBJECT
public:
    explicit SchemeEventRootElementWidget(XwMeas::ZvEventConfig *event, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QLineEdit *nameEdit() const { return m_name; }
    QCheckBox *enableBox() const { return m_enabled; }

Q_SIGNALS:
    void nameEdited(const QString &name);
    void enabledToggled(bool enabled);

public Q_SLOTS:
    // Show the event's state; nothing is written back.
    void setName(const QString &name);
    // Ticks the box (this hides QWidget::setEnabled, which the box never needs).
    void setEnabled(bool enabled);
    void uiUpdate() override;

protected:
    void retranslateUi() override;

private:
    QPointer<XwMeas::ZvEventConfig> m_event;
    QLabel *m_title;
    QLabel *m_nameLabel;
    QLineEdit *m_name;
    QCheckBox *m_enabled;
    // Set while the event's state is shown, so that it is not echoed back.
    bool m_showing = false;
};
