#include "ui/EventManagement/ChanCtrlEventConfig.h"

namespace ACC
{
CChanCtrlEventConfig::CChanCtrlEventConfig(Ui::CEventManagement& form, QWidget* frame)
    : CEventConfigPlaceholder(form, frame)
{
}

CChanCtrlEventConfig::~CChanCtrlEventConfig() = default;
} // namespace ACC
