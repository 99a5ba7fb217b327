#pragma once
// A date edit (year, month, day) with a calendar pop-up.

#include <QtWidgets/QDateEdit>

namespace OxelGUIToolkit
{
class CYearMonthDayEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit CYearMonthDayEdit(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
