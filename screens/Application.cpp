// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Application.h"

#include <QBackingStore>
#include <QCursor>
#include <QIcon>
#include <QMessageBox>

#include <cstdlib>
#include <exception>
#include <mutex>
#include <unistd.h>
#include <vector>

#include "screens/ErrorBox.h"

namespace tavrix::screens {

void NameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tavrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVRIX_APP_ID));
}

TEventLoopChoice::TEventLoopChoice() : SetHere(!qEnvironmentVariableIsSet("QT_NO_GLIB"))
{
    if (SetHere)
        qputenv("QT_NO_GLIB", "1");
}

void TEventLoopChoice::Restore() const
{
    if (SetHere)
        qunsetenv("QT_NO_GLIB");
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Restore();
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

namespace {

// A hidden window keeps no picture of itself. Qt would keep its backing store for as long as the
// window lives (31.6 MiB for the game window on a 3840 x 2160 screen, beside the menu's while a
// game is played), and the next show paints the whole window anew anyway. One pixel, not none:
// the X platform takes an empty size for a shared-memory segment of 16 GiB.
void ForgetPixelsOfHidden(QObject* receiver, const QEvent* event)
{
    if (event->type() != QEvent::Hide || !receiver->isWidgetType())
        return;
    auto* widget = static_cast<QWidget*>(receiver);
    if (widget->isWindow() && !widget->isVisible() && widget->backingStore() != nullptr)
        widget->backingStore()->resize(QSize(1, 1));
}

}  // namespace

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        const bool handled = QApplication::notify(receiver, event);
        ForgetPixelsOfHidden(receiver, event);
        return handled;
    } catch (...) {
        ShowCurrentError();
    }
    return false;
}

namespace {

struct THeldMessage {
    QtMsgType Type;
    QString Category;
    QString Text;
};

// What the toolkit says while the application object opens the display.
struct TOpening {
    std::mutex Lock;
    std::vector<THeldMessage> Held;
    QtMessageHandler Before = nullptr;
};
TOpening* Opening = nullptr;

// The toolkit's reason why no display could be opened: what its platform plugin said first (such
// as "could not connect to display :5"), else the first line of its last word.
QString NoDisplayReason(const QString& fatal)
{
    for (const THeldMessage& message : Opening->Held) {
        if (message.Category.startsWith(QLatin1String("qt.qpa")))
            return message.Text;
    }
    return fatal.section('\n', 0, 0);
}

void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard<std::mutex> lock(Opening->Lock);
    if (type != QtFatalMsg) {
        Opening->Held.push_back({type, QString::fromLatin1(context.category), text});
        return;
    }
    // The toolkit would abort next: the program ends here instead, as an error ends it.
    const QByteArray line = NoDisplayLine(NoDisplayReason(text).trimmed()).toLocal8Bit() + '\n';
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.constData(), static_cast<size_t>(line.size()));
    std::_Exit(ErrorExitCode);
}

}  // namespace

QString NoDisplayLine(const QString& reason)
{
    return QStringLiteral("tavrix: не удалось открыть дисплей: ") + reason;
}

std::unique_ptr<TApplication> OpenDisplay(int& argc, char** argv)
{
    TOpening opening;
    Opening = &opening;
    opening.Before = qInstallMessageHandler(HoldWhileOpening);
    auto app = std::make_unique<TApplication>(argc, argv);
    qInstallMessageHandler(opening.Before);
    Opening = nullptr;
    for (const THeldMessage& message : opening.Held) {
        const QByteArray category = message.Category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
        if (opening.Before)
            opening.Before(message.Type, context, message.Text);
        else
            qt_message_output(message.Type, context, message.Text);
    }
    return app;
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
