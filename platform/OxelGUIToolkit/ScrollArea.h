#pragma once
// A frameless scroll area whose content follows its width.

#include <QtWidgets/QScrollArea>

namespace OxelGUIToolkit
{
class CScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CScrollArea(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
