#pragma once
// "Select Camera to Display": the cameras whose face alarms the comparison window shows, and whether failed
// comparisons are shown. Only the confirm button changes the confirmed choice; cancel and close put the marks
// back as they were when AboutToShow last ran.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QVector>

#include <memory>

class Ui_AlarmFilterDlg;

namespace OxelGUIToolkit
{
class CSecondarySortFilterModel;
}

namespace Tessel
{
class CAlarmFilterCameraModel;
class CCheckBoxHeatMapGroupView;

class CAlarmFilterDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // The flag has no effect.
    explicit CAlarmFilterDlg(QWidget* parent = nullptr, bool unused = false);
    ~CAlarmFilterDlg() override;

    // Takes the snapshot the cancel returns to; call it before every showing.
    void AboutToShow();
    QVector<unsigned int> GetCheckedIDs() const { return m_vecCheckedIDs; }
    bool GetFaceContrastFailDisplay() const { return m_bFailDisplay; }
    void SetFaceContrastCamAllDisplay();

    CAlarmFilterCameraModel* GetModel() const { return m_pModel; }
    CCheckBoxHeatMapGroupView* GetTreeView() const;
    Ui_AlarmFilterDlg* GetForm() const { return m_pUi.get(); }

public slots:
    void OnOKBtnClicked();
    void OnAbouttoClose();

private:
    void CheckAll();

    std::unique_ptr<Ui_AlarmFilterDlg> m_pUi;
    CAlarmFilterCameraModel* m_pModel = nullptr;
    OxelGUIToolkit::CSecondarySortFilterModel* m_pProxy = nullptr;
    QList<QPersistentModelIndex> m_snapshot;
    QVector<unsigned int> m_vecCheckedIDs;
    bool m_bFailDisplay = false;
};
} // namespace Tessel
