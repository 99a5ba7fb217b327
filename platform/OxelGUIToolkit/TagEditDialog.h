#pragma once
// The dialog that names a tag: the tag's time, shown, and its name, typed. Saving emits SignalSaveInput with
// the time text and the trimmed name; the save button waits for a name that may be stored as typed.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

namespace Ui
{
class CTagEditDialog;
}

namespace OxelGUIToolkit
{
class CTagEditDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    // Longest name a tag takes.
    static constexpr int kMaxNameLength = 32;

    explicit CTagEditDialog(QWidget* parent = nullptr);
    ~CTagEditDialog() override;

    void SetTagTime(const QString& time);
    void SetInputText(const QString& text);
    QString GetInputText() const;

signals:
    void SignalSaveInput(const QString& time, const QString& name);

private slots:
    void OnInputChanged();
    void OnSave();

private:
    Ui::CTagEditDialog* m_pUi;
};
} // namespace OxelGUIToolkit
