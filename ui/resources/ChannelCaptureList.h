#pragma once
// The channels of the encoding devices as pictures: one foldable picture group per device (the maker's and cloud
// devices; devices of other makers get none), one picture per channel. Channels without a usable capture file are
// asked for one, and the model is polled every 500 ms until every channel of such a device reports a capture path
// (role 720), a missing picture showing the placeholder. GUI thread only.

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QModelIndex>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtWidgets/QFrame>

#include <string>

class CEncodeDeviceCombinationModel;
class QTimer;

namespace OxelGUIToolkit
{
class CPictureGroup;
class CSnapShotDialog;
} // namespace OxelGUIToolkit

namespace tessel
{
class IAbstractDevice;
}

class CChannelCaptureList : public QFrame
{
    Q_OBJECT

public:
    explicit CChannelCaptureList(QWidget* parent = nullptr);
    ~CChannelCaptureList() override;

    // Moves the model connections to the model (not owned, not null) and rebuilds every group.
    void SetDeviceModel(CEncodeDeviceCombinationModel* model);
    void ShowChannelPictureList();
    void ShowAllDevices();
    // Only that device's group; a maker device without a group shows all, a row of another kind none.
    void ShowDevice(const QModelIndex& device);
    void SetPicListFolded(bool fold);
    // "Import to Group" follows the group management right, on the groups shown and on those added later.
    void UpdateStatus();
    // Appends the channel rows of the selected pictures, the lower group number first; false when nothing is
    // selected or a selected group belongs to no device.
    bool GetSelectedChannels(QList<QModelIndex>& channels);
    void SetChanSelected(QList<QModelIndex>& channels, bool selected);
    // Removes the device's capture files and captures every channel again.
    void RefreshDeviceChannelsCaptures(const QModelIndex& device);
    // Logs a maker device in when needed (behind "Processing...") and asks it to refresh.
    void RefreshDevice(tessel::IAbstractDevice* device);
    bool GetChannelCapturePaths(const QModelIndex& device, QList<QString>& paths);
    // The device's group number, or -1; channels without a usable capture file are asked for one.
    int AddPictureGroup(const QModelIndex& device);
    void ModifyPictureGroup(const QModelIndex& device, const QString& title, const QList<QString>& paths);
    void ShowPicsMgr(const QString& path);

signals:
    // Title button "Import to Group" of the device's group.
    void SignalPictureListImport(const QModelIndex& device);
    // Moves the picture selection to the next channel.
    void SignalMoveToNextChannel();

public slots:
    void OnModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void OnModelRowsInserted(const QModelIndex& parent, int first, int last);
    void OnModelRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnLoadCaptureTimerOut();
    void OnTitleBtnClicked(int buttonID, unsigned int group);
    void OnLabelDbClicked(unsigned int group);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    using CloudKey = QPair<unsigned int, unsigned int>;

    // The first top-level row of the maker device or cloud device; invalid when none.
    QModelIndex FindMakerRow(const std::string& guid) const;
    QModelIndex FindCloudRow(const CloudKey& key) const;
    // The device row of a group; invalid when no device or row holds it.
    QModelIndex DeviceRowOfGroup(unsigned int group, bool& known) const;
    // The group recorded for the row's key; false when it has none.
    bool GroupOf(const QModelIndex& device, unsigned int& group) const;
    void RecordGroup(const QModelIndex& device, unsigned int group);
    void RefreshCloudChannelsCaptures(const QModelIndex& device);
    void StartLoadTimer();
    // The pictures a tick shows for one pending device; true when the device is complete.
    bool LoadPictures(unsigned int group, const QModelIndex& device);
    QString PicturePath(const QVariant& capturePath) const;

    CEncodeDeviceCombinationModel* m_pModel = nullptr;
    OxelGUIToolkit::CPictureGroup* m_pPictureGroup = nullptr;
    QTimer* m_pLoadCaptureTimer = nullptr;
    int m_nWaitCount = 0;
    // The last answer of UpdateStatus, for groups added after it.
    bool m_bImportAllowed = true;
    OxelGUIToolkit::CSnapShotDialog* m_pSnapShotDlg = nullptr;
    QHash<CloudKey, unsigned int> m_cloudGroups;
    QMap<CloudKey, QList<unsigned int>> m_cloudPending;
    QMap<std::string, int> m_makerGroups;
    QMap<std::string, QList<std::string>> m_makerPending;
};
