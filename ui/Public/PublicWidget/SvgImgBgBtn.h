#pragma once
// A push button drawn only as an SVG picture.

#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QPushButton>

class CSvgImgBgBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit CSvgImgBgBtn(QWidget* parent = nullptr);
    ~CSvgImgBgBtn() override;

    void SetIcon(const QString& path);
    bool HasIcon() const { return m_bIcon; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer m_renderer;
    bool m_bIcon = false;
};
