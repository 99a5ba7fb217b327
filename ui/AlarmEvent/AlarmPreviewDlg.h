#pragma once
// The alarm pop-up preview, in its least form: a hidden dialog with the choice to follow the newest alarm, its
// normal and maximised sizes, the alarm it was set to and the window settings it hands over when it closes. The
// play windows, the alarm information and the pictures come later; until then the picture area is empty.

#include "logical/System/AlarmWindowStruct.h"

#include <OxelGUIToolkit/BaseDialog.h>

#include <QtCore/QMetaType>
#include <QtCore/QModelIndex>

class QCheckBox;

Q_DECLARE_METATYPE(tessel::AlarmWindowStruct)

namespace Tessel
{
class CAlarmModel;

class CAlarmPreviewDlg : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    static constexpr int kNormalWidth = 760;
    static constexpr int kNormalHeight = 550;

    CAlarmPreviewDlg(unsigned int alarmID, CAlarmModel* model, QWidget* parent);
    ~CAlarmPreviewDlg() override;

    void SetAlarmId(unsigned int alarmIndex);
    // The alarm index last set; all bits set for none.
    unsigned int GetAlarmId() const { return m_uiAlarmID; }
    void SetAlarmShowCur(bool showCurrent);
    bool GetAlarmShowCur() const;
    void SetWndNormal();
    void SetWndFullScreen();
    void UpdateAlarmUrl(unsigned int alarmID, unsigned int pulseNo);
    void ClearAlarmHash();
    // Hands over the window settings and closes.
    void SaveInfo();

signals:
    void SignalUpdateCurAlarmFocus(const QModelIndex& index);
    void SignalSetWindowLocation(const tessel::AlarmWindowStruct& window);

public slots:
    // Every way of closing ends here: the settings go out once per close.
    void done(int result) override;

private:
    void EmitWindowLocation();

    CAlarmModel* m_pModel;
    unsigned int m_uiAlarmID;
    QCheckBox* m_pShowCurrent;
    QWidget* m_pPictureWidget;
};
} // namespace Tessel
