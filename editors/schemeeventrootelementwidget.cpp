#include "editors/schemeeventrootelementwidget.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "xwmeas/zveventconfig.h"

SchemeEventRootElementWidget::SchemeEventRootElementWidget(XwMeas::ZvEventConfig *event, QWidget *parent)
    : HLBaseWidget(parent)
    , m_event(event)
    , m_title(new QLabel)
    , m_nameLabel(new QLabel)
    , m_name(new QLineEdit)
    , m_enabled(new QCheckBox)
{
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(2);
    m_title->setObjectName(QStringLiteral("title"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_name->setObjectName(QStringLiteral("nameEdit"));
    m_name->setMinimumWidth(160);
    m_nameLabel->setBuddy(m_name);
    m_enabled->setObjectName(QStringLiteral("enableBox"));

    auto *form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(m_nameLabel, m_name);
    form->addRow(QString(), m_enabled);
    auto *inner = new QVBoxLayout(frame);
    inner->addWidget(m_title);
    inner->addLayout(form);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Embedded in the scheme's scene the box is a window of its own: its
    // size is the scene's business, not the window system's.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->addWidget(frame);
    setTabOrder(m_name, m_enabled);

    // textEdited and clicked come from the person only.
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!m_showing)
            Q_EMIT nameEdited(text);
    });
    connect(m_enabled, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            Q_EMIT enabledToggled(on);
    });
    retranslateUi();
    uiUpdate();
}

void SchemeEventRootElementWidget::setName(const QString &name)
{
    // Only a real difference is shown: rewriting the text would move the
    // cursor of someone typing in the middle and clear the edit's own undo.
    if (m_name->text() == name)
        return;
    m_showing = true;
    m_name->setText(name);
    m_showing = false;
}

void SchemeEventRootElementWidget::setEnabled(bool enabled)
{
    if (m_enabled->isChecked() == enabled)
        return;
    m_showing = true;
    m_enabled->setChecked(enabled);
    m_showing = false;
}

void SchemeEventRootElementWidget::uiUpdate()
{
    if (!m_event)
        return;
    m_title->setText(m_event->shortName());
    setName(m_event->customName());
    setEnabled(m_event->isEnabled());
}

void SchemeEventRootElementWidget::retranslateUi()
{
    m_nameLabel->setText(tr("Name"));
    m_enabled->setText(tr("Enabled"));
    if (m_event)
        m_title->setText(m_event->shortName());
}
