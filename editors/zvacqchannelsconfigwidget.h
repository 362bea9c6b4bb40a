#pragma once

#include "editors/hlbaseconfigwidget.h"

// The editor of the acquisition channels of the configuration, restricted to
// the module chosen in the main window's module filter. Its tables come
// with their editor; until then the tab is empty.
class ZvAcqChannelsConfigWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvAcqChannelsConfigWidget(QWidget *parent = nullptr);
};
