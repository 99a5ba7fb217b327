#pragma once
// Asks for another port for the web server when the one configured is held by another process.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

class Ui_CWebServerConfigureDialogUi;

namespace Tessel
{
class CWebServerConfigureDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT
public:
    CWebServerConfigureDialog(const QString& port, const QString& owner, QWidget* parent = nullptr);
    ~CWebServerConfigureDialog() override;

    void ShowInformation(const QString& port, const QString& owner);
    // The accepted port; read it only after exec() returned Accepted.
    QString GetWebServerPortString() const;

protected:
    // Return, Enter and Select confirm like the confirm button.
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    void OnOKBtnClicked();

private:
    std::unique_ptr<Ui_CWebServerConfigureDialogUi> m_pUi;
};
} // namespace Tessel
