#include <Vistrel/DBCheckImplHelper.h>

#include <Journal/Journal.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>

#include <QtCore/QCoreApplication>

#include <filesystem>
#include <system_error>

namespace Vistrel
{
namespace
{
QString Text(const char* text)
{
    return QCoreApplication::translate("Vistrel::CDBCheckImplHelper", text);
}

// Moves a staged database over the one in use; no staged file is nothing to do.
bool TakeOverStaged(const std::string& name, bool& tookOver, QString& error)
{
    namespace fs = std::filesystem;
    const std::string folder = Tamber::FileUtil::GetCurExeDirUtf8();
    const fs::path staged = folder + "maintain/" + name;
    const fs::path target = folder + name;
    std::error_code code;
    tookOver = false;
    // A link is never followed into place: only a file written there counts.
    if (!fs::is_regular_file(fs::symlink_status(staged, code)))
    {
        return true;
    }
    fs::remove(target, code);
    fs::rename(staged, target, code);
    if (code)
    {
        error = Text("Failed to take over database %1.").arg(QString::fromStdString(name));
        TLOG_ERROR("Vistrel", "Failed to take over %s: %s", staged.string().c_str(), code.message().c_str());
        return false;
    }
    tookOver = true;
    return true;
}
} // namespace

bool CDBCheckImplHelper::CheckSingleDBExisted(QString& error, const std::string& name) const
{
    if (name != "Entity" && name != "System" && name != "Local")
    {
        Journal::Record("CDBCheckImplHelper::CheckSingleDBExisted", name, "unknown");
        error = Text("Unknown database %1.").arg(QString::fromStdString(name));
        return false;
    }
    bool tookOver = false;
    const bool staged = TakeOverStaged(name, tookOver, error);
    Journal::Record("CDBCheckImplHelper::CheckSingleDBExisted", name, tookOver ? "taken over" : "in place");
    if (!staged)
    {
        return false;
    }
    return PrepareDatabase(error, name);
}
} // namespace Vistrel
