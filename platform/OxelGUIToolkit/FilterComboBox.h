#pragma once
// A combo box whose entries can be narrowed by typing: the typed text filters the drop-down to the entries that
// contain it, ignoring case; choosing one makes it current.

#include <QtWidgets/QComboBox>

namespace OxelGUIToolkit
{
class CFilterComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CFilterComboBox(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model);
};
} // namespace OxelGUIToolkit
