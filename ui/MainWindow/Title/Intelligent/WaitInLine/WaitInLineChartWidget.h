#pragma once
// One queue chart: the line chart over a legend of six colour squares with their titles.

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <memory>

class QLabel;

namespace Ui
{
class WaitInLineChartWidget;
}

namespace Tessel
{
class CWaitInLineDetectionLineChart;

class CWaitInLineChartWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPairs = 6;

    explicit CWaitInLineChartWidget(QWidget* parent = nullptr);
    ~CWaitInLineChartWidget() override;

    CWaitInLineDetectionLineChart* Chart() const;
    void SetTitle(const QStringList& titles);
    void SetColorMode(bool multiLevel, bool level1, bool level2, bool level3);

    // Pair j (0 to 5): its colour square and its title.
    QLabel* ColorLabel(int pair) const;
    QLabel* TitleLabel(int pair) const;

private:
    std::unique_ptr<Ui::WaitInLineChartWidget> m_pUi;
};
} // namespace Tessel
