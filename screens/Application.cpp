#include "screens/Application.h"

#include <QIcon>
#include <QMessageBox>
#include <exception>

namespace tavrix::screens {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tavrix"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/tavrix.png")));
    // Only closing the splash window, the main window, ends the program.
    setQuitOnLastWindowClosed(false);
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
    QMessageBox::critical(parent, QStringLiteral("Tavrix"), text);
}

}  // namespace tavrix::screens
