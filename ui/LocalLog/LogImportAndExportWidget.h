#pragma once
// The alarm and log page: search and export, or import (open) of an exported file; shown without blocking.

#include "ui/Public/PublicWidget/EmptyDialog.h"

namespace Tessel
{
class CLogImportAndExportWidget : public CEmptyDialog
{
    Q_OBJECT

public:
    CLogImportAndExportWidget(QWidget* parent, bool exportMode);
    ~CLogImportAndExportWidget() override;

    bool IsExportMode() const { return m_bExportMode; }

private:
    bool m_bExportMode;
};
} // namespace Tessel
