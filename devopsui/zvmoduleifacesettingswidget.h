#pragma once

#include <QWidget>

#include "modlink/zvmoduleifacesettings.h"

class QCheckBox;
class QGroupBox;
class HLIPv4AddrEdit;
class HLValidityIndicationLineEdit;

// The form of a module's network settings: network name, automatic
// addressing, and the manual address, mask and gateway (enabled only while
// automatic addressing is off). Nothing typed is shortened: a name longer
// than the module keeps, or an address that is none, stays red and is the
// form's problem.
class ZvModuleIfaceSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZvModuleIfaceSettingsWidget(QWidget *parent = nullptr);

    void setSettings(const ZvModuleIfaceSettings &settings);
    // The form's values over `base` (which keeps what the form does not show).
    ZvModuleIfaceSettings settings(const ZvModuleIfaceSettings &base = {}) const;
    // An empty text when the form can be written, else what is wrong.
    QString problem() const;

Q_SIGNALS:
    void changed();

public Q_SLOTS:
    void updateUiState();

private:
    HLValidityIndicationLineEdit *m_name;
    QCheckBox *m_autoIp;
    QGroupBox *m_manual;
    HLIPv4AddrEdit *m_address;
    HLIPv4AddrEdit *m_mask;
    HLIPv4AddrEdit *m_gateway;
};
