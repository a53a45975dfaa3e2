#include "screens/UTavrix.h"

#include <QApplication>
#include <QCloseEvent>

#include "screens/KeyedPicture.h"
#include "screens/Panel.h"
#include "screens/ScreenFlow.h"
#include "screens/Widgets.h"

namespace tavrix::screens {

namespace {

constexpr int FrameWidth = 2;
const QSize ClientSize(224, 161);

TTextLook RedWords()
{
    return {GameFont(TTypeface::ComicSansMs, 32, Bold), QColor(255, 0, 0)};
}

}  // namespace

TFTavrix::TFTavrix() : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Tavrix"));
    setFixedSize(ClientSize + QSize(2 * FrameWidth, 2 * FrameWidth));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    CentreOnScreen(this);

    auto* panel1 = new TPanel(this, {Qt::black, TBevel::None, TBevel::None, 1, 0, true});
    panel1->setGeometry(QRect(QPoint(FrameWidth, FrameWidth), ClientSize));
    // Controls sit inside the panel's sunken edge, painted in this order.
    auto* client = new QWidget(panel1);
    client->setGeometry(panel1->rect().adjusted(2, 2, -2, -2));
    MakeLabel(client, QStringLiteral("БЕГИ"), {40, 0, 81, 45}, RedWords());
    MakeLabel(client, QStringLiteral("или"), {80, 32, 61, 45}, RedWords());
    MakeLabel(client, QStringLiteral("У") + QLatin1Char('M') + QStringLiteral("РИ"), {96, 72, 90, 45}, RedWords());
    DemonMask = ResourcePicture(QStringLiteral(":/splash/Image1.png"));
    HelmetSkull = ResourcePicture(QStringLiteral(":/splash/Image2.png"));
    MakePicture(client, KeyedPixmap(DemonMask), {0, 32, 80, 106});
    MakePicture(client, KeyedPixmap(HelmetSkull), {142, 0, 76, 94});
    MakeLabel(client, QStringLiteral("TAVRIX"), {8, 112, 207, 42},
              {GameFont(TTypeface::Garamond, 37, Bold), QColor(0, 0, 255)});

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setSingleShot(true);
    Timer1.setInterval(1500);
    QObject::connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1.start();
}

void TFTavrix::Timer1Timer()
{
    ShowMenuAfterSplash();
    Timer1.stop();
}

void TFTavrix::closeEvent(QCloseEvent* event)
{
    event->accept();
    EndProgram();
}

}  // namespace tavrix::screens
