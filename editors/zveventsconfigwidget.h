#pragma once

#include "editors/hlbaseconfigwidget.h"

class ZvEventConfigLogicalSchemeView;
class ZvEventsConfigHeaderWidget;

// The "Events" tab: the event chosen in the header (among the events of the
// module of the main window's module filter) and its logic scheme below.
// The header's commands work anywhere in the tab; the scheme takes the
// keyboard when the tab is entered.
class ZvEventsConfigWidget : public HLBaseConfigWidget
{
    Q_OBJECT
public:
    explicit ZvEventsConfigWidget(QWidget *parent = nullptr);

    ZvEventsConfigHeaderWidget *header() const { return m_header; }
    ZvEventConfigLogicalSchemeView *schemeView() const { return m_scheme; }

protected:
    void configHook() override;

private:
    ZvEventsConfigHeaderWidget *m_header;
    ZvEventConfigLogicalSchemeView *m_scheme;
};
