#pragma once
// The modal dialog that asks the PTZ panel's operator for a preset name or, for a fisheye view, a preset number.
// It never closes itself on confirm: the panel answers the confirm and closes it after the device request.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QPoint>
#include <QtCore/QString>

class QKeyEvent;
class QValidator;
class Ui_CInputPresetInfoClass;

class CInputPresetInfoDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // presetMode false asks for a name, true for a preset number.
    CInputPresetInfoDlg(QWidget* parent, bool presetMode);
    ~CInputPresetInfoDlg() override;

    virtual void SetName(QString strName);
    QString GetName() const;
    void SetNameValidator(unsigned int uiKind);

Q_SIGNALS:
    // The trimmed name, the 0-based preset number chosen and the global top-left of the name edit.
    void ClickedOKSig(QString strName, int iPresetIndex, QPoint editPoint);

public Q_SLOTS:
    void ClickedOKBtn();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui_CInputPresetInfoClass* m_pUi;
    QValidator* m_pValidator = nullptr;
};
