#pragma once
// A titled dialog with nothing in it: the stand-in of a tool whose pages come later. It can only be closed,
// and exec() answers 0 however it ends, so no caller takes it for work done.

#include <OxelGUIToolkit/BaseDialog.h>

namespace Tessel
{
class CEmptyDialog : public OxelGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    CEmptyDialog(QWidget* parent, const QString& title);
    ~CEmptyDialog() override;

public slots:
    void done(int result) override;
};
} // namespace Tessel
