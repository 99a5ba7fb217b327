#pragma once
// The about dialog: name, version with build date, the maker's contact rows and rights notice. A double-click on
// the logo switches the device libraries' own log files off and on.

#include "logical/Common/OXELString.h"
#include "ui/OxelApplication/TranslationLanguage.h"

#include <OxelGUIToolkit/BaseDialog.h>

#include <memory>

namespace Ui
{
class AboutDialogClass;
}

namespace Tessel
{
class CAboutDialog : public OxelGUIToolkit::CBaseDialog, public COXELString
{
    Q_OBJECT

public:
    explicit CAboutDialog(QWidget* parent = nullptr);
    ~CAboutDialog() override;

    // Chooses the visible rows and the dialog's size.
    void SetVersionType(int versionType, tagTranslationLanguage::LanguageType language);
    // The build date as yyyymmdd and its year.
    void GetCompileDate(int& year, QString& date) const;
    // The same from a date in the compiler's form ("Mmm dd yyyy"); a month it does not know gives 00.
    static void ParseCompileDate(const QString& compileDate, int& year, QString& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    Ui::AboutDialogClass* Form() const { return m_pUi.get(); }

private slots:
    void OnDoubleClickedAboutLogo();
    void OnVersionClicked();

private:
    std::unique_ptr<Ui::AboutDialogClass> m_pUi;
    // Every dialog starts with the libraries' log files taken as on.
    bool m_bLibraryLog = true;
};
} // namespace Tessel
