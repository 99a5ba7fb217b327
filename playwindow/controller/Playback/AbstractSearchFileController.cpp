/*
 * Turns the notices of library search objects into Qt signals and keeps the flag that tells
 * whether a search is running. UpdateSearchState wraps a notice in an event and emits it, and
 * OnSearchFileEvent handles it on the controller's thread. The helpers at the end take the search
 * object as an argument because the base keeps no pointer to one, so a subclass pairs RegisterTo
 * with UnregisterFrom itself.
 */
#include "playwindow/controller/Playback/AbstractSearchFileController.h"

#include "playwindow/controller/Playback/SearchFileEvent.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Rekmo/BaseSearchFile.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QMetaType>

#include <chrono>
#include <thread>

namespace OxelPlayWindow
{
namespace
{
// May be null, so callers fall back to an empty error text.
CPublicClientController* Facade()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}
} // namespace

CAbstractSearchFileController::CAbstractSearchFileController(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<CSearchFileEvent>("CSearchFileEvent");
    // Registered under the qualified name too, since the signal and slot are declared with it and
    // a queued connection looks the type up by name.
    qRegisterMetaType<CSearchFileEvent>("OxelPlayWindow::CSearchFileEvent");
    // With an automatic connection, an emission from another thread is queued, while one from the
    // controller's own thread runs the slot at once.
    connect(this, &CAbstractSearchFileController::SignalSearchFileEvent, this,
            &CAbstractSearchFileController::OnSearchFileEvent, Qt::AutoConnection);
}

CAbstractSearchFileController::~CAbstractSearchFileController() = default;

void CAbstractSearchFileController::UpdateSearchState(const Rekmo::CSearchObserver::Param& param)
{
    emit SignalSearchFileEvent(CSearchFileEvent(param));
}

bool CAbstractSearchFileController::IsSearching() const
{
    return m_bSearching;
}

void CAbstractSearchFileController::SetSearching(bool searching)
{
    m_bSearching = searching;
}

void CAbstractSearchFileController::OnSearchFileEvent(const CSearchFileEvent& event)
{
    switch (event.GetStateType())
    {
    case 1:
        emit SignalSearchFileStart();
        break;
    case 2:
        // The flag drops before the signals in each ending case, because GetSearchFiles refuses
        // while it is set and a slot may fetch the files at once.
        m_bSearching = false;
        emit SignalSearchFileInterrupt();
        emit SignalSearchFileComplete();
        break;
    case 3:
    {
        m_bSearching = false;
        // The listeners hear of the failure before the notice is shown.
        emit SignalSearchFileFailed();
        emit SignalSearchFileComplete();
        CPublicClientController* facade = Facade();
        OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
            facade != nullptr ? facade->GetErrorInfoByCode(event.GetErrorModule(), event.GetErrorCode()) : QString(),
            OxelGUIToolkit::ConvertToUnicode(event.GetCameraStruct().strCameraName.c_str()), GetSearchFailedUiInfo(),
            OxelGUIToolkit::GetParentWindow(this));
        break;
    }
    case 4:
        m_bSearching = false;
        emit SignalSearchFileSucc();
        emit SignalSearchFileComplete();
        break;
    case 5:
        // Cloud play notices leave the search flag alone.
        emit SignalQueltPlay(0, event.GetErrorModule(), event.GetErrorCode());
        break;
    case 6:
        emit SignalQueltPlay(1, 0, 0);
        break;
    case 7:
        emit SignalQueltPlay(2, 0, 0);
        break;
    default:
        break;
    }
}

void CAbstractSearchFileController::RegisterTo(Rekmo::CBaseSearchFile* search)
{
    if (search != nullptr)
    {
        search->RegisterObserver(this);
    }
}

void CAbstractSearchFileController::UnregisterFrom(Rekmo::CBaseSearchFile* search)
{
    if (search == nullptr)
    {
        return;
    }
    // A notice being delivered holds the object's notification lock; wait it out without blocking on it.
    while (!search->TryUnregisterObserver(this))
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void CAbstractSearchFileController::InterruptSearch(Rekmo::CBaseSearchFile* search)
{
    if (search != nullptr)
    {
        search->InterruptSearch();
    }
}

void CAbstractSearchFileController::ClearSearchData(Rekmo::CBaseSearchFile* search)
{
    if (search != nullptr)
    {
        search->ClearData();
    }
}

// Empties the list before anything can fail, so a false answer leaves no files of an earlier call
// in it when the search is null or still running.
bool CAbstractSearchFileController::GetSearchFiles(const Rekmo::CBaseSearchFile* search,
                                                   std::vector<Rekmo::CPlaybackFile*>& files) const
{
    files.clear();
    if (search == nullptr || IsSearching())
    {
        return false;
    }
    return search->GetFiles(files);
}

// Used when no search began and no notice will come. It emits the start as well, so listeners that
// pair start with completion see a whole sequence. The text is the facade's latest error, so the
// call has to follow the refusal directly.
void CAbstractSearchFileController::ReportRefusedSearch(const std::string& cameraName)
{
    CPublicClientController* facade = Facade();
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
        facade != nullptr ? facade->GetErrorInfo() : QString(), OxelGUIToolkit::ConvertToUnicode(cameraName.c_str()),
        GetSearchFailedUiInfo(), OxelGUIToolkit::GetParentWindow(this));
    emit SignalSearchFileStart();
    emit SignalSearchFileFailed();
    emit SignalSearchFileComplete();
}
} // namespace OxelPlayWindow
