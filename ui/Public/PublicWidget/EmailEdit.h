#pragma once
// An e-mail address field: ";" separates addresses in the stored lists, so the operator cannot type one.

#include <OxelGUIToolkit/LineEdit.h>

namespace Tessel
{
class CEmailEdit : public OxelGUIToolkit::CLineEdit
{
    Q_OBJECT

public:
    explicit CEmailEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
} // namespace Tessel
