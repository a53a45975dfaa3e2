// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

TTextLook RedWords(const TScale& scale)
{
    return {scale.Font(TTypeface::ComicSansMs, 32, Bold), QColor(255, 0, 0)};
}

}  // namespace

QSize TFTavrix::DesignSize()
{
    return ClientSize + QSize(2 * FrameWidth, 2 * FrameWidth);
}

TFTavrix::TFTavrix(const TScale& scale) : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Tavrix"));
    const int frame = scale.Pixels(FrameWidth);
    const QSize clientSize = scale.Size(ClientSize);
    setFixedSize(clientSize + QSize(2 * frame, 2 * frame));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    const int edge = scale.LineWidth(1);
    auto* panel1 = new TPanel(this, {Qt::black, TBevel::None, TBevel::None, 1, 0, true, edge});
    panel1->setGeometry(QRect(QPoint(frame, frame), clientSize));
    // Controls sit inside the panel's sunken edge, painted in this order.
    auto* client = new QWidget(panel1);
    client->setGeometry(panel1->rect().adjusted(2 * edge, 2 * edge, -2 * edge, -2 * edge));
    MakeLabel(client, QStringLiteral("БЕГИ"), scale.Rect({40, 0, 81, 45}), RedWords(scale));
    MakeLabel(client, QStringLiteral("или"), scale.Rect({80, 32, 61, 45}), RedWords(scale));
    MakeLabel(client, QStringLiteral("У") + QLatin1Char('M') + QStringLiteral("РИ"), scale.Rect({96, 72, 90, 45}),
              RedWords(scale));
    DemonMask = ResourcePicture(QStringLiteral(":/splash/Image1.png"));
    HelmetSkull = ResourcePicture(QStringLiteral(":/splash/Image2.png"));
    MakePicture(client, KeyedPixmap(DemonMask, scale), scale.Rect({0, 32, 80, 106}));
    MakePicture(client, KeyedPixmap(HelmetSkull, scale), scale.Rect({142, 0, 76, 94}));
    MakeLabel(client, QStringLiteral("TAVRIX"), scale.Rect({8, 112, 207, 42}),
              {scale.Font(TTypeface::Garamond, 37, Bold), QColor(0, 0, 255)});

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
