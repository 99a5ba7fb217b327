#pragma once
// A layout item holding a widget with its alignment.

#include <QtWidgets/QLayoutItem>

namespace OxelGUIToolkit
{
class CWidgetItem : public QWidgetItem
{
public:
    CWidgetItem(QWidget* widget, Qt::Alignment alignment);
};
} // namespace OxelGUIToolkit
