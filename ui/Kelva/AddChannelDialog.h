#pragma once
// The recorder edition's add-channel dialog: the channels to add, chosen from the devices that the discovery
// protocol finds on the local network or named by address, IPv4 range, IP server or dynamic DNS. The opener
// points it at its copy of the recorder's IP-parameter record and reads the chosen channels after acceptance.

#include "ui/Kelva/KelvaChannelInfo.h"
#include "ui/resources/PelorDeviceInfoV20.h"

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>
#include <string>

class CPELORItemModel;
class QKeyEvent;
class QLineEdit;
class QSortFilterProxyModel;
class QStandardItemModel;
struct tagDAXO_IPPARACFG_V40;
struct tagPELOR_DEVICE_INFO;
struct ZUX_MutexObject;

namespace Ui
{
class AddChannelWidgetClass;
class ModifyChannelWidgetClass;
} // namespace Ui

// The discovery library's callback: hands the notice to the dialog `user` as a posted event.
void PelorDataCallBackForChannel(const tagPELOR_DEVICE_INFO* info, void* user);

class CAddChannelDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int kPelorEventType = 1000;
    // At most this many rows per device: a device channel number fits in one byte.
    static constexpr unsigned int kMaxRowsPerDevice = 255;

    // `modify` true builds the modify form for one slot of the opener's record (SetModChannel) in place of the
    // add form; discovery then does not start.
    CAddChannelDialog(QWidget* parent, bool modify);
    ~CAddChannelDialog() override;

    // The opener's copy of the recorder's record (not owned; null when it has none).
    tagDAXO_IPPARACFG_V40* m_pIPParaCfg = nullptr;
    // The channels chosen to add, read by the opener after acceptance.
    QList<ADD_DEV_CHANNEL_INFO> m_listAddChannelInfo;

    bool GetChannelList();
    bool AddChanByIpRegion(const QString& start, const QString& userName, const QString& password,
                           unsigned short port);
    bool ShowChannelList();
    bool HasAdded(const tagAddDevChannelInfo& info) const;
    void InsertChannelItem(const QString& address, int channelNo, bool online);
    bool FilterPelorDevice(unsigned int deviceType) const;
    bool HasAddedInKelva(const QString& address, unsigned int port, int channelNo) const;
    bool IsPelorStarted() const { return m_bPelorStarted; }
    // Modify mode: the slot 0 to 63 whose values the form edits.
    void SetModChannel(unsigned int slot);
    // Set when a confirm changed the slot in the opener's record.
    bool m_bChannelModified = false;
    int AddMode() const { return m_iAddMode; }

signals:
    void SignalDeviceOnline(const Tessel::PELOR_DEVICE_INFO_V20& info);
    void SignalDeviceOffline(const QString serial);
    void SignalDeviceUpdate(const Tessel::PELOR_DEVICE_INFO_V20& info);

public slots:
    void OnAddModeChanged();
    void OnDomainStateChanged();
    void OnAddChannel();
    void OnModifyChannel();
    void OnLoginEnd(const QList<ADD_DEV_CHANNEL_INFO>& list);
    void OnDeviceOnline(const Tessel::PELOR_DEVICE_INFO_V20& info);
    void OnDeviceOffline(const QString serial);
    void OnDeviceUpdate(const Tessel::PELOR_DEVICE_INFO_V20& info);
    void OnModifyNetInfo();
    void OnRefreshPELOR();
    void OnSortPelorTable(int column);
    void OnPrivateDomainChanged();
    void OnIPServerIDChanged(int index);

protected:
    void customEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class CAddChannelDialogTest;

    void InitPELOR();
    void UpdateChanTable(int row, const char* serial, const char* ipv4, const char* ipv6, const char* description,
                         int port, const char* spare, int channelNo);
    void AppendDeviceRows(const Tessel::PELOR_DEVICE_INFO_V20& info);
    void RemoveRowsOfSerial(const QString& serial);
    // Removes the rows that show the device and appends its rows again from this record.
    void ReplaceDeviceRows(const Tessel::PELOR_DEVICE_INFO_V20& info);
    void Renumber();
    void Refuse(QLineEdit* field, const QString& text);
    void Notice(const QString& text);
    // One device of modes 1, 3 and 4: its channels that the recorder does not have yet.
    bool ListDevice(tagAddDevChannelInfo record);
    void ShowDeviceName(bool serial);
    // The other direct slot (not the one modified) of that entry and, when given, that channel; -1 when none.
    int OtherDirectUser(int entry, int channel) const;

    struct ModChannelInfo
    {
        int mode = 0;
        std::string ip;
        int port = -1;
        std::string user;
        std::string password;
        std::string nameAddress;
        std::string deviceName;
        std::string serial;
        int channel = -1;
    };

    std::unique_ptr<Ui::AddChannelWidgetClass> m_pUi;
    std::unique_ptr<Ui::ModifyChannelWidgetClass> m_pModUi;
    QStandardItemModel* m_pChannelModel = nullptr;
    int m_iAddMode = 1;
    QList<ADD_DEV_CHANNEL_INFO> m_listChannelInfo;
    CPELORItemModel* m_pPelorModel = nullptr;
    QSortFilterProxyModel* m_pPelorProxyModel = nullptr;
    ZUX_MutexObject* m_hDeviceListMutex = nullptr;
    bool m_bPelorStarted = false;
    QList<Tessel::tagPelorDeviceInfoV20> m_listOnlineDevices;
    int m_iModChannel = -1;
    ModChannelInfo m_stModChannelInfo;
    QString m_strIPServerName;
    QString m_strIPServerSerial;
    QString m_strIPServerAddress;
    QString m_strDDNSServer;
    QString m_strDDNSDomain;
    QString m_strDirectAddress;
};
