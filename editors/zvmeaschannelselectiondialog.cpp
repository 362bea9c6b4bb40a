/*
 * Dialog around the measurement selection widget with OK and Cancel buttons. It is first filtered
 * to the local module, or to all modules when there is none, with the current measurement
 * preselected. OK is enabled only while a measurement is selected, and a double click accepts. The
 * dialog size is read from and written back to the UI state settings under a fixed state name.
 */
#include "editors/zvmeaschannelselectiondialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/zvmeaschannelselectionwidget.h"
#include "uikit/hluistatewidgetsettings.h"

namespace {
const char stateName[] = "ZvMeasChannelSelectionDialog";
const char sizeKey[] = "DialogSize";
} // namespace

ZvMeasChannelSelectionDialog::ZvMeasChannelSelectionDialog(QWidget *parent, HLConfig *config,
                                                           HLConfigChannelZvMeas *current, HLConfigDevice *local)
    : HLDialog(parent)
    , m_widget(new ZvMeasChannelSelectionWidget(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_widget);
    layout->addWidget(m_buttons);

    // No module filter selection is passed; the filter is set directly below.
    m_widget->setConfig(config, nullptr);
    m_widget->setLocalDevice(local);
    // The local module also serves as the initial filter; null shows all modules.
    m_widget->setFilterDevice(local);
    m_widget->selectChannel(current);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_widget, &ZvMeasChannelSelectionWidget::selectionChanged, this,
            &ZvMeasChannelSelectionDialog::updateUiState);
    connect(m_widget, &ZvMeasChannelSelectionWidget::doubleClicked, this,
            &ZvMeasChannelSelectionDialog::onDoubleClicked);

    // Defaults to 900 by 600 until a size has been saved.
    resize(HLUiStateWidgetSettings(QLatin1String(stateName)).value(QLatin1String(sizeKey), QSize(900, 600)).toSize());
    m_widget->setFocus();
    retranslateUi();
    updateUiState();
}

ZvMeasChannelSelectionDialog::~ZvMeasChannelSelectionDialog()
{
    // The size is saved on destruction, so it is kept however the dialog closes.
    HLUiStateWidgetSettings(QLatin1String(stateName)).setValue(QLatin1String(sizeKey), size());
}

HLConfigChannelZvMeas *ZvMeasChannelSelectionDialog::selectedChannel() const
{
    return m_widget->selectedChannel();
}

void ZvMeasChannelSelectionDialog::updateUiState()
{
    if (QPushButton *ok = m_buttons->button(QDialogButtonBox::Ok))
        ok->setEnabled(selectedChannel());
}

void ZvMeasChannelSelectionDialog::onDoubleClicked()
{
    // A double click with nothing selectable does not close the dialog.
    if (selectedChannel())
        accept();
}

void ZvMeasChannelSelectionDialog::retranslateUi()
{
    setWindowTitle(tr("Measurement Selection"));
}

void ZvMeasChannelSelectionDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    HLDialog::changeEvent(event);
}
