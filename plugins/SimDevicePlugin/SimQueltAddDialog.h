#pragma once
// The form that adds a cloud device by the serial number under which it is registered on the cloud service.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QString>

namespace Ui
{
class CSimQueltAddDialog;
}

namespace SimDevice
{
class CSimQueltAddDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CSimQueltAddDialog(QWidget* parent = nullptr);
    ~CSimQueltAddDialog() override;

    // The serial number typed, trimmed.
    QString GetSerial() const;

private slots:
    void OnConfirm();

private:
    Ui::CSimQueltAddDialog* m_pUi;
};
} // namespace SimDevice
