#pragma once
// Asks for another port for the remote-configuration server (nginx) when the one configured is held by another process.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

class Ui_NginxPortConfigureDialogUi;

namespace Tessel
{
class CNginxPortConfigureDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT
public:
    CNginxPortConfigureDialog(const QString& port, const QString& owner, QWidget* parent = nullptr);
    ~CNginxPortConfigureDialog() override;

    void ShowInformation(const QString& port, const QString& owner);
    // The accepted port; read it only after exec() returned Accepted.
    unsigned short GetNginxPort() const;

public slots:
    void OnOKBtnClicked();

private:
    std::unique_ptr<Ui_NginxPortConfigureDialogUi> m_pUi;
};
} // namespace Tessel
