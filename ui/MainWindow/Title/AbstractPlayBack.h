#pragma once
// The video synopsis window "Abstract Video Player": one encoding camera and a range within one day. A search only
// checks the range and the camera and looks the camera's storage server up; the synopsis library itself is never
// called. The error callback and the storage-server channel look-up are the pieces such a search would use. The
// tool menu keeps one window for the process; closing hides it.

#include <OxelGUIToolkit/BaseDialog.h>

#include <memory>

class Ui_CAbstractPlayBack;
class QCloseEvent;

namespace OxelGUIToolkit
{
class CSecondarySortFilterModel;
}

namespace Vistrel
{
class CLogicModel;
}

namespace Tessel
{
class CDeviceCfgBusiness;
}

namespace tessel
{
class ICamera;
}

class CAbstractPlayBack : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CAbstractPlayBack(QWidget* parent);
    ~CAbstractPlayBack() override;

    // Meant for the synopsis library, with the window as user pointer: raises SignalErrorCode on that window from
    // any thread. A null user pointer is ignored.
    static void ErrorCodeCallback(void* user, int code);
    // The number under which the storage server of that login records the camera; 1 when none is found.
    int GetChannelNoInStorageServer(int loginID, const tessel::ICamera* camera);

signals:
    void SignalErrorCode(int code);

public slots:
    void OnClickSearchBtn();
    void OnGetErrorCode(int code);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui_CAbstractPlayBack* m_pUi;
    Vistrel::CLogicModel* m_pGroupModel = nullptr;
    OxelGUIToolkit::CSecondarySortFilterModel* m_pProxyModel = nullptr;
    std::unique_ptr<Tessel::CDeviceCfgBusiness> m_pDeviceCfg;
};
