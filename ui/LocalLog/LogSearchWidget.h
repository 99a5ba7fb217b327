#pragma once
// The log search page in an 800x600 dialog of its own, for plug-ins.

#include <OxelGUIToolkit/BaseDialog.h>

namespace Tessel
{
class CLogSearchWidget : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CLogSearchWidget(QWidget* parent = nullptr);
};
} // namespace Tessel
