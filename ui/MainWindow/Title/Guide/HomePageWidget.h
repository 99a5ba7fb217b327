#pragma once
// The general guide's home page: three feature tiles, the selected one painted over the page with its title and
// description.

#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"

#include <QtCore/QString>

#include <memory>

namespace Ui
{
class CHomeWidgetClass;
}

namespace Tessel
{
class CPicLabel;

class CHomePageWidget : public CAbstractPageWidget
{
    Q_OBJECT

public:
    explicit CHomePageWidget(QWidget* parent);
    ~CHomePageWidget() override;

    int GetPageType() const override { return kHomePage; }
    // The tile pictures and the description font by the client language.
    void LoadHomePageByTypeAndLanguage();

public slots:
    void OnAClicked();
    void OnBClicked();
    void OnCClicked();

private:
    void SelectTile(CPicLabel* tile, const QString& path, const QString& title, const QString& description);

    std::unique_ptr<Ui::CHomeWidgetClass> m_pUi;
    QString m_strPicA;
    QString m_strPicB;
    QString m_strPicC;
};
} // namespace Tessel
