#include "ui/EventManagement/CameraEvent.h"

namespace Tessel
{
CCameraEvent::CCameraEvent(Ui::CEventManagement& form, QWidget* frame) : CEventConfigPlaceholder(form, frame) {}

CCameraEvent::~CCameraEvent() = default;

void CCameraEvent::SetTvWallConfigItem() {}
} // namespace Tessel
