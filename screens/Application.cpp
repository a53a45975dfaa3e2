#include "screens/Application.h"

#include <QCursor>
#include <QIcon>

#include <exception>

#include "screens/ErrorBox.h"

namespace tavrix::screens {

void NameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tavrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVRIX_APP_ID));
}

void PresentWithoutSharedMemory()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    NameApplication();
    // Every size the icon is drawn at, so that the desktop never has to scale it.
    QIcon icon;
    for (const char* size : {"-16", "", "-48", "-64", "-128", "-256"})
        icon.addFile(QStringLiteral(":/icon/tavrix%1.png").arg(QLatin1String(size)));
    setWindowIcon(icon);
    // Only closing the splash window, the main window, ends the program.
    setQuitOnLastWindowClosed(false);
    StartScreen = QGuiApplication::screenAt(QCursor::pos());
}

TApplication* TApplication::Instance()
{
    return dynamic_cast<TApplication*>(QCoreApplication::instance());
}

QScreen* TApplication::FrontEndScreen()
{
    const TApplication* app = Instance();
    return app && app->StartScreen ? app->StartScreen.data() : QGuiApplication::primaryScreen();
}

TScaleOption TApplication::ScaleOption()
{
    const TApplication* app = Instance();
    return app ? app->Scale : TScaleOption{};
}

void TApplication::SetScaleOption(const TScaleOption& option)
{
    if (TApplication* app = Instance())
        app->Scale = option;
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentError();
    }
    return false;
}

int RunShowingErrors(const std::function<int()>& body)
{
    try {
        return body();
    } catch (...) {
        ShowCurrentError();
        return ErrorExitCode;
    }
}

void ShowCurrentError()
{
    try {
        throw;
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        // Anything else thrown has no text of its own to show.
        ShowErrorBox(QString());
    }
}

void ShowErrorBox(const QString& text, QWidget* parent)
{
    QScreen* screen = parent ? parent->window()->screen() : TApplication::FrontEndScreen();
    const TScale scale(FrontEndTarget(TApplication::ScaleOption(), screen->geometry().size()));
    TErrorBox box(text, parent, scale, screen);
    box.exec();
}

}  // namespace tavrix::screens
