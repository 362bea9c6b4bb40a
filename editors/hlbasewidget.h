#pragma once

#include <QWidget>

// Base of the editors' widgets: texts are set again when the language
// changes, and the shown state can be refreshed from the model on demand.
class HLBaseWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HLBaseWidget(QWidget *parent = nullptr);

public Q_SLOTS:
    virtual void uiUpdate() { }

protected:
    void changeEvent(QEvent *event) override;
    // Sets every translated text of the widget.
    virtual void retranslateUi() { }
};
