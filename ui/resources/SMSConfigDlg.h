#pragma once
// Chooses which cameras stream through one stream media server: the groups and their cameras as a check tree.
// OK stores the server's ID into the cameras ticked and takes it from the cameras unticked.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QMap>
#include <QtCore/QSet>

class CCheckedEncodeGroupModel;

namespace OxelGUIToolkit
{
class CSortFilterModel;
}

namespace Ui
{
class SMSConfigUi;
}

class CSMSConfigDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr unsigned int kNoServer = 0xFFFFFFFF;

    CSMSConfigDlg(unsigned int smsID, QWidget* parent);
    ~CSMSConfigDlg() override;

public slots:
    void OnSignalClickedOKBtn();

private:
    void SetCamerasSelectStatu();
    void GetGroupChannel();
    bool IsChanged();
    void HideRow(const QModelIndex& sourceIndex);

    Ui::SMSConfigUi* m_pUi;
    unsigned int m_uSMSID;
    QMap<unsigned int, bool> m_mapCameraChecked;
    // Cameras the user may not operate: hidden, and their ticks never count.
    QSet<unsigned int> m_setNoRight;
    CCheckedEncodeGroupModel* m_pCheckedModel;
    OxelGUIToolkit::CSortFilterModel* m_pMakerProxy;
    OxelGUIToolkit::CSortFilterModel* m_pKindProxy;
};
