#include "playwindow/controller/LiveView/LiveViewEvent.h"

namespace OxelPlayWindow
{
void CLiveViewEvent::RegisterMetaType()
{
    RegisterEventTypeNames<CLiveViewEvent>("OxelPlayWindow::CLiveViewEvent", "CLiveViewEvent");
}

namespace
{
// Also at load: a signal naming the record can be connected queued before the first record exists.
const bool kRegisteredAtLoad = (CLiveViewEvent::RegisterMetaType(), true);
} // namespace

CLiveViewEvent::CLiveViewEvent() : QEvent(kType) {}

CLiveViewEvent::CLiveViewEvent(const Pendra::CPreviewObserver::Param& param)
    : QEvent(kType), m_iState(param.state), m_uiCameraID(param.cameraID), m_strText(param.text),
      m_iErrorModule(param.errorModule), m_iErrorCode(param.errorCode)
{
}

CLiveViewEvent::CLiveViewEvent(Pendra::CPreviewObserver::State state, unsigned int cameraID, const std::string& path,
                               int errorModule, int errorCode)
    : QEvent(kType), m_iState(state), m_uiCameraID(cameraID), m_strText(path), m_iErrorModule(errorModule),
      m_iErrorCode(errorCode)
{
}
} // namespace OxelPlayWindow
