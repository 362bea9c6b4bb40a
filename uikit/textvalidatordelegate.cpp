/*
 * Edits table text through an HLValidityIndicationLineEdit whose validator comes from validator(),
 * a hook that subclasses override per cell. createEditor builds the frameless edit and re-checks
 * its text on every change. setEditorData records the model's text on the editor itself, and
 * setModelData compares against that record. A write reaches the model only when the text both
 * differs from what was opened and passes the edit's check.
 */
#include "uikit/textvalidatordelegate.h"

#include <QValidator>

#include "uikit/hlvalidityindicationlineedit.h"

// The property name under which setEditorData records the opening text; it lives on each editor
// because the delegate's methods are const and one delegate serves many editors at once.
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

QWidget *TextValidatorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    Q_UNUSED(option)
    auto *editor = new HLValidityIndicationLineEdit(parent);
    editor->setFrame(false);
    // The base validator() returns null, so unless a subclass overrides it the edit is given no
    // validator.
    if (QValidator *check = validator(editor, index))
        editor->setValidator(check);
    connect(editor, &QLineEdit::textChanged, this, &TextValidatorDelegate::onTextChange);
    // The text is still empty here; the later setText in setEditorData emits textChanged, which
    // re-checks through onTextChange.
    editor->checkText();
    return editor;
}

void TextValidatorDelegate::onTextChange(const QString &text)
{
    Q_UNUSED(text)
    // The edit colours itself on every change; checking again is harmless
    // and keeps the colour right for callers of this slot.
    if (auto *edit = qobject_cast<HLValidityIndicationLineEdit *>(sender()))
        edit->checkText();
}

void TextValidatorDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = static_cast<HLValidityIndicationLineEdit *>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    edit->setProperty(openedTextProperty, text);
    edit->setText(text);
}

void TextValidatorDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                         const QModelIndex &index) const
{
    auto *edit = static_cast<HLValidityIndicationLineEdit *>(editor);
    // Opened with "abc" and closed with "abc", nothing is written, so the model emits no
    // dataChanged; text failing the check is dropped silently and the model keeps its old value.
    if (edit->text() == edit->property(openedTextProperty).toString() || !edit->isTextValid(edit->text()))
        return;
    model->setData(index, edit->text(), Qt::EditRole);
}

void TextValidatorDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}
