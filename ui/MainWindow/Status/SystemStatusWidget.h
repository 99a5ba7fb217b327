#pragma once
// The network, processor and memory load labels in one row.

#include <QtWidgets/QWidget>

#include <memory>

namespace Ui
{
class CSystemStatusWidget;
}

class CSystemStatusWidget : public QWidget
{
    Q_OBJECT

public:
    CSystemStatusWidget(QWidget* parent, bool graphic);
    ~CSystemStatusWidget() override;

    // Pictures (true) or texts on all three labels.
    void OpenGraphicStatus(bool on);

private:
    std::unique_ptr<Ui::CSystemStatusWidget> m_pUi;
};
