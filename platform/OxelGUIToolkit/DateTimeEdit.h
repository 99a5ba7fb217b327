#pragma once
// A date-time edit with a calendar pop-up, showing seconds.

#include <QtWidgets/QDateTimeEdit>

namespace OxelGUIToolkit
{
class CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit CDateTimeEdit(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
