#pragma once
// The recorder edition's channel panel: the recorder's IP channels from its IP-parameter record, as a table or as
// thumbnails, the recorder's reports about its channels, and the import of the older client's cameras. The
// recorder is the first device of the maker-device manager; every device call runs on the GUI thread.

#include "ui/Kelva/KelvaChannelInfo.h"

#include <QtCore/QItemSelection>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QModelIndex>
#include <QtWidgets/QFrame>

#include <memory>
#include <string>

class QSortFilterProxyModel;
class QStandardItemModel;
class QTimer;
struct tagDAXO_IPPARACFG_V40;

namespace Ui
{
class CCameraManageClass;
}

namespace OxelGUIToolkit
{
class CChaseDialog;
class CPicDataModel;
class CPicFrameList;
} // namespace OxelGUIToolkit

namespace tessel
{
class IAbstractChannel;
}

class AccessDatabase;
class CAddChannelThread;
class ImportCameraThread;

namespace Tessel
{
class CChanChangeInfoEvent;
class CChanStatusChangeInfoEvent;
class CSetIPCParaSuccInfoEvent;

class CCameraImportWidget : public QFrame
{
    Q_OBJECT

public:
    // Roles of the table: the recorder's channel number (column 0) and the full address form (column 3).
    static constexpr int kChannelNoRole = Qt::UserRole + 1;
    static constexpr int kFullAddressRole = Qt::UserRole + 140;
    static constexpr int kMaxShownRows = 63;

    explicit CCameraImportWidget(QWidget* parent);
    ~CCameraImportWidget() override;

    void InitFrame();
    void OnUpdate();
    void AddChannel();
    void InsertChannelItem(const QString& name, const QString& address, int port, int deviceChannel, int channelNo,
                           int row = -1);
    void MatchChannel(int row);
    void GetCurrentChannel(int& row, unsigned int& entry);
    int IsChannelBeAdded(const tagAddedChannInfo& info, bool skipSameChannel);
    void SetPrivateData(unsigned int picture, int channelNo);
    void BeginSnapshot();
    // The import's reading and placing, from a database the caller opens (the slot below asks for the file).
    void ImportFromDatabase(AccessDatabase& database, const std::string& path);

public slots:
    void OnAddBtnClicked();
    void OnRemoveBtnClicked();
    void OnModifyBtnClicked();
    void OnConfigBtnClicked();
    void OnRefresh();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnSearchChannel(const QString& text);
    void OnSortTable(int column);
    void OnChangeShowMode();
    void OnAddChanEnd(const QList<ADDED_CHANN_INFO>& list);
    void OnAddChanOver(const QString& text);
    void OnAddChanFail(const QString& text);
    void OnChanChangeInfoEvent(const Tessel::CChanChangeInfoEvent& event);
    void OnChanNotOnlineInfoEvent(const Tessel::CChanStatusChangeInfoEvent& event);
    void OnSetIPCParaSuccInfoEvent(const Tessel::CSetIPCParaSuccInfoEvent& event);
    void OnLoadPicTimerOut();
    void OnSetPageInfo(unsigned int pages, unsigned int page);
    void OnPicFrameSelChanged(unsigned int picture, bool selected);
    void OnShowPage(unsigned int page);
    void ImportCameraFromSorvel();
    void ImportEnd(const QList<ADDED_CHANN_INFO>& list);
    // The recorder refused the imported record: told, then the panel follows what the recorder holds.
    void OnImportFailed(const QString& error);

private:
    friend class CCameraImportWidgetTest;
    friend class CCameraImportTest;
    friend class CChannelOperationsTest;

    // The recorder's login ID and GUID; false when there is no manager or no device.
    bool FindRecorder(int& loginID, std::string& guid) const;
    // The copy of the recorder's channel with that number (null when it has none); the panel keeps it.
    tessel::IAbstractChannel* ChannelCopy(int channelNo);
    void AddPending(tessel::IAbstractChannel* channel);
    void RequestCaptures();
    // Loads the table again, then gives its rows their thumbnails (none are built while it loads).
    void Reload();
    void RebuildThumbnails();
    void SetRowNumbers(int from);
    int ChannelNoOfRow(int row) const;
    // Removes the channel of a model row from the record; false when its channel number names no slot.
    bool DeleteChannel(const QModelIndex& index);
    int PictureChannelNo(unsigned int picture) const;
    OxelGUIToolkit::CChaseDialog* WaitDialog();
    void ReleaseChannels();

    std::unique_ptr<Ui::CCameraManageClass> m_pUi;
    QStandardItemModel* m_pModel = nullptr;
    QSortFilterProxyModel* m_pProxy = nullptr;
    std::unique_ptr<tagDAXO_IPPARACFG_V40> m_pIPParaCfg;
    int m_iLoginID = -1;
    OxelGUIToolkit::CChaseDialog* m_pWaitDialog = nullptr;
    QList<ADDED_CHANN_INFO> m_listAddedChannInfo;
    int m_iAddMode = -1;
    bool m_bModify = false;
    int m_iTargetRow = -1;
    OxelGUIToolkit::CPicFrameList* m_pPicList = nullptr;
    QMap<unsigned int, unsigned int> m_mapChannelPicture;
    std::unique_ptr<OxelGUIToolkit::CPicDataModel> m_pPicDataModel;
    QTimer* m_pLoadPicTimer = nullptr;
    QList<tessel::IAbstractChannel*> m_listPending;
    bool m_bShowPic = false;
    bool m_bReload = false;
    QString m_strPendingMessage;
    ImportCameraThread* m_pImportThread = nullptr; // the import running now
    CAddChannelThread* m_pAddThread = nullptr;     // the add running now
    // Every channel copy the panel took, by channel number, released with the panel.
    QMap<int, tessel::IAbstractChannel*> m_mapCopies;
};
} // namespace Tessel
