#include "playwindow/controller/LiveView/LiveViewEvent.h"

namespace OxelPlayWindow
{
namespace
{
// Queued signals carry the event under its full name; the live-view controller adds the short one.
void Register()
{
    static const int id = qRegisterMetaType<CLiveViewEvent>("OxelPlayWindow::CLiveViewEvent");
    (void)id;
}
} // namespace

CLiveViewEvent::CLiveViewEvent() : QEvent(kType)
{
    Register();
}

CLiveViewEvent::CLiveViewEvent(const Pendra::CPreviewObserver::Param& param)
    : QEvent(kType), m_iState(param.state), m_uiCameraID(param.cameraID), m_strText(param.text),
      m_iErrorModule(param.errorModule), m_iErrorCode(param.errorCode)
{
    Register();
}

CLiveViewEvent::CLiveViewEvent(int state, unsigned int cameraID, const std::string& text, int errorModule,
                               int errorCode)
    : QEvent(kType), m_iState(state), m_uiCameraID(cameraID), m_strText(text), m_iErrorModule(errorModule),
      m_iErrorCode(errorCode)
{
    Register();
}

CLiveViewEvent::CLiveViewEvent(const CLiveViewEvent& other)
    : QEvent(other), m_iState(other.m_iState), m_uiCameraID(other.m_uiCameraID), m_strText(other.m_strText),
      m_iErrorModule(other.m_iErrorModule), m_iErrorCode(other.m_iErrorCode)
{
    Register();
}

CLiveViewEvent& CLiveViewEvent::operator=(const CLiveViewEvent& other)
{
    if (this != &other)
    {
        QEvent::operator=(other);
        m_iState = other.m_iState;
        m_uiCameraID = other.m_uiCameraID;
        m_strText = other.m_strText;
        m_iErrorModule = other.m_iErrorModule;
        m_iErrorCode = other.m_iErrorCode;
    }
    return *this;
}

CLiveViewEvent::~CLiveViewEvent() = default;
} // namespace OxelPlayWindow
