#include "ui/SystemOption/SysOptServerAuthSettings.h"

#include "controller/DBOperation/AuthenticationManager.h"
#include "ui_SystemOptionWidget.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Singleton.h>
#include <Vistrel/InformationMgr.h>
#include <Vistrel/PublicClientController.h>
#include <zux/zux.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <QtWidgets/QFileDialog>

#include <cstdio>

namespace Tessel
{
namespace
{
constexpr int kImportLogType = 4100; // "Import the certificate"
constexpr int kExportLogType = 4101; // "Export the certificate"

// The non-native dialog, so that the operator's platform and a test see the same window.
QString AskPath(QWidget* parent, bool save, const QString& title, const QString& filter)
{
    const QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
    return save ? QFileDialog::getSaveFileName(parent, title, QStringLiteral("."), filter, nullptr, options)
                : QFileDialog::getOpenFileName(parent, title, QStringLiteral("."), filter, nullptr, options);
}

void Notify(const QString& text, QWidget* parent)
{
    OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, parent, false, false, false);
}

void WriteLog(int type)
{
    if (CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current())
    {
        controller->WriteOtherLog(static_cast<CPublicClientController::LogType>(type));
    }
}

tessel::CAuthenticationManager* Manager()
{
    return Tamber::CSingleton<tessel::CAuthenticationManager>::Instance();
}
} // namespace

CSysOptServerAuthSettings::CSysOptServerAuthSettings(Ui::CSysOptWidget& ui, QWidget* dialog, int loginID)
    : CBaseSysOpt(ui, dialog, loginID)
{
    UpdateUi();
    connect(m_ui.m_pBtnImport, &QPushButton::clicked, this, &CSysOptServerAuthSettings::OnBtnImport);
    connect(m_ui.m_pBtnExport, &QPushButton::clicked, this, &CSysOptServerAuthSettings::OnBtnExport);
}

void CSysOptServerAuthSettings::UpdateUi() {}

bool CSysOptServerAuthSettings::Load()
{
    m_bLoaded = true;
    return true;
}

bool CSysOptServerAuthSettings::IsChanged() const
{
    return false;
}

bool CSysOptServerAuthSettings::Save(SavedResult& /*result*/)
{
    return true;
}

bool CSysOptServerAuthSettings::CheckInputValid() const
{
    return true;
}

void CSysOptServerAuthSettings::OnBtnExport()
{
    const QString path = AskPath(this, true, tr("Select File"), tr("XML files") + tr("(*.xml)"));
    if (path.isEmpty())
    {
        return;
    }
    // Exported beside the chosen file first, so a failure never destroys a file the operator meant to replace.
    // Its name does not grow with the chosen one, which may already be as long as a name can be.
    const QFileInfo chosen(path);
    const QString temporary = chosen.absoluteDir().filePath(
        QStringLiteral(".%1.tmp").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    const std::string temporaryPath = OxelGUIToolkit::ConvertFromUnicode(temporary);
    bool exported = Manager()->ExportAuthCfgInfo(temporaryPath);
    if (exported)
    {
        // Replaces the chosen file in one step.
        exported = std::rename(temporaryPath.c_str(), OxelGUIToolkit::ConvertFromUnicode(path).c_str()) == 0;
    }
    if (!exported)
    {
        ZUX_DeleteFile(temporaryPath.c_str());
        Notify(tr("Export failed."), this);
        return;
    }
    Notify(tr("Export succeeded."), this);
    WriteLog(kExportLogType);
}

void CSysOptServerAuthSettings::OnBtnImport()
{
    const QString path = AskPath(this, false, tr("Open File"), tr("XML files") + tr("(*.xml)"));
    if (path.isEmpty())
    {
        return;
    }
    if (!Manager()->ImportAuthCfgInfo(OxelGUIToolkit::ConvertFromUnicode(path)))
    {
        Notify(tr("Import failed.") + tr("Please check if the file contents are correct."), this);
        return;
    }
    Notify(tr("Import succeeded.") + tr("Please restart the software."), this);
    WriteLog(kImportLogType);
}
} // namespace Tessel
