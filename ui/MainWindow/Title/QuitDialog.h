#pragma once
// The question asked when the main window closes. exec() gives 1 when the operator confirms.

#include <OxelGUIToolkit/BaseDialogWithBottom.h>

#include <memory>

namespace Ui
{
class CQuitClass;
}

namespace tessel
{
class CQuitDialog : public OxelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CQuitDialog(QWidget* parent = nullptr);
    ~CQuitDialog() override;

    // Replaces the question; the title stays.
    void SetContentText(const QString& text) const;
    // Grows the dialog in height, never in width, until its question fits whole.
    void FitHeightToText();

private:
    std::unique_ptr<Ui::CQuitClass> m_pUi;
};
} // namespace tessel
