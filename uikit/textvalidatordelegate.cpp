#include "uikit/textvalidatordelegate.h"

#include <QLineEdit>
#include <QValidator>

static const char openedTextProperty[] = "openedText";

TextValidatorDelegate::TextValidatorDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QValidator *TextValidatorDelegate::validator(QObject *editor, const QModelIndex &index) const
{
    Q_UNUSED(editor) Q_UNUSED(index)
    return nullptr;
}

static bool isAcceptable(const QLineEdit *edit, QString text)
{
    if (!edit->validator())
        return true;
    int pos = 0;
    return edit->validator()->validate(text, pos) == QValidator::Acceptable;
}

QWidget *TextValidatorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    Q_UNUSED(option)
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    if (QValidator *check = validator(editor, index))
        editor->setValidator(check);
    connect(editor, &QLineEdit::textChanged, this, &TextValidatorDelegate::onTextChange);
    return editor;
}

void TextValidatorDelegate::onTextChange(const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    edit->setStyleSheet(isAcceptable(edit, text) ? QStringLiteral("QLineEdit { color: darkGreen }")
                                                 : QStringLiteral("QLineEdit { color: darkRed }"));
}

void TextValidatorDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = static_cast<QLineEdit *>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    edit->setProperty(openedTextProperty, text);
    edit->setText(text);
}

void TextValidatorDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                         const QModelIndex &index) const
{
    auto *edit = static_cast<QLineEdit *>(editor);
    if (edit->text() == edit->property(openedTextProperty).toString() || !isAcceptable(edit, edit->text()))
        return;
    model->setData(index, edit->text(), Qt::EditRole);
}

void TextValidatorDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}
