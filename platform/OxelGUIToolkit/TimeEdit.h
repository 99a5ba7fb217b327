#pragma once
// A time edit showing hours, minutes and seconds in 24-hour form.

#include <QtWidgets/QTimeEdit>

namespace OxelGUIToolkit
{
class CTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit CTimeEdit(QWidget* parent = nullptr);
};
} // namespace OxelGUIToolkit
