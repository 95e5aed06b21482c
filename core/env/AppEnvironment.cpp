#include "env/AppEnvironment.h"

#include "env/ApplicationFeedback.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <algorithm>

namespace {

// Stands in until start-up registers the application: shows nothing and answers every question "no".
class SilentFeedback final : public ApplicationFeedback
{
public:
    void setProgress(int) override {}
    void setProgressNow(int, int) override {}
    void setStatusText(const QString &) override {}
    int confirmYesNoCancel(const QString &, const QString &) override { return CANCEL; }
    int showError(const QString &, const QString &) override { return 0; }
    void setStatusTextEx(const QString &, int) override {}
    int confirmYesNo(const QString &, const QString &) override { return NO; }
    int showPlain(const QString &, const QString &) override { return 0; }
    int showInformation(const QString &, const QString &) override { return 0; }
};

struct Environment
{
    PlatformValues platform;
    QString documentBase;
    QString userHome;
};

std::optional<Environment> &environment()
{
    static std::optional<Environment> instance;
    return instance;
}

ApplicationFeedback *&registeredFeedback()
{
    static ApplicationFeedback *feedback = nullptr;
    return feedback;
}

// The name the platform's runtime would report, which the kind is read from.
QString runningSystemName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows ") + QSysInfo::productVersion();
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Mac OS X");
#else
    return QSysInfo::kernelType();
#endif
}

// Where an installed program's documents are, from its own folder: the build writes in the install layout's
// path. A program run from the build tree has none there and keeps its platform's folder beside it.
const QString installedDocumentDir = QStringLiteral(VAROLA_INSTALLED_DOCUMENT_DIR);

QString defaultProgramDir()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

const Environment &current()
{
    if (!environment())
        AppEnvironment::initialiseFor(runningSystemName(), QDir::homePath(), defaultProgramDir());
    return *environment();
}

} // namespace

void AppEnvironment::initialise(const QString &programDir)
{
    initialiseFor(runningSystemName(), QDir::homePath(), programDir);
}

void AppEnvironment::initialiseFor(const QString &systemName, const QString &userHome, const QString &programDir)
{
    Environment env;
    env.platform = PlatformValues::forSystemName(systemName);
    env.userHome = userHome;
    // Installed documents are found beside the program, whatever the working directory is.
    QString documentDir = env.platform.documentDir;
    if (env.platform.osKind == PlatformValues::MAC)
        documentDir = QStringLiteral("../Resources/document/mac/");
    else if (env.platform.osKind == PlatformValues::OTHER && QDir(programDir).exists(installedDocumentDir))
        documentDir = installedDocumentDir;
    env.documentBase = QDir::cleanPath(QDir(programDir).absoluteFilePath(documentDir));
    environment() = env;

    // A failure here is not reported: the later writes of the settings and state files fail with their own messages.
    QDir(userHome).mkdir(env.platform.userFolderName);
}

const PlatformValues &AppEnvironment::platform()
{
    return current().platform;
}

const QString &AppEnvironment::documentBase()
{
    return current().documentBase;
}

const QString &AppEnvironment::userHome()
{
    return current().userHome;
}

void AppEnvironment::setFeedback(ApplicationFeedback *feedback)
{
    registeredFeedback() = feedback;
}

ApplicationFeedback &AppEnvironment::getFeedback()
{
    static SilentFeedback silent;
    ApplicationFeedback *feedback = registeredFeedback();
    return feedback ? *feedback : silent;
}

QString AppEnvironment::userFilePath(const QString &fileName)
{
    const QString &separator = platform().fileSeparator;
    return userHome() + separator + platform().userFolderName + separator + fileName;
}

QString AppEnvironment::documentPath(const QString &relativePath)
{
    const QString &base = documentBase();
    if (base.endsWith(u'/') || base.endsWith(u'\\'))
        return base + relativePath;
    return base + u'/' + relativePath;
}

std::optional<QString> AppEnvironment::getResourceUrl(const QString &name)
{
    const QString path = QStringLiteral(":/") + resourceDir() + name;
    if (!QFile::exists(path))
        return std::nullopt;
    return path;
}

std::unique_ptr<QIODevice> AppEnvironment::openResource(const QString &name)
{
    const auto path = getResourceUrl(name);
    if (!path)
        return nullptr;
    auto file = std::make_unique<QFile>(*path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

Rgb AppEnvironment::levelColor(int level)
{
    return Rgb{255, std::min(255, 15 * level + 55), std::min(255, 15 * level)};
}
