#pragma once
// Tells the operator that a newer client package exists, opens its download address in the web browser and
// carries the choice not to be prompted again.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QString>

#include <memory>

class Ui_PromptUpdateDlg;

namespace tessel
{
class PromptUpdateDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // The new version text and the package URL, as the update check gives them.
    PromptUpdateDlg(QString version, QString packageUrl, QWidget* parent);
    ~PromptUpdateDlg() override;

public slots:
    void OnUpdateBtnClicked();
    // Stores the prompt setting at once, whether the dialog is later confirmed or cancelled.
    void OnNotPromptClicked();

private:
    std::unique_ptr<Ui_PromptUpdateDlg> m_pUi;
    QString m_strVersion;
    QString m_strPackageUrl;
};
} // namespace tessel
