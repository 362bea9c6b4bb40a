#include "editors/logicopwidgetitem.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "xwmeas/zvlogicelementtype.h"

LogicOpWidgetItem::LogicOpWidgetItem(const XwMeas::ZvLogicElementType *type, QWidget *parent)
    : HLBaseWidget(parent)
    , m_type(type)
    , m_label(new QLabel)
{
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(2);
    m_label->setObjectName(QStringLiteral("opLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    QFont font = m_label->font();
    font.setBold(true);
    font.setPointSize(14);
    m_label->setFont(font);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(2, 2, 2, 2);
    inner->addWidget(m_label);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Embedded in the scheme's scene the box is a window of its own: its
    // size is the scene's business, not the window system's.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->addWidget(frame);
    setFixedSize(60, 80);
    retranslateUi();
}

void LogicOpWidgetItem::retranslateUi()
{
    m_label->setText(m_type->displayName());
}
