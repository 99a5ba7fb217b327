#pragma once
// Asks for other registration-protocol ports (CMS and AMS) when another process holds a configured one.
// It accepts only two valid, distinct, free ports and stores nothing itself.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

class Ui_CObrinPortConfigureDialogUi;

namespace Tessel
{
class CObrinPortConfigureDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // Ports as decimal text; the process texts name the holders as IsPortUsed gave them (empty: free).
    CObrinPortConfigureDialog(const QString& cmsPort, const QString& amsPort, const QString& cmsProcess,
                              const QString& amsProcess, QWidget* parent = nullptr);
    ~CObrinPortConfigureDialog() override;

    void ShowInformation(const QString& cmsPort, const QString& amsPort, const QString& cmsProcess,
                         const QString& amsProcess);
    // The trimmed edit texts; read them only after exec() returned Accepted.
    QString GetObrinCMSPortString() const;
    QString GetObrinAMSPortString() const;

public slots:
    void OnOKBtnClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui_CObrinPortConfigureDialogUi> m_pUi;
};
} // namespace Tessel
