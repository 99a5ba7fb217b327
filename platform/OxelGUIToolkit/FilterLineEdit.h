#pragma once
// A line edit for filter texts; it reports each change of its text. No clear button: its fade animation outlives a
// field destroyed while it runs.

#include <OxelGUIToolkit/LineEdit.h>

namespace OxelGUIToolkit
{
class CFilterLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CFilterLineEdit(QWidget* parent = nullptr);

signals:
    // Every change of the text, typed or set.
    void SignalFilterChanged(const QString& text);
};
} // namespace OxelGUIToolkit
