#pragma once

#include "editors/hlbaseconfigwidget.h"

// The editor of the events and their logic schemes of the configuration, restricted to
// the module chosen in the main window's module filter. Its tables come
// with their editor; until then the tab is empty.
class ZvEventsConfigWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvEventsConfigWidget(QWidget *parent = nullptr);
};
