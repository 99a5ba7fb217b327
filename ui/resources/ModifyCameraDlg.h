#pragma once
// The camera edit dialog: the display name and the connection parameters of one camera, with a copy of the
// parameters to other cameras and, for the maker's cameras, a still picture of the channel. The dialog writes
// the parameters itself; the name it only hands back (GetName), for the opener to rename with.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>
#include <Tamber/ScopedRefptr.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class CChanPicFrame;
class CGroupMgrInterface;

namespace tessel
{
class CCamera;
}

namespace OxelGUIToolkit
{
class CPasswordLineEdit;
class CValidateLineEdit;
} // namespace OxelGUIToolkit

class CModifyCameraDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // The connection record; the dialog compares two of them as a whole.
    struct ConnectParam
    {
        std::int32_t iProtocol = 0;
        std::int32_t iStreamType = 0;
        std::int32_t iPlaybackStreamType = 0;
        std::int32_t iRotateType = 0;
        std::int32_t iLiveViewMode = 0;
        std::int32_t iUseSMS = 0;
        std::uint32_t uiSMSID = 0xFFFFFFFF;
        std::int32_t iVideoLevel = 0;
        std::int32_t iStreamProtocol = 0;

        bool operator==(const ConnectParam& other) const;
        bool operator!=(const ConnectParam& other) const { return !(*this == other); }
    };

    static constexpr int kCloudCategory = 100;
    static constexpr int kTransportCategory = 7;
    static constexpr unsigned char kStreamKeyCapability = 0x40;

    CModifyCameraDlg(const Tamber::CScopedRefptr<tessel::CCamera>& camera, QWidget* parent = nullptr);
    ~CModifyCameraDlg() override;

    void SetName(const QString& name);
    QString GetName() const;
    void SetModifyCamera(const Tamber::CScopedRefptr<tessel::CCamera>& camera);

    bool SupportCapture() const;
    static bool SupportModifyLiveMode(int deviceType);
    static int StreamTypeToStreamIconType(int streamType);
    static bool SetStreamDispType(tessel::CCamera& camera, int streamType);
    void ShowChanPic();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    void GetConnectionParameters();
    void ShowConnectionParameters();
    void GetConfigParameters();
    bool Save();
    void CopyConnectParameters(QStringList& failed);
    bool IsConnectChanged() const;
    bool IsKeyChanged() const;

private slots:
    void OnOKBtnClicked();
    void OnCopytoClicked();
    void OnSMSMgrBtnClicked();
    void OnUseSMSCheckStateChanged(int state);
    void OnRefreshChanPicBtn();

private:
    // The widgets of whichever form was built.
    struct Fields
    {
        QLabel* labelName = nullptr;
        OxelGUIToolkit::CValidateLineEdit* m_pEditName = nullptr;
        QLabel* m_pLabelStreamType = nullptr;
        QComboBox* m_pComboxStreamType = nullptr;
        QLabel* m_pLabelPlaybackStreamType = nullptr;
        QComboBox* m_pComboxPlaybackStreamType = nullptr;
        QLabel* m_pLabelRotate = nullptr;
        QComboBox* m_pComboxRotateType = nullptr;
        QLabel* m_pLabelProtocal = nullptr;
        QComboBox* m_pComboxProtocal = nullptr;
        QLabel* m_pLabelLiveViewMode = nullptr;
        QComboBox* m_pComboxLiveViewMode = nullptr;
        QLabel* m_pLabelStreamProtocol = nullptr;
        QComboBox* m_pComboxStreamProtocol = nullptr;
        QLabel* m_pLabelKey = nullptr;
        OxelGUIToolkit::CPasswordLineEdit* m_pLineEditKey = nullptr;
        QLabel* m_pLabelVideoLevel = nullptr;
        QComboBox* m_pComboxVideoLevel = nullptr;
        QCheckBox* m_pCheckBoxUseSMS = nullptr;
        QComboBox* m_pComboxSMS = nullptr;
        QPushButton* m_pBtnSMSMgr = nullptr;
        QLabel* m_pLabelCopyChan = nullptr;
        QPushButton* m_pBtnCopy = nullptr;
        // Picture form only.
        CChanPicFrame* m_pChanPicFrame = nullptr;
        QFrame* m_pPictureline = nullptr;
        QLabel* m_pLabelRefreshPic = nullptr;
        QPushButton* m_pRefreshPicBtn = nullptr;
    };

    void InitDisplay();
    void BuildForm();
    void Init();
    int Category() const;
    bool IsCloud() const { return Category() == kCloudCategory; }
    bool IsTransport() const { return Category() == kTransportCategory; }
    bool HasKeyCapability() const;
    bool CheckConnectionRight() const;
    // Writes the record's values to a copy target; true when every step succeeded.
    bool CopyTo(tessel::CCamera& target);
    QAbstractItemModel* StreamMediaServerModel() const;
    void ShowHint(QWidget* field, const QString& text);

    Fields m_ui;
    QString m_strGivenName;
    Tamber::CScopedRefptr<tessel::CCamera> m_camera;
    std::vector<unsigned int> m_copyTargets;
    ConnectParam m_current;
    ConnectParam m_baseline;
    QString m_strKey;
    QString m_strBaselineKey;
    QAbstractItemModel* m_pSMSModel = nullptr;
    bool m_bSupportSMS = false;
    // The stored server is missing from the server list: its ID and use flag are kept as loaded.
    bool m_bSMSRowMissing = false;
    bool m_bPictureForm = false;
    CGroupMgrInterface* m_pGroupMgr = nullptr;
};
