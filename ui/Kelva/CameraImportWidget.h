#pragma once
// The recorder edition's "Import Camera" page, in least form: its title only, until the recorder edition builds it.

#include <QtWidgets/QFrame>

namespace Tessel
{
class CCameraImportWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CCameraImportWidget(QWidget* parent);
    ~CCameraImportWidget() override;
};
} // namespace Tessel
