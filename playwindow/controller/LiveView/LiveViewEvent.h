#pragma once
// One preview notification carried by value from the preview library's thread to the GUI thread. The state
// is the preview library's own, copied unchanged.

#include "playwindow/controller/EventTypeRegistrar.h"

#include <Pendra/PreviewObserver.h>

#include <QtCore/QEvent>
#include <QtCore/QMetaType>

#include <string>

namespace OxelPlayWindow
{
class CLiveViewEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::User; // 1000

    CLiveViewEvent();
    explicit CLiveViewEvent(const Pendra::CPreviewObserver::Param& param);
    CLiveViewEvent(Pendra::CPreviewObserver::State state, unsigned int cameraID, const std::string& path,
                   int errorModule, int errorCode);

    // Registers both names of the record; every constructor calls it.
    static void RegisterMetaType();

    Pendra::CPreviewObserver::State GetState() const { return m_iState; }
    unsigned int GetCameraID() const { return m_uiCameraID; }
    // The finished record file in state 4.
    const std::string& GetText() const { return m_strText; }
    int GetErrorModule() const { return m_iErrorModule; }
    int GetErrorCode() const { return m_iErrorCode; }

private:
    CEventTypeRegistrar<CLiveViewEvent> m_registrar;
    Pendra::CPreviewObserver::State m_iState = 1;
    unsigned int m_uiCameraID = 0xFFFFFFFF;
    std::string m_strText; // local 8-bit encoding
    int m_iErrorModule = 0;
    int m_iErrorCode = 0;
};
} // namespace OxelPlayWindow

Q_DECLARE_METATYPE(OxelPlayWindow::CLiveViewEvent)
