#pragma once
// Gives a snapshot just written a name of the operator's own: renames the picture within its folder on
// confirmation, deletes it on cancel.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QString>

class QKeyEvent;
class QValidator;

namespace Ui
{
class CCustomCaptureDialog;
}

namespace OxelPlayWindow
{
class CCustomCaptureDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int kMaxNameBytes = 64;

    explicit CCustomCaptureDialog(QWidget* parent);
    ~CCustomCaptureDialog() override;

    void SetLabelName(const QString& text);
    void SetText(const QString& text);
    QString GetText() const;
    void SetValidator(const QValidator* validator);
    void SetSnapShotFileInfo(const QString& path, const QString& fileName);
    QString GetNewPath() const;

public Q_SLOTS:
    void OnOKBtnClicked();
    void OnCancelBtnClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowTip(const QString& text);

    Ui::CCustomCaptureDialog* m_pUi;
    QString m_strPath;
    QString m_strFileName;
};
} // namespace OxelPlayWindow
