#include "controller/DBOperation/DBUpdateEarlierVersion.h"

#include "controller/DBOperation/DBOperationDefine.h"
#include "controller/Plugin/PluginManager.h"

#include <Dovrel/DBConversionToDecodeDevice.h>
#include <Dovrel/DBConversionToEmap.h>
#include <Dovrel/DBConversionToEncodeDevice.h>
#include <Dovrel/DBConversionToEntity.h>
#include <Dovrel/DBConversionToLocal.h>
#include <Dovrel/DBConversionToMainView.h>
#include <Dovrel/DBConversionToSystem.h>
#include <Dovrel/DBConversionToTVWall.h>
#include <Dovrel/NetSysDBParser.h>
#include <Dovrel/NetSysUpdate.h>
#include <Dovrel/ResourceSysParser.h>
#include <Dovrel/ResourceSysUpdate.h>
#include <Tamber/FileUtil.h>
#include <Tamber/Log.h>

#include <QCoreApplication>
#include <QFile>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace tessel
{
namespace
{
const char kLogCategory[] = "EarlierVersion";
const char kNoBenchmark[] = "Failed to copy benchmark database, benchmark database is not existed.";
const char kNoCopy[] = "Failed to replace database, unable to copy database.";
const char kImportFailed[] = "Failed to import database, error code:";
const char kThreshold[] = "1.0.3.0";

QString Tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

// The application folder, ending in '/'.
QString Folder()
{
    return QString::fromStdString(Tamber::FileUtil::GetCurExeDirUtf8());
}

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

void RemoveAll(const QStringList& files)
{
    for (const QString& file : files)
    {
        QFile::remove(file);
    }
}

// A backup name that is not taken yet: renaming onto a taken one fails, and the old file would then be
// converted again at every start, over the data entered since.
QString BackupName(const QString& oldFile)
{
    unsigned long long number = static_cast<unsigned long long>(std::clock());
    QString name = oldFile + ".bak." + QString::number(number);
    while (QFile::exists(name))
    {
        name = oldFile + ".bak." + QString::number(++number);
    }
    return name;
}

std::vector<std::string> PluginDBNames()
{
    std::vector<std::string> names;
    Tamber::CSingleton<CPluginManager>::Instance()->GetAllDBNames(names, false);
    return names;
}

// One conversion of the upgrade library: the log line's name and the call on a fresh object.
struct Conversion
{
    const char* suffix;
    const char* name;
    std::function<bool(const std::string&, const std::string&, std::string&)> run;
};

template <class Converter, class Call> auto Run(Call call)
{
    return [call](const std::string& source, const std::string& output, std::string& reason)
    {
        Converter converter;
        const bool done = call(converter, source, output);
        reason = converter.GetLastErrorMsg();
        return done;
    };
}

const std::vector<Conversion>& NetSysConversions()
{
    static const std::vector<Conversion> conversions = {
        {"Entity", "FromNetSysToEntity",
         Run<Dovrel::CDBConversionToEntity>([](auto& c, auto& s, auto& o) { return c.FromNetSysToEntity(s, o); })},
        {"System", "FromNetSysToSystem",
         Run<Dovrel::CDBConversionToSystem>([](auto& c, auto& s, auto& o) { return c.FromNetSysToSystem(s, o); })},
        {"Local", "FromNetSysToLocal",
         Run<Dovrel::CDBConversionToLocal>([](auto& c, auto& s, auto& o) { return c.FromNetSysToLocal(s, o); })},
        {"EncodeDevice", "FromNetSysToEncodeDevice",
         Run<Dovrel::CDBConversionToEncodeDevice>([](auto& c, auto& s, auto& o)
                                                  { return c.FromNetSysToEncodeDevice(s, o); })},
        {"DecodeDevice", "FromNetSysToDecodeDevice",
         Run<Dovrel::CDBConversionToDecodeDevice>([](auto& c, auto& s, auto& o)
                                                  { return c.FromNetSysToDecodeDevice(s, o, true); })},
        {"Emap", "FromNetSysToEmap",
         Run<Dovrel::CDBConversionToEmap>([](auto& c, auto& s, auto& o) { return c.FromNetSysToEmap(s, o); })},
        {"MainView", "FromNetSysToMainView",
         Run<Dovrel::CDBConversionToMainView>([](auto& c, auto& s, auto& o) { return c.FromNetSysToMainView(s, o); })},
    };
    return conversions;
}

const std::vector<Conversion>& ResourceSysConversions()
{
    static const std::vector<Conversion> conversions = {
        {"DecodeDevice", "FromNetSysToDecodeDevice",
         Run<Dovrel::CDBConversionToDecodeDevice>([](auto& c, auto& s, auto& o)
                                                  { return c.FromNetSysToDecodeDevice(s, o, false); })},
        {"TVWall", "FromResourceSysToTVWall",
         Run<Dovrel::CDBConversionToTVWall>([](auto& c, auto& s, auto& o) { return c.FromResourceSysToTVWall(s, o); })},
    };
    return conversions;
}

const Conversion* Find(const std::vector<Conversion>& conversions, const QString& output)
{
    for (const Conversion& conversion : conversions)
    {
        if (output.endsWith(QLatin1String(conversion.suffix)))
        {
            return &conversion;
        }
    }
    return nullptr;
}

// What differs between the two kinds of old file.
struct OldKind
{
    const char* name; // "NetSys.db" or "ResourceSys.db"
    bool namesBenchmarkPath;
    std::function<Dovrel::CNetSysDBVersion(const std::string&)> version;
    std::function<bool(const std::string&, const std::string&, std::string&)> import;
};

// Steps 1 to 6 of a conversion: the working copy "maintain/<kind>" of the old file in the newest old
// structure, and at start-up the old file moved to its backup name. False with the reason in error.
bool PrepareWorkingCopy(QString& error, const QString& oldFile, bool startUp, const OldKind& kind,
                        Dovrel::CNetSysDBVersion& oldVersion, bool& present)
{
    present = QFile::exists(oldFile);
    if (!present)
    {
        return true;
    }
    const QString benchmark = Folder() + "maintain/" + kind.name + ".benchmark";
    if (!QFile::exists(benchmark))
    {
        error = Tr(kNoBenchmark);
        if (kind.namesBenchmarkPath)
        {
            error += " File path: " + benchmark;
        }
        return false;
    }
    oldVersion = kind.version(Utf8(oldFile));
    const Dovrel::CNetSysDBVersion benchmarkVersion = kind.version(Utf8(benchmark));
    const QString workingCopy = Folder() + "maintain/" + kind.name;
    QFile::remove(workingCopy);
    if (oldVersion < benchmarkVersion)
    {
        if (!QFile::copy(benchmark, workingCopy))
        {
            error = Tr(kNoCopy);
            return false;
        }
        std::string reason;
        if (!kind.import(Utf8(oldFile), Utf8(workingCopy), reason))
        {
            error = Tr(kImportFailed) + QString::fromStdString(reason);
            return false;
        }
    }
    else if (!QFile::copy(oldFile, workingCopy))
    {
        error = Tr(kNoBenchmark);
        return false;
    }
    if (startUp)
    {
        QFile::rename(oldFile, BackupName(oldFile));
    }
    return true;
}

template <class Update> bool FillOutputs(const QStringList& names, Update update)
{
    QStringList created;
    bool result = true;
    for (const QString& name : names)
    {
        if (!update(created, Folder() + "maintain/" + name))
        {
            RemoveAll(created);
            result = false;
            break;
        }
    }
    return result;
}

// Imports an old file into its working copy through the library's updater of that kind.
template <class Update> bool ImportOld(const std::string& old, const std::string& working, std::string& reason)
{
    Update update;
    const bool done = update.ImportData(old, working, 0);
    reason = update.GetLastErrorMsg();
    return done;
}
} // namespace

bool CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(QString& error, const QString& oldFile, bool startUp)
{
    const OldKind kind{"NetSys.db", true,
                       [](const std::string& path) { return Dovrel::CNetSysDBParser::GetVersion(path, false, ""); },
                       &ImportOld<Dovrel::CNetSysUpdate>};
    Dovrel::CNetSysDBVersion oldVersion;
    bool present = false;
    if (!PrepareWorkingCopy(error, oldFile, startUp, kind, oldVersion, present) || !present)
    {
        return !present;
    }
    const Dovrel::CNetSysDBVersion threshold(kThreshold);
    QStringList names = {QString::fromStdString(ENTITY_DB_NAME), QString::fromStdString(SYSTEM_DB_NAME),
                         QString::fromStdString(LOCAL_DB_NAME)};
    if (startUp)
    {
        names << "EncodeDevice";
        if (oldVersion <= threshold)
        {
            names << "DecodeDevice";
        }
        names << "Emap"
              << "MainView";
    }
    else
    {
        for (const std::string& name : PluginDBNames())
        {
            const QString text = QString::fromStdString(name);
            if (!(text.endsWith("DecodeDevice") && oldVersion >= threshold))
            {
                names << text;
            }
        }
    }
    const QString workingCopy = Folder() + "maintain/NetSys.db";
    const bool result = FillOutputs(names, [&](QStringList& created, const QString& output)
                                    { return UpdateNetSysDB(error, created, workingCopy, output, startUp); });
    QFile::remove(workingCopy);
    return result;
}

bool CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(QString& error, const QString& oldFile, bool startUp)
{
    const OldKind kind{"ResourceSys.db", false,
                       [](const std::string& path) { return Dovrel::CResourceSysParser::GetVersion(path, false, ""); },
                       &ImportOld<Dovrel::CResourceSysUpdate>};
    Dovrel::CNetSysDBVersion oldVersion;
    bool present = false;
    if (!PrepareWorkingCopy(error, oldFile, startUp, kind, oldVersion, present) || !present)
    {
        return !present;
    }
    QStringList names;
    if (startUp)
    {
        names << "DecodeDevice"
              << "TVWall";
    }
    else
    {
        for (const std::string& name : PluginDBNames())
        {
            names << QString::fromStdString(name);
        }
    }
    const QString workingCopy = Folder() + "maintain/ResourceSys.db";
    const bool result = FillOutputs(names, [&](QStringList& created, const QString& output)
                                    { return UpdateResourceSysDB(error, created, workingCopy, output); });
    QFile::remove(workingCopy);
    return result;
}

bool CDBUpdateEarlierVersion::CheckAndUpdateNetSysMDB(QString& error, const QString& oldFile)
{
    if (!QFile::exists(oldFile))
    {
        return true;
    }
    const QString benchmark = Folder() + "maintain/NetSys.db.benchmark";
    if (!QFile::exists(benchmark))
    {
        error = Tr(kNoBenchmark);
        return false;
    }
    const QString workingCopy = Folder() + "maintain/NetSys.db";
    QFile::remove(workingCopy);
    if (!QFile::copy(benchmark, workingCopy))
    {
        error = Tr(kNoCopy);
        return false;
    }
    QStringList names = {QString::fromStdString(ENTITY_DB_NAME), QString::fromStdString(SYSTEM_DB_NAME),
                         QString::fromStdString(LOCAL_DB_NAME)};
    for (const std::string& name : PluginDBNames())
    {
        names << QString::fromStdString(name);
    }
    const bool result = FillOutputs(names,
                                    [&](QStringList& created, const QString& output)
                                    {
                                        const QString source = output + ".benchmark";
                                        if (!QFile::exists(source))
                                        {
                                            error = Tr(kNoBenchmark);
                                            return false;
                                        }
                                        QFile::remove(output);
                                        if (!QFile::copy(source, output))
                                        {
                                            error = Tr(kNoCopy);
                                            return false;
                                        }
                                        created << output;
                                        return UpdateNetSysDB(error, created, workingCopy, output, false);
                                    });
    QFile::remove(workingCopy);
    return result;
}

bool CDBUpdateEarlierVersion::UpdateNetSysDB(QString& error, QStringList& created, const QString& workingCopy,
                                             const QString& output, bool startUp)
{
    const Conversion* conversion = Find(NetSysConversions(), output);
    if (conversion == nullptr || (!startUp && output.endsWith(QString::fromStdString(LOCAL_DB_NAME))))
    {
        return true;
    }
    if (!BackupDB(error, output))
    {
        return false;
    }
    created << output;
    std::string reason;
    if (!conversion->run(Utf8(workingCopy), Utf8(output), reason))
    {
        // One database that did not convert leaves the others to go on; the reason goes back in error.
        TLOG_ERROR(kLogCategory, "Faile to %s, error code: %s", conversion->name, reason.c_str());
        error = QString::fromStdString(reason);
    }
    return true;
}

bool CDBUpdateEarlierVersion::UpdateResourceSysDB(QString& error, QStringList& created, const QString& workingCopy,
                                                  const QString& output)
{
    const Conversion* conversion = Find(ResourceSysConversions(), output);
    if (conversion == nullptr)
    {
        return true;
    }
    if (!BackupDB(error, output))
    {
        return false;
    }
    created << output;
    std::string reason;
    if (!conversion->run(Utf8(workingCopy), Utf8(output), reason))
    {
        TLOG_ERROR(kLogCategory, "Faile to %s, error code: %s", conversion->name, reason.c_str());
        error = QString::fromStdString(reason);
        return false;
    }
    return true;
}

bool CDBUpdateEarlierVersion::BackupDB(QString& error, const QString& output)
{
    return CopyFile(error, output + ".benchmark", output);
}

bool CDBUpdateEarlierVersion::CopyFile(QString& error, const QString& source, const QString& destination)
{
    QString path = source;
    if (!QFile::exists(path))
    {
        path.remove(".db", Qt::CaseSensitive);
    }
    if (!QFile::exists(path))
    {
        error = Tr(kNoBenchmark);
        return false;
    }
    QFile::remove(destination);
    if (!QFile::copy(path, destination))
    {
        error = Tr(kNoCopy);
        return false;
    }
    return true;
}
} // namespace tessel
