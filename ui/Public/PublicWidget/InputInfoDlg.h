#pragma once
// A one-line name input for adding or renaming an item. The caller sets the title.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

class QValidator;

namespace Ui
{
class CInputInfoClass;
}

namespace Tessel
{
class CInputInfoDlg : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CInputInfoDlg(QWidget* parent = nullptr);
    ~CInputInfoDlg() override;

    void SetLabelName(const QString& text);
    // Also the initial text: confirming it unchanged rejects the dialog.
    void SetText(const QString& text);
    // Without leading and trailing white space.
    QString GetText() const;
    // Not owned; null is ignored.
    void SetValidator(const QValidator* validator);

public slots:
    void OnOKBtnClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui::CInputInfoClass* m_pUi;
    QString m_strText;
};
} // namespace Tessel
