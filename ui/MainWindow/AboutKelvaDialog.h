#pragma once
// The about dialog of the recorder edition: its own name and logo.

#include "ui/MainWindow/AboutDialog.h"

namespace Tessel
{
class CAboutKelvaDialog : public CAboutDialog
{
    Q_OBJECT

public:
    explicit CAboutKelvaDialog(QWidget* parent = nullptr);
    ~CAboutKelvaDialog() override;
};
} // namespace Tessel
