#pragma once
// The log search page: the client's own logs for a time range and some users, or the log kept by one device of
// the device tree, searched on worker threads behind a wait dialog and shown in paged, filterable lists.

#include "logical/Common/StrGUID.h"
#include "logical/System/UserConfigObserver.h"
#include <PluginAPI/Device/DeviceDefine.h>

#include <OxelGUIToolkit/ItemDataRole.h>

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

#include <string>
#include <vector>

class Ui_CLocalLogWidgetClass;
class QDateTime;
class QModelIndex;

namespace OxelGUIToolkit
{
class CChaseDialog;
class CTreeViewItem;
class CTreeViewModel;
} // namespace OxelGUIToolkit

namespace tessel
{
class IAbstractDevice;
}

namespace Tessel
{
class CAlarmHostLogSearchObject;
class CCalvorSearchObject;
class CClientLogSearchObject;
class CClientMoreWidget;
class CDeviceLogSearchObject;
class CLocalLogAlarmPictureDialog;
class CLogSearchObject;
class CServerMoreWidget;

class CLocalLogWidget : public QFrame, public tessel::CUserConfigObserver
{
    Q_OBJECT

public:
    enum PageType
    {
        CLIENT_LOG_PAGE = 0,
        DEVICE_LOG_PAGE = 1,
        MESSAGE_PAGE = 2,
    };

    explicit CLocalLogWidget(QWidget* parent = nullptr);
    ~CLocalLogWidget() override;

    // The login user changed.
    void UpdateAfterSwitchUser();
    // Any thread: only carried to the GUI thread.
    void UpdateUserConfigState(const tessel::CUserConfigObserver::Param& param) override;
    void SwitchToPageType(PageType page);
    // 33 for a null or non-maker device, or one that does not know its first digital channel.
    unsigned int GetStartDChanNo(tessel::IAbstractDevice* device, tessel::Device::DeviceCategory category);
    void WaitClearClientFilter();
    void WaitClearDeviceFilter();
    void WaitClearClientCheckedState();

signals:
    void SignalUpdateUserConfigState(const CUserConfigObserver::State& state);
    void SignalStopChase();
    void SignalOver(bool bOutofMax);

public slots:
    // The users whose client logs the login user may search: those of a lower role, then the login user.
    void GetValidUserID(std::vector<unsigned int>& vsUserIDs) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_pSearchBtn_clicked();
    // "Export Log": the rows of the current list that pass its filters, over all pages, to an XML or CSV file.
    void on_pBackupBtn_clicked();
    void OnBackUp(const QString& strXmlName);
    void OnWriteOver(int code);
    void OnBackOver(int code);
    // "Export Picture": the pictures of the ticked client rows into a chosen folder.
    void OnExportPicBtnClicked();
    void OnDownloadOver(int iFirstErrorCode, int iSecondErrorCode);
    // A click on a row's action icon opens its snapshot, its clip or its alarm picture.
    void OnClickAction(const QModelIndex& miIndex, OxelGUIToolkit::CItemDataRole enumType);
    void OnShowAlarmPicture(const tessel::StrGUID& storageServerGUID, std::string url);

    void OnStateChanged(bool bClient);
    void OnShowHideBtnClicked();
    void OnClientMoreBtnClicked();
    void OnClientFilterWithKeyWords();
    void OnClientFilterWithKeyWord(const QString& strKeyword);
    void OnClientClearFilter();
    void OnDeviceMoreBtnClicked();
    void OnDeviceFilterWithKeyWords();
    void OnDeviceClearFilter();
    void OnProcessClientLog(bool bOutofMax);
    void OnProcessServerLog(bool bOutofMax);
    void OnSetErrorMsgToView();
    void OnLoadDeviceModel();
    void OnMemoryNotEnough();
    void OnUpdateUserConfigState(const CUserConfigObserver::State& state);

private:
    void FirstSetUp();
    void InitModels();
    void BuildDeviceTree();
    void RebuildUserModel();
    void Notify(const QString& text);
    void SearchClientLogs(OxelGUIToolkit::CChaseDialog* chase, long start, long end);
    void SearchDeviceLogs(OxelGUIToolkit::CChaseDialog* chase, const QDateTime& start, const QDateTime& end);
    void WriteSearchLog();
    template <class Window, class... Args> Window* FindOrCreate(QWidget* parent, Args... args);
    template <class Thread, class Signal>
    void StartAndWait(Thread& thread, Signal signal, OxelGUIToolkit::CChaseDialog& chase);
    void ShowAlarmPicture(CLocalLogAlarmPictureDialog* dialog, int userID, const std::string& url,
                          unsigned int cloudChannelID);
    void RequestStorageServerPicture(CLocalLogAlarmPictureDialog* dialog, const std::string& guid,
                                     const std::string& url);

    Ui_CLocalLogWidgetClass* m_pUi;
    QPointer<CClientLogSearchObject> m_pClientSearch;
    QPointer<CDeviceLogSearchObject> m_pDeviceSearch;
    QPointer<CAlarmHostLogSearchObject> m_pAlarmHostSearch;
    QPointer<CCalvorSearchObject> m_pCalvorSearch;
    QPointer<CClientMoreWidget> m_pClientMoreWidget;
    QPointer<CServerMoreWidget> m_pServerMoreWidget;
    bool m_bClientMode = true;
    QList<OxelGUIToolkit::CTreeViewItem*> m_listClientItems;
    QList<OxelGUIToolkit::CTreeViewItem*> m_listDeviceItems;
    OxelGUIToolkit::CTreeViewModel* m_pClientModel = nullptr;
    OxelGUIToolkit::CTreeViewModel* m_pDeviceModel = nullptr;
    OxelGUIToolkit::CTreeViewModel* m_pUserModel = nullptr;
    // The device search last started and the category it was started for: its result is fetched from it.
    QPointer<CLogSearchObject> m_pRunningDeviceSearch;
    int m_iRunningCategory = -1;
};
} // namespace Tessel
