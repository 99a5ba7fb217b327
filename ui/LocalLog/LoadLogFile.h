#pragma once
// The viewer of exported client and device log files; shown without blocking.

#include "ui/Public/PublicWidget/EmptyDialog.h"

namespace Tessel
{
class LoadLogFile : public CEmptyDialog
{
    Q_OBJECT

public:
    explicit LoadLogFile(QWidget* parent);
    ~LoadLogFile() override;
};
} // namespace Tessel
