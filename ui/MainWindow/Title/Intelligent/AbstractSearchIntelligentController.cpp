#include "ui/MainWindow/Title/Intelligent/AbstractSearchIntelligentController.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearch/PeopleCountingSearchManager.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Error.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>

namespace Tessel
{
namespace
{
QString ErrorText(bool byCode, unsigned int module, unsigned int code)
{
    CPublicClientController* facade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    if (facade == nullptr)
    {
        return QString();
    }
    return byCode ? facade->GetErrorInfoByCode(static_cast<int>(module), static_cast<int>(code))
                  : facade->GetErrorInfo();
}
} // namespace

CAbstractSearchIntelligentController::CAbstractSearchIntelligentController(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<CSearchIntelligentEvent>("CSearchIntelligentEvent");
    connect(this, &CAbstractSearchIntelligentController::SignalSearchDataEvent, this,
            &CAbstractSearchIntelligentController::OnSearchDataEvent, Qt::AutoConnection);
}

void CAbstractSearchIntelligentController::UpdateSearchState(const Param& param)
{
    emit SignalSearchDataEvent(CSearchIntelligentEvent(param));
}

void CAbstractSearchIntelligentController::OnSearchDataEvent(const CSearchIntelligentEvent& event)
{
    const unsigned int id = event.GetCameraStruct().uiCameraID;
    switch (event.GetStateType())
    {
    case 1:
        emit SignalSearchStart(id);
        break;
    case 2:
        m_bSearching = false;
        emit SignalSearchInterrupt(id);
        emit SignalSearchComplete(id);
        break;
    case 3:
        m_bSearching = false;
        emit SignalSearchFailed(id);
        emit SignalSearchComplete(id);
        ShowSearchError(id, OxelGUIToolkit::ConvertToUnicode(event.GetCameraStruct().strCameraName.c_str()),
                        ErrorText(true, event.GetErrorModule(), event.GetErrorCode()), event.GetErrorModule(),
                        event.GetErrorCode(), ErrorParent(event.IsCounting()));
        break;
    case 4:
        m_bSearching = false;
        emit SignalSearchSucc(id);
        emit SignalSearchComplete(id);
        break;
    default:
        break;
    }
}

void CAbstractSearchIntelligentController::ReportRefusedStart(unsigned int cameraID, const std::string& cameraName)
{
    const Tamber::Error::_ErrorCode error = Tamber::Error::GetLastError();
    ShowSearchError(cameraID, OxelGUIToolkit::ConvertToUnicode(cameraName.c_str()), ErrorText(false, 0, 0),
                    static_cast<unsigned int>(error.module), static_cast<unsigned int>(error.code),
                    OxelGUIToolkit::GetParentWindow(this));
    emit SignalSearchStart(cameraID);
    emit SignalSearchFailed(cameraID);
    emit SignalSearchComplete(cameraID);
}

void CAbstractSearchIntelligentController::ShowSearchError(unsigned int /*cameraID*/, const QString& cameraName,
                                                           const QString& errorText, unsigned int /*module*/,
                                                           unsigned int /*code*/, QWidget* parent)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowLastErrorInfo(
        errorText, cameraName, GetSearchFailedUiInfo(), parent);
}

QWidget* CAbstractSearchIntelligentController::ErrorParent(bool counting)
{
    if (!counting)
    {
        return OxelGUIToolkit::GetParentWindow(this);
    }
    CPeopleCountingSearchManager* manager = OxelGUIToolkit::CObjectSingleton<CPeopleCountingSearchManager>::Current();
    return manager != nullptr ? manager->GetParentWidget() : nullptr;
}
} // namespace Tessel
