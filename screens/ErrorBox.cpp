#include "screens/ErrorBox.h"

#include <QPushButton>
#include <QScreen>

#include "screens/ScaledStyle.h"

namespace tavrix::screens {

TErrorBox::TErrorBox(const QString& text, QWidget* parent, const TScale& scale, QScreen* screen)
    : QMessageBox(QMessageBox::Critical, QStringLiteral("Tavrix"), text, QMessageBox::NoButton, parent), Screen(screen)
{
    // A button of the box's own, not a standard one: Qt's would say "OK" under an icon of the theme.
    Ok = addButton(QStringLiteral("Ок"), QMessageBox::AcceptRole);
    Ok->setObjectName(QStringLiteral("Ok"));
    setDefaultButton(Ok);
    setEscapeButton(Ok);
    setFont(scale.Font(TTypeface::ComicSansMs, 13));
    Ok->setFont(scale.Font(TTypeface::ComicSansMs, 13, Bold));
    ApplyScaledStyle(this, scale);
}

void TErrorBox::showEvent(QShowEvent* event)
{
    // The box takes its size as it is shown: placed once it has it.
    QMessageBox::showEvent(event);
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = over && over->isVisible() ? over->frameGeometry()
                       : Screen                  ? Screen->availableGeometry()
                                                 : QRect();
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace tavrix::screens
