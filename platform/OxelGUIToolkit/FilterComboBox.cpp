/*
 * Sets up an editable combo box with its own completer, which does the filtering on the same model
 * as the box.
 */
#include <OxelGUIToolkit/FilterComboBox.h>

#include <QtWidgets/QCompleter>
#include <QtWidgets/QLineEdit>

namespace OxelGUIToolkit
{
CFilterComboBox::CFilterComboBox(QWidget* parent) : QComboBox(parent)
{
    // Has to come first: without it there is no line edit, and setCompleter has no effect.
    setEditable(true);
    // Otherwise Enter would add the typed text as a new entry.
    setInsertPolicy(QComboBox::NoInsert);
    auto* completer = new QCompleter(this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    setCompleter(completer);
    // A typed text that names no entry falls back to the current one.
    connect(lineEdit(), &QLineEdit::editingFinished, this,
            [this]
            {
                if (findText(lineEdit()->text()) < 0)
                {
                    lineEdit()->setText(currentText());
                }
            });
}

void CFilterComboBox::setModel(QAbstractItemModel* model)
{
    QComboBox::setModel(model);
    // The completer holds its own model pointer and would go on suggesting entries of the old
    // model.
    completer()->setModel(model);
}
} // namespace OxelGUIToolkit
