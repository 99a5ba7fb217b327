#pragma once
// A date-time edit with a calendar pop-up, showing seconds; it starts at today 00:00:00.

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
