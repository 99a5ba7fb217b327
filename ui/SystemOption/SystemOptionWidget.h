#pragma once
// The system options dialog, run modally with exec(). Its pages come with the system options; until then it
// holds nothing and saves nothing.

#include "ui/SystemOption/SystemOptionType.h"

#include <OxelGUIToolkit/BaseDialog.h>

class CSystemOptionWidget : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    // `type`: the page shown first.
    CSystemOptionWidget(QWidget* parent, SystemOptionType::Type type);
    ~CSystemOptionWidget() override;

    SystemOptionType::Type GetFirstPage() const;

private:
    SystemOptionType::Type m_firstPage;
};
