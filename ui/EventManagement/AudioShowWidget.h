#pragma once
// The chart of the live audio input level on the audio exception page: the last 60 samples as bars, newest at
// the left, coloured by whether they reach the threshold, under the threshold line.

#include <QtCore/QVector>
#include <QtWidgets/QWidget>

class CAudioShowWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAudioShowWidget(QWidget* parent = nullptr);

    // A level of 0 to 100; anything else is ignored.
    void InsertData(int value);
    // Appends a fraction, dropping the oldest samples beyond 60; no repaint.
    void InsertVector(float value);
    // A fraction of the height, 0 to 1; anything else is ignored.
    void SetThreshold(float threshold);
    void SetShowLine(bool show);
    void SetWidgetSize(int width, int height);
    void Clear();

    const QVector<float>& GetHistory() const
    {
        return m_vecHistory;
    }
    float GetThreshold() const
    {
        return m_fThreshold;
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawAudioRect();
    void DrawThresholdLine();

    QVector<float> m_vecHistory;
    float m_fThreshold = 0.5F;
    int m_iWidth = 480;
    int m_iHeight = 200;
    int m_iBarWidth = 8;
    bool m_bShowLine = true;
};
