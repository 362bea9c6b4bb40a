/*
 * Edits a numeric cell in an HLNumberEdit and writes back only real changes. setEditorData records
 * the text and value the editor opened with as properties on the editor. setModelData checks, in
 * order, invalid text, unchanged text and an equal value, then stores what subclasses produce
 * through modelValue. Subclasses also supply configure.
 */
#include "uikit/numbereditdelegate.h"

#include <cmath>

#include "uikit/hlnumberedit.h"

static const char openedTextProperty[] = "openedText";
static const char openedValueProperty[] = "openedValue";

NumberEditDelegate::NumberEditDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *NumberEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    Q_UNUSED(option)
    auto *editor = new HLNumberEdit(parent);
    editor->setObjectName(QStringLiteral("numberEditor"));
    editor->setFrame(false);
    configure(editor, index);
    return editor;
}

void NumberEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = static_cast<HLNumberEdit *>(editor);
    const QVariant data = index.data(Qt::EditRole);
    const double value = data.toDouble();
    // A record without a value opens empty rather than as a made-up number.
    if (!data.isValid() || std::isnan(value))
        edit->clear();
    else
        edit->setValue(value);
    // These methods are const and serve every cell, so what the editor opened with is kept on the
    // editor itself.
    edit->setProperty(openedTextProperty, edit->text());
    // An editor opened empty has no value, so only the text comparison applies to it.
    edit->setProperty(openedValueProperty, edit->hasNumber() ? QVariant(edit->value()) : QVariant());
    edit->selectAll();
}

void NumberEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *edit = static_cast<HLNumberEdit *>(editor);
    // Invalid text is never written.
    if (!edit->isValid())
        return;
    if (edit->text() == edit->property(openedTextProperty).toString())
        return;
    // "2.50" for a shown "2.5" is no change either.
    const QVariant opened = edit->property(openedValueProperty);
    // Example: a cell opened showing "2.5" and retyped as "2.50" differs in text but not in value,
    // so nothing is written.
    if (opened.isValid() && opened.toDouble() == edit->value())
        return;
    model->setData(index, modelValue(edit->value()), Qt::EditRole);
}

void NumberEditDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}
