#pragma once
// Asks for the password that seals the key file in an exported client configuration file, or for the one that
// opens it at the import. The password stays in the dialog's edits until it is taken, and is never logged.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <QtCore/QString>

namespace Ui
{
class KeyPasswordDialog;
}

namespace Tessel
{
class CKeyPasswordDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum Mode
    {
        EXPORT_MODE, // a new password, typed twice
        IMPORT_MODE, // the password given at the export
    };

    explicit CKeyPasswordDialog(Mode mode, QWidget* parent = nullptr);
    ~CKeyPasswordDialog() override;

    // The accepted password; the edits are emptied.
    QString TakePassword();
    // Says, before the dialog runs, that the password given before did not open the key file.
    void ShowRefused();
    // The first fault of the entry, shown under the edits; empty when it may be taken.
    QString CheckEntry() const;

private slots:
    void OnConfirm();

private:
    Ui::KeyPasswordDialog* m_pUi;
    Mode m_eMode;
};
} // namespace Tessel
