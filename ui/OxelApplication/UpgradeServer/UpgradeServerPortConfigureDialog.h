#pragma once
// Asks for another port for the upgrade server when the one configured is held by another process.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

class Ui_UpgradeServerPortConfigureDialogUi;

namespace Tessel
{
class CUpgradeServerPortConfigureDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT
public:
    CUpgradeServerPortConfigureDialog(const QString& port, const QString& owner, QWidget* parent = nullptr);
    ~CUpgradeServerPortConfigureDialog() override;

    void ShowInformation(const QString& port, const QString& owner);
    // The accepted port; read it only after exec() returned Accepted.
    unsigned short GetServerPort() const;

public slots:
    void OnOKBtnClicked();

private:
    std::unique_ptr<Ui_UpgradeServerPortConfigureDialogUi> m_pUi;
};
} // namespace Tessel
