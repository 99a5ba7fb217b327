#pragma once
// One search notification carried by value from the playback library's thread to the GUI thread, in the
// module's own state numbering: 1 started, 2 interrupted, 3 failed, 4 succeeded, 5 to 7 the cloud-play
// notices, 0 nothing to act on.

#include "playwindow/controller/EventTypeRegistrar.h"
#include <PluginAPI/Entity/CameraStruct.h>

#include <Rekmo/SearchObserver.h>

#include <QtCore/QEvent>
#include <QtCore/QMetaType>

namespace OxelPlayWindow
{
class CSearchFileEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::User; // 1000

    CSearchFileEvent();
    explicit CSearchFileEvent(const Rekmo::CSearchObserver::Param& param);

    // Registers both names of the record; every constructor calls it.
    static void RegisterMetaType();

    static int SwitchPlaybackSearchStateType(const Rekmo::CSearchObserver::Param& param);

    int GetStateType() const { return m_iStateType; }
    tessel::CameraStruct GetCameraStruct() const { return m_stCamera; }
    int GetErrorModule() const { return m_iErrorModule; }
    int GetErrorCode() const { return m_iErrorCode; }

private:
    CEventTypeRegistrar<CSearchFileEvent> m_registrar;
    int m_iStateType = 0;
    tessel::CameraStruct m_stCamera; // the searched camera; carries the stream key: never logged whole
    int m_iErrorModule = 0;
    int m_iErrorCode = 0;
};
} // namespace OxelPlayWindow

Q_DECLARE_METATYPE(OxelPlayWindow::CSearchFileEvent)
