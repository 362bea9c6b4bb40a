#pragma once

#include "editors/hlbaseconfigwidget.h"

// The editor of the discrete inputs of the configuration, restricted to
// the module chosen in the main window's module filter. Its tables come
// with their editor; until then the tab is empty.
class ZvDinChannelsConfigWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvDinChannelsConfigWidget(QWidget *parent = nullptr);
};
